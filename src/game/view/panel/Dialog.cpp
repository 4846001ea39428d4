/*
 * Builds the common frame of the dialogs: a backdrop, optional rays, and a box with title plate
 * and body. initialise puts the frame together once and then calls rebuild, which fills the body
 * from the subclass's build. After each layout, arrangeContent shifts the box to where the pinned
 * part asks for it.
 */
#include "game/view/panel/Dialog.h"

#include "engine/display/NineSliceImage.h"
#include "game/view/component/Sunburst.h"

#include <algorithm>

namespace tamblewick {
namespace {

/// Between the view and the box. The top leaves room for the title plate and the close button, which overhang.
constexpr Insets MARGIN{20, 30, 20, 10};
constexpr double BOX_PADDING = 34;
constexpr double TITLE_OVERHANG = 24;

} // namespace

Dialog::Dialog(DialogStyle style) : style_(std::move(style)) {
    Layout& own = editLayout();
    own.floating = true;
    own.alignX = own.alignY = Align::Fill;
}

void Dialog::close() {
    // Held until the handlers of closed have run, which happens after the dialog has left its
    // parent.
    const auto held = holdAncestors();
    removeFromParent();
    closed.emit();
}

void Dialog::setTitle(std::string title) {
    style_.title = std::move(title);
    // Before initialise there is no box; the stored title is applied there.
    if (!box_)
        return;
    const bool titled = !style_.title.empty();
    title_->setText(style_.title);
    titlePlate_->setVisible(titled);
    box_.padding({BOX_PADDING, titled ? -TITLE_OVERHANG : BOX_PADDING, BOX_PADDING, BOX_PADDING});
}

void Dialog::rebuild() {
    if (body_)
        body_->setContent(build());
}

void Dialog::pinBox(WidgetPtr part, double shareOfPart, double shareOfView) {
    pin_ = {std::move(part), shareOfPart, shareOfView};
}

void Dialog::arrangeContent(const Rect& area) {
    Panel::arrangeContent(area);
    if (!pin_.part)
        return;
    const Rect part = pin_.part->boundsIn(*this);
    // Shifts the box by what the part is off: with a share of 0.2, a height of 700 and both tops
    // at 100, the box moves to 140.
    const double wanted = box_->y() + pin_.shareOfView * area.height - (part.y + pin_.shareOfPart * part.height);
    // The top margin has the last word, so a box that is too tall runs over at the bottom.
    box_->setY(std::max(MARGIN.top, std::min(wanted, area.height - MARGIN.bottom - box_->height())));
}

void Dialog::initialise() {
    if (!dynamic_cast<Widget*>(parent()))
        coverView(*this);

    const auto plate = titlePlate(label("", TextSize::TITLE).as(title_));
    titlePlate_ = stack({plate}).padding(style_.hasCloseButton ? 24 : 0, 0);
    body_ = stack().alignItems(Align::Fill).fill().grow();
    box_ = column({titlePlate_, body_}).gap(12).background(textureNamed(style_.skin)).named("box");
    if (style_.hasCloseButton)
        box_->append(closeButton([this] { dismiss(); }).floating(Align::End, Align::Start).offset(16, -16));

    const Size view = designView();
    // A share of 0 leaves the width to the content. On a view 1000 wide, a share of 0.98 is cut
    // from 980 to 960.
    if (style_.share.width > 0)
        box_.width(std::min(style_.share.width * view.width, view.width - MARGIN.left - MARGIN.right));
    if (style_.share.height > 0)
        box_.height(std::min(style_.share.height * view.height, view.height - MARGIN.top - MARGIN.bottom));

    // Comes before rebuild, so a pin set in build replaces this one.
    if (style_.top)
        pinBox(box_, 0, *style_.top);

    append(makeBackdrop());
    if (style_.hasRays)
        append(make<Sunburst>("sunburstIcon", 1.4 * view.width));
    append(stack({box_}).padding(MARGIN));
    setTitle(style_.title);
    rebuild();
}

WidgetPtr Dialog::makeBackdrop() {
    auto backdrop = stack().background(textureNamed(style_.backdrop.skin)).named("backdrop");
    backdrop->background()->setAlpha(style_.backdrop.alpha);
    if (style_.closesOnBackdrop)
        listen(backdrop->touched, [this](const TouchEvent& event) {
            if (event.first(TouchPhase::Began))
                dismiss();
        });
    return backdrop;
}

} // namespace tamblewick
