#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"

namespace tamblewick {

class Image;
class TextField;

/// A glossy bar with an optional icon at one end and an optional text over it. `picture(bar)` puts it into a layout.
class GreenProgressBar : public Sprite {
public:
    static constexpr const char* LEFT_TO_RIGHT = "leftToRight";
    static constexpr const char* RIGHT_TO_LEFT = "rightToLeft";

    /// The size is cut to whole units. A new bar fills from left to right.
    GreenProgressBar(double width, double height, double border = 5, Colour borderColour = 0,
                     Colour barColour = 0x7EE000, Colour backgroundColour = 0xFFFA5D);

    const int bar_width;
    const int bar_height;

    /// With any other text than the two directions, the fill stays as it is.
    void setFillDirection(std::string direction);
    double progress() const { return progress_; }
    /// Clamped to the range from 0 to 1.
    void setProgress(double progress);
    /// Empty until one has been set.
    std::string comment() const;
    void setComment(const std::string& text);
    /// For a bar in a layout, which is scaled as a whole: the comment's own size already follows the view scale.
    void setCommentSize(double size);
    /// Reads "count/total" and fills by that share.
    void showCount(int count, int total);
    /// The first call places the icon at the end where the fill starts; later ones change only its picture.
    void showIcon(Texture texture);

    /// Where the fill lies.
    Rect fillBounds() const;

private:
    void drawFill();

    double border_;
    std::string direction_ = LEFT_TO_RIGHT;
    double progress_ = 0;
    std::shared_ptr<Image> fill_;
    std::shared_ptr<Image> icon_;
    std::shared_ptr<TextField> comment_;
};

} // namespace tamblewick
