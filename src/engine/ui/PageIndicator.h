#pragma once

#include "engine/ui/Containers.h"

namespace tamblewick {

class ListView;
class Picture;

/// One dot for each page of a list, and none while it has a single page. The lit dot follows the list, and a tap on a
/// dot scrolls there.
class PageIndicator : public Line {
public:
    PageIndicator(const std::shared_ptr<ListView>& list, Texture dot, Texture litDot, Size dotSize, double gap);

private:
    void follow();
    WidgetPtr makeDot(int page);

    std::weak_ptr<ListView> list_;
    Texture dot_;
    Texture litDot_;
    Size dotSize_;
    double gap_;
    std::vector<std::shared_ptr<Picture>> dots_;
    int lit_ = -1;
};

} // namespace tamblewick
