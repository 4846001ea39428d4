/*
 * Turns fingers, the wheel and calls into one scroll offset, and keeps renderers for the items in
 * view. Touches run through a single gesture, from beginGesture through followFinger to
 * endGesture, which settles the list and reports a tap. Scroll calls are stored until
 * arrangeContent, which renews the geometry, settles the offset and then places the track and the
 * renderers. Between layouts setOffset just slides the track, and asks for a layout when the
 * visible range changes. Renderers that leave the view go to a spare pool and are filled again for
 * other items.
 */
#include "engine/ui/ListView.h"

#include "engine/display/Stage.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {
namespace {

// The travel that makes a touch a drag, and also the distance a motion must still have to go for a
// touch to count as catching it.
constexpr double DRAG_THRESHOLD = 12;
/// How much of a drag beyond either end the list follows.
constexpr double ELASTICITY = 0.3;
/// A throw carries the list as far as its speed would in this time, and takes twice as long.
constexpr double THROW_SECONDS = 0.3;
/// From this speed on a flick turns the page however short it was.
constexpr double FLICK_SPEED = 300;
/// A finger that has rested this long before its release throws nothing.
constexpr Milliseconds REST = 100;
/// The share of its view by which a notch of the wheel moves a list that has no pages.
constexpr double WHEEL_STEP = 0.3;
/// Room across the list for the items' glows and badges.
constexpr double OVERHANG = 8;

Milliseconds now() {
    return Scheduler::instance().clock().runTime();
}

/// The outermost control of a kind that a touch passes on its way up to the list.
template <class Control>
const Control* between(const Touch& touch, const ListView& list) {
    const Control* found = nullptr;
    for (const DisplayObject* object = touch.target.get(); object && object != &list; object = object->parent())
        if (const auto* control = dynamic_cast<const Control*>(object))
            found = control;
    return found;
}

} // namespace

ListView::ListView(const ListLayout& layout) : listLayout_(layout), track_(add<Widget>()) {
    Layout& own = editLayout();
    own.alignX = own.alignY = Align::Fill;
    own.grow = 1;
    makeSolid();
    listen(touched, [this](const TouchEvent& event) {
        // A list with nothing to scroll leaves the wheel event to travel on to its ancestors.
        if (event.wheel() != 0 && geometry_.maxOffset() > 0) {
            event.stopPropagation();
            return followWheel(event.wheel());
        }
        for (const Touch& touch : event.all())
            handleTouch(touch);
    });
    listen(touchLost, [this](int id) {
        // Without a release point the list still settles, but no item is tapped.
        if (gesture_ && gesture_->finger == id)
            endGesture(std::nullopt);
    });
}

void ListView::setSelectedIndex(int index) {
    selected_ = index >= 0 && index < count() ? index : NONE;
    // Walks a copy, which stays valid and keeps its renderers alive if showSelected changes what
    // is shown.
    for (const auto& [shownIndex, renderer] : std::map(shown_)) {
        const bool selected = shownIndex == selected_;
        if (std::exchange(renderer->selected_, selected) != selected)
            renderer->showSelected(selected);
    }
}

void ListView::scrollToPage(int page, double seconds) {
    request({true, page, seconds});
}

void ListView::scrollToIndex(int index, double seconds) {
    request({false, index, seconds});
}

void ListView::itemsChanged() {
    selected_ = NONE;
    // The finger may stay down, but its release must not tap an item of the new data.
    if (gesture_)
        gesture_->item = NONE;
    while (!shown_.empty())
        retire(shown_.rbegin()->first);
    requestLayout();
}

Size ListView::measureContent(Size room) {
    return geometryIn(room).naturalSize();
}

void ListView::arrangeContent(const Rect& area) {
    // These are read before the geometry is replaced, since afterwards the old offset could fall
    // on another page.
    const int formerPages = pageCount();
    const int formerPage = pageIndex();
    const double formerOffset = offset_;
    view_ = area;
    geometry_ = geometryIn(area.size());
    if (const auto asked = std::exchange(request_, std::nullopt))
        moveTo(asked->toPage ? geometry_.pageOffset(asked->target) : geometry_.offsetShowing(asked->target, offset_),
               asked->seconds);
    // A list that has shrunk may end short of the motion's goal, so the motion stops and the clamp
    // below takes over.
    if (motion_.isRunning() && destination_ > geometry_.maxOffset())
        motion_.stop();
    // A snapping list that no request has moved returns to its former page, whose offset may
    // differ in the new view. After an immediate request the offset is only clamped, or the former
    // page would undo the jump.
    if (!gesture_ && !motion_.isRunning())
        offset_ = listLayout_.snaps && offset_ == formerOffset ? geometry_.pageOffset(formerPage)
                                                               : std::clamp(offset_, 0.0, geometry_.maxOffset());
    placeTrack();
    placeRenderers();
    if (pageCount() != formerPages || offset_ != formerOffset)
        reportScroll();
}

// Drops the gesture without settling the list or tapping an item, unlike endGesture.
void ListView::removedFromStage() {
    gesture_.reset();
}

ListGeometry ListView::geometryIn(Size view) {
    ListLayout layout = listLayout_;
    if (layout.item.height == ListLayout::MEASURED) {
        // This trial geometry serves only to learn an item's width, which the measuring of its
        // height needs.
        const double width = ListGeometry(layout, view, 1).slot(0).width;
        // Any renderer in view will do, as all are of one height.
        const int sample = shown_.empty() ? 0 : shown_.begin()->first;
        layout.item.height = count() > 0 ? rendererOf(sample)->measure({width, UNBOUNDED}).height : 1;
    }
    return {layout, view, count()};
}

std::shared_ptr<ListItem> ListView::rendererOf(int index) {
    if (const auto found = shown_.find(index); found != shown_.end())
        return found->second;
    if (spare_.empty())
        spare_.push_back(makeRenderer());
    auto renderer = std::move(spare_.back());
    spare_.pop_back();
    shown_[index] = renderer;
    renderer->index_ = index;
    renderer->selected_ = index == selected_;
    giveData(*renderer, index);
    // Counts the shown items with a smaller index, so that children stay in item order: with 4, 5
    // and 7 shown, item 6 becomes child 2.
    const auto earlier = std::distance(shown_.begin(), shown_.lower_bound(index));
    track_->addChildAt(renderer, static_cast<std::size_t>(earlier));
    return renderer;
}

void ListView::retire(int index) {
    const auto renderer = shown_.extract(index).mapped();
    renderer->removeFromParent();
    renderer->clearContent();
    spare_.push_back(renderer);
}

void ListView::placeRenderers() {
    placedRange_ = geometry_.visibleRange(offset_);
    const auto [first, end] = placedRange_;
    // The copy is needed because retire erases from shown_. Retiring comes before filling, so that
    // the loop below can reuse these renderers.
    for (const auto& [index, renderer] : std::map(shown_))
        if (index < first || index >= end)
            retire(index);
    for (int index = first; index < end && index < count(); ++index)
        rendererOf(index)->placeIn(geometry_.slot(index), Align::Fill, Align::Fill);
}

void ListView::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !gesture_)
        return beginGesture(touch);
    if (!gesture_ || gesture_->finger != touch.id)
        return;
    // The same finger can belong to a list inside this one. Once that list drags, this one gives
    // up its gesture.
    const auto* inner = between<ListView>(touch, *this);
    if (inner && inner->isDragged())
        endGesture(std::nullopt);
    else if (touch.phase == TouchPhase::Moved)
        followFinger(globalToLocal(touch.position));
    else if (touch.phase == TouchPhase::Ended)
        endGesture(globalToLocal(touch.position));
}

void ListView::beginGesture(const Touch& touch) {
    const Point position = globalToLocal(touch.position);
    // This and startPage must be read before the motion stops. With 50 units still to go the touch
    // merely catches the list, while with 5 it can still tap an item.
    const bool catchesThrow = motion_.isRunning() && std::abs(destination_ - offset_) > DRAG_THRESHOLD;
    gesture_ = Gesture{.finger = touch.id,
                       .start = position,
                       .startOffset = offset_,
                       .startPage = pageIndex(),
                       .item = catchesThrow || between<Button>(touch, *this) ? NONE : itemAt(position),
                       .lastPosition = Orientation{listLayout_.axis}.along(position),
                       .lastTime = now()};
    // A page that is on its way keeps going under a mere tap.
    if (!listLayout_.snaps)
        motion_.stop();
}

void ListView::followFinger(Point position) {
    const Orientation orientation{listLayout_.axis};
    Gesture& gesture = *gesture_;
    if (const Milliseconds elapsed = now() - gesture.lastTime; elapsed > 0) {
        // Positive speed means a growing offset, so the finger's movement is reversed: 10 units
        // towards the start in 20 ms give 500 units a second.
        const double speed = (gesture.lastPosition - orientation.along(position)) * 1000 / static_cast<double>(elapsed);
        // Blending evens out jitter: 500 after a former 300 gives 0.7 * 500 + 0.3 * 300 = 440.
        // After a rest the former speed no longer counts.
        gesture.speed = elapsed > REST ? speed : 0.7 * speed + 0.3 * gesture.speed;
        gesture.lastPosition = orientation.along(position);
        gesture.lastTime = now();
    }
    const bool startsDrag = !gesture.dragging;
    if (startsDrag) {
        if (!isDrag(position - gesture.start))
            return;
        gesture.dragging = true;
        // A page in motion may have carried the list on since the finger came down, so the drag
        // starts from the present offset.
        gesture.startOffset = offset_;
        motion_.stop();
        request_.reset();
    }
    const double wanted = gesture.startOffset - orientation.along(position - gesture.start);
    if (startsDrag)
        Stage::instance().fingers().capture(gesture.finger, *this);
    const double inside = std::clamp(wanted, 0.0, geometry_.maxOffset());
    // Only the part beyond an end is damped: with a greatest offset of 500, a wanted 600 becomes
    // 500 + 100 * 0.3 = 530.
    setOffset(inside + (wanted - inside) * ELASTICITY);
}

bool ListView::isDrag(Point moved) const {
    const Orientation orientation{listLayout_.axis};
    const double travelled = orientation.along(moved);
    // The movement must also be at least as long along the list as across it: 20 along and 25
    // across is no drag.
    if (geometry_.maxOffset() <= 0 ||
        std::abs(travelled) < std::max(DRAG_THRESHOLD, std::abs(orientation.across(moved))))
        return false;
    // A pull beyond either end is left to a list around this one that scrolls the same way.
    const bool isAtEnd = travelled > 0 ? offset_ < 0.5 : offset_ > geometry_.maxOffset() - 0.5;
    for (const Sprite* around = parent(); isAtEnd && around; around = around->parent())
        if (const auto* outer = dynamic_cast<const ListView*>(around);
            outer && outer->listLayout_.axis == listLayout_.axis)
            return false;
    return true;
}

void ListView::followWheel(double notches) {
    // One page at a time, since a touchpad reports a single stroke as many small turns.
    if (gesture_ || (listLayout_.snaps && motion_.isRunning()))
        return;
    if (listLayout_.snaps)
        return moveTo(geometry_.pageOffset(pageIndex() + (notches < 0 ? 1 : -1)), PAGE_THROW_SECONDS);
    const double step = WHEEL_STEP * Orientation{listLayout_.axis}.along(view_.size());
    // Quick notches add up from the goal of the running motion. In a view of 400 a notch is 120,
    // so a second one during the first aims at 240 from the start.
    const double from = motion_.isRunning() ? destination_ : offset_;
    moveTo(std::clamp(from - notches * step, 0.0, geometry_.maxOffset()), THROW_SECONDS);
}

void ListView::endGesture(std::optional<Point> release) {
    Gesture gesture = *std::exchange(gesture_, std::nullopt);
    if (!release || !gesture.dragging || now() - gesture.lastTime > REST)
        gesture.speed = 0;
    // A page still turning under a mere tap is left to finish.
    if (!motion_.isRunning())
        comeToRest(gesture);
    if (!release || gesture.dragging || gesture.item == NONE || itemAt(*release) != gesture.item)
        return;
    const auto held = holdAncestors();
    // The selection changes before either signal goes out. A tap on the item already selected
    // emits itemTapped alone.
    if (selected_ != gesture.item) {
        setSelectedIndex(gesture.item);
        selectionChanged.emit(gesture.item);
    }
    itemTapped.emit(gesture.item);
}

int ListView::itemAt(Point position) const {
    if (view_.contains(position))
        for (const auto& [index, renderer] : shown_)
            if (geometry_.slot(index).contains(position - track_->position()))
                return index;
    return NONE;
}

void ListView::comeToRest(const Gesture& gesture) {
    // At offset 200 and speed 1000 the list aims for 200 + 1000 * 0.3 = 500 and takes 0.6 seconds.
    if (!listLayout_.snaps)
        return moveTo(std::clamp(offset_ + gesture.speed * THROW_SECONDS, 0.0, geometry_.maxOffset()),
                      2 * THROW_SECONDS);
    int page = geometry_.nearestPage(offset_);
    // A flick counts only if the drag has not already reached another page, and only if it goes
    // the way the list was dragged. From 400 to 440 at speed 500 it turns forward; at -500 the
    // page stays.
    if (page == gesture.startPage && std::abs(gesture.speed) >= FLICK_SPEED &&
        gesture.speed * (offset_ - gesture.startOffset) > 0)
        page += gesture.speed > 0 ? 1 : -1;
    moveTo(geometry_.pageOffset(page), PAGE_THROW_SECONDS);
}

void ListView::request(ScrollRequest request) {
    if (isDragged())
        return;
    // Tabs that follow the list ask for the page that it is already moving to.
    if (request.toPage && request.seconds > 0 && !request_ && motion_.isRunning() && request.target == pageIndex())
        return;
    // The geometry may be missing or out of date here, so the move waits for the layout. A later
    // request replaces one still waiting.
    motion_.stop();
    request_ = request;
    requestLayout();
}

void ListView::moveTo(double offset, double seconds) {
    motion_.stop();
    destination_ = offset;
    // An immediate move neither places the track nor reports. arrangeContent does both after
    // calling this.
    if (seconds <= 0 || offset == offset_) {
        offset_ = offset;
        return;
    }
    motion_ = tween({.seconds = seconds, .easing = Easing::EaseOut, .onUpdate = [this, from = offset_](double ratio) {
                         setOffset(std::lerp(from, destination_, ratio));
                     }});
}

void ListView::setOffset(double offset) {
    if (std::exchange(offset_, offset) == offset)
        return;
    placeTrack();
    if (geometry_.visibleRange(offset_) != placedRange_)
        requestLayout();
    reportScroll();
}

void ListView::placeTrack() {
    const Orientation orientation{listLayout_.axis};
    const auto scroll = orientation.make<Point>(offset_, 0);
    const auto overhang = orientation.make<Point>(0, OVERHANG);
    track_->setPosition(view_.origin() - scroll);
    // The clip is in the track's own coordinates, so it moves against the track and stays over the
    // view: at offset 100 the track shifts by -100 and the clip starts at 100. The overhang adds 8
    // on both sides across the list.
    track_->setClip(Rect{scroll.x - overhang.x, scroll.y - overhang.y, view_.width + 2 * overhang.x,
                         view_.height + 2 * overhang.y});
}

void ListView::reportScroll() {
    const auto held = holdAncestors();
    scrolled.emit();
}

} // namespace tamblewick
