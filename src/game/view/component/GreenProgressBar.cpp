/*
 * Draws a bar as three layers of the same size: background, fill and gloss. Only the fill moves
 * afterwards: `setProgress` and `setFillDirection` store their value and leave the geometry to
 * `drawFill`. The comment and the icon are made on first use, above the layers, and reused from
 * then on. The direction must be set before the first `showIcon`, which places the icon by it.
 */
#include "game/view/component/GreenProgressBar.h"

#include "engine/core/Numbers.h"
#include "engine/display/Canvas.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/TextField.h"
#include "game/controller/FieldController.h"
#include "game/view/Theme.h"

#include <algorithm>

namespace tamblewick {

GreenProgressBar::GreenProgressBar(double width, double height, double border, Colour borderColour, Colour barColour,
                                   Colour backgroundColour)
    : bar_width(toInt(width)), bar_height(toInt(height)), border_(border) {
    const double w = bar_width;
    const double h = bar_height;
    const Rect whole{0, 0, w, h};

    Canvas background(whole.size());
    background.fillRoundedRect(whole, h / 4, backgroundColour, 0.2);
    // The outline's path lies half a border inside the edge, and its corner radius shrinks by as
    // much, though not below 0.
    if (border > 0)
        background.strokeRoundedRect(whole.inflated(-border / 2), std::max(0.0, h / 4 - border / 2), border,
                                     borderColour);
    add<Image>(background.texture());

    // The insets of h / 4 enclose the corners of radius h / 8, so resizing the fill does not
    // stretch them.
    fill_ = add<NineSliceImage>(Canvas(whole.size()).fillRoundedRect(whole, h / 8, barColour).texture(),
                                Insets{h / 4, h / 4, h / 4, h / 4});

    const Rect gloss{2 * border, border, w - 4 * border, h / 2 - border};
    add<Image>(Canvas(whole.size()).fillRoundedRect(gloss, h / 4, Colours::WHITE, 0.5).texture());
    drawFill();
}

void GreenProgressBar::setFillDirection(std::string direction) {
    direction_ = std::move(direction);
    drawFill();
}

void GreenProgressBar::setProgress(double progress) {
    // Written so that NaN, which fails the comparison, becomes 0 as negative values do.
    progress_ = progress > 0 ? std::min(progress, 1.0) : 0;
    drawFill();
}

std::string GreenProgressBar::comment() const {
    return comment_ ? comment_->text() : "";
}

void GreenProgressBar::setComment(const std::string& text) {
    if (comment_)
        return comment_->setText(text);
    comment_ = addChild(FieldController::createSingleLineDynamicField(bar_width, bar_height, text, Colours::BLACK));
    // The bar is translucent, so the text may stand over anything.
    TextFormat format = comment_->format();
    format.outline = Colours::WHITE;
    comment_->setFormat(std::move(format));
}

void GreenProgressBar::setCommentSize(double size) {
    // Setting the comment to itself makes sure that the field exists, with an empty text if there
    // was none.
    setComment(comment());
    TextFormat format = comment_->format();
    format.size = size;
    comment_->setFormat(std::move(format));
}

void GreenProgressBar::showCount(int count, int total) {
    setComment(std::to_string(count) + "/" + std::to_string(total));
    // 3 of 12 fills a quarter; a total of 0 or less counts as full, which also avoids dividing by
    // 0.
    setProgress(total > 0 ? static_cast<double>(count) / total : 1);
}

void GreenProgressBar::showIcon(Texture texture) {
    if (icon_)
        return icon_->setTexture(std::move(texture));
    const double side = 1.3 * bar_height;
    icon_ = add<Image>(std::move(texture));
    icon_->setSize({side, side});
    // Centres the icon on the bar's end. At a height of 40 its side is 52, and it reaches from -6
    // to 46.
    icon_->setPosition((direction_ == RIGHT_TO_LEFT ? bar_width : 0) - side / 2, -0.15 * bar_height);
}

Rect GreenProgressBar::fillBounds() const {
    return fill_->bounds();
}

void GreenProgressBar::drawFill() {
    if (direction_ != LEFT_TO_RIGHT && direction_ != RIGHT_TO_LEFT)
        return;
    // With a width of 200, a border of 5 and a progress of 0.25, the room is 190 and the fill 47.5
    // wide. From the right it starts at 147.5 and ends at 195, just inside the border.
    const double room = bar_width - 2 * border_;
    fill_->setSize({room * progress_, bar_height - 2 * border_});
    fill_->setPosition(border_ + (direction_ == RIGHT_TO_LEFT ? room * (1 - progress_) : 0), border_);
}

} // namespace tamblewick
