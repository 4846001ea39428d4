#pragma once

#include "engine/display/Sprite.h"

namespace tamblewick {

class NineSliceImage;
class TextField;

/// One line of text on a small panel, which fades and leaves its parent.
class FadingTip : public Sprite {
public:
    explicit FadingTip(Colour colour, double panelAlpha = 1);

    /// Starts afresh, with the panel's bottom centre at this point.
    void show(std::string_view text, Point foot, double seconds);

private:
    std::shared_ptr<NineSliceImage> panel_;
    std::shared_ptr<TextField> text_;
};

} // namespace tamblewick
