#pragma once

#include "game/view/ui/HudControl.h"

namespace tamblewick {

/// The badge of the selected tool, with a count of what the tool uses up. A touch drops the tool. Its origin is the top
/// right corner.
class ToolStateButton : public HudControl {
public:
    void show(const std::string& type, const Texture& texture);
    /// Fades the invitation to touch it away.
    void hideTip();
    /// The badge does not react to a harvest.
    void playEffect() {}

private:
    void press() override;
    /// Shows the count, now and after each change.
    void showCount(Signal<>& changed, const std::function<int()>& count);

    std::string type_;
    WidgetPtr tip_;
};

} // namespace tamblewick
