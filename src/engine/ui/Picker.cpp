/*
 * Opens a fresh list inside a stage-wide sprite that catches touches outside it. A tapped item
 * goes through choose, which closes the list, stores the index and emits changed only for a
 * different one.
 */
#include "engine/ui/Picker.h"

#include "engine/display/Stage.h"

#include <algorithm>

namespace tamblewick {

Picker::Picker(const WidgetPtr& face, ListFactory makeList)
    : Button(face, [this] { open(); }), makeList_(std::move(makeList)) {}

void Picker::removedFromStage() {
    Button::removedFromStage();
    close();
}

void Picker::open() {
    if (isOpen() || !isOnStage())
        return;
    Stage& stage = Stage::instance();
    const Size screen = stage.size();
    dropDown_ = stage.add<Sprite>();
    dropDown_->setTouchArea(Rect{0, 0, screen.width, screen.height});
    listen(dropDown_->touched, [this](const TouchEvent& event) {
        event.stopPropagation();
        // Touches on the list have another target and leave it open.
        if (const Touch* touch = event.first(TouchPhase::Began); touch && touch->target == dropDown_)
            close();
    });

    const auto list = dropDown_->addChild(makeList_());
    listen(list->itemTapped, [this](int index) { choose(index); });
    list->setSelectedIndex(selected_);

    // The list hangs below the button, or stands above it when only there it has the room.
    const Rect button = globalBounds();
    // Matches the button's size on screen: 200 wide there and 100 in its own units gives 2.
    const double scale = button.width / size().width;
    list->setScale(scale);
    Layout& wish = list->editLayout();
    wish.width = std::max(size().width, wish.minSize.width);
    // This first layout finds the natural height that decides the side. The second applies the
    // height limit and the requested scroll.
    list->layoutNow();
    const double roomBelow = screen.height - button.bottom();
    const bool below = list->height() <= roomBelow || roomBelow >= button.y;
    // Room is in stage units but maxSize is in the list's own, so 300 at scale 2 becomes 150.
    list->editLayout().maxSize.height = std::min(list->height(), below ? roomBelow : button.y) / scale;
    list->scrollToIndex(selected_);
    list->layoutNow();
    list->setPosition(std::max(0.0, std::min(button.centre().x - list->width() / 2, screen.width - list->width())),
                      below ? button.bottom() : button.y - list->height());
}

void Picker::close() {
    if (const auto dropDown = std::exchange(dropDown_, nullptr))
        dropDown->removeFromParent();
}

void Picker::choose(int index) {
    close();
    const auto held = holdAncestors();
    if (std::exchange(selected_, index) != index)
        changed.emit(index);
}

} // namespace tamblewick
