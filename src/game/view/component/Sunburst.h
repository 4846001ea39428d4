#pragma once

#include "engine/ui/Ui.h"

namespace tamblewick {

class Image;

/// Rays that turn slowly about the middle of its box. They take no room in a layout, and no touches.
class Sunburst : public Widget {
public:
    Sunburst(std::string_view texture, double diameter);

private:
    void arrangeContent(const Rect& area) override;
    void enterFrame() override;

    std::shared_ptr<Image> rays_;
};

/// A prize with rays behind it.
Ui<> radiant(const WidgetPtr& prize, double diameter);

} // namespace tamblewick
