/*
 * Turns touch events into calls on the farm's entities, the plough or the camera. onTouch()
 * handles movement first, then a new touch, then an end, so one event can pass through several
 * steps. downView_ is what the touch began on and lastView_ the tile owner touched last;
 * forgetTouch() clears both and tells them that the touch is over. The selected tool decides
 * whether a move works on objects or pans.
 */
#include "game/view/scene/FarmTouches.h"

#include "game/controller/GameController.h"
#include "game/controller/UiController.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/avatar/Map.h"
#include "game/view/FarmScene.h"
#include "game/view/entity/GameEntity.h"

#include <algorithm>

namespace tamblewick {
namespace {

const std::string& selectedTool() {
    return GameController::instance().selectTool;
}

} // namespace

void FarmTouches::onTouch(const TouchEvent& event) {
    const auto moves = event.touches(TouchPhase::Moved);
    const auto pointers = moves.empty() ? event.touches(TouchPhase::Hover) : moves;
    if (pointers.size() >= 2)
        pinch(pointers[0], pointers[1]);
    else if (!moves.empty())
        onMove(moves.front());
    else if (!pointers.empty())
        onHover(pointers.front());

    // While an entity is being moved, a new touch selects nothing; its end merely releases that
    // entity.
    if (const Touch* down = event.first(TouchPhase::Began); down && !scene_.movingEntity())
        onDown(*down);
    if (event.first(TouchPhase::Ended))
        onUp();
}

void FarmTouches::onDown(const Touch& touch) {
    downPosition_ = touch.position;
    if (selectedTool() == UiController::TOOL_ADDFEILD)
        return scene_.plough(scene_.globalToLocal(touch.position));
    // The tile's owner comes first. The picture is tried for objects that reach beyond their own
    // tiles, and if that fails too, the tool popups are hidden.
    downView_ = touchTile(touch);
    if (!downView_)
        downView_ = touchPicture(touch);
    if (!downView_)
        UiController::instance().hideUiTools();
}

// A moving entity comes before the plough, and the plough before the drag. The move that reaches
// CLICK_EPSILON only sets dragged_; swiping or panning starts with the next one, so a slightly
// unsteady tap does not shift the farm.
void FarmTouches::onMove(const Touch& touch) {
    if (const auto& moving = scene_.movingEntity())
        moving->moveEntity(scene_.globalToLocal(touch.position));
    else if (selectedTool() == UiController::TOOL_ADDFEILD)
        scene_.plough(scene_.globalToLocal(touch.position));
    else if (!dragged_)
        dragged_ = touch.position.distance(downPosition_) >= Configrations::CLICK_EPSILON;
    else if (!selectedTool().empty() && downView_)
        touchTile(touch);
    else
        camera_.panBy(touch.position - touch.previousPosition);
}

void FarmTouches::onHover(const Touch& touch) {
    // Unlike a finger, a mouse stays on what it has clicked. Its way out must not use the tool there once more.
    if (const auto clicked = clickedView_.lock(); clicked && clicked == ownerUnder(touch))
        return;
    clickedView_.reset();
    if (!selectedTool().empty())
        touchTile(touch);
}

void FarmTouches::onUp() {
    // This must come before forgetTouch(), which empties lastView_.
    clickedView_ = selectedTool().empty() ? nullptr : lastView_;
    if (const auto moving = scene_.movingEntity())
        moving->releaseEntity();
    forgetTouch();
}

void FarmTouches::forgetTouch() {
    dragged_ = false;
    // Both members are emptied before any view is called, so a call back into this method finds
    // nothing left to end.
    const auto down = std::exchange(downView_, nullptr);
    const auto last = std::exchange(lastView_, nullptr);
    if (last)
        last->doTouchEvent(TouchPhase::Ended);
    // A view that was touched on its picture alone has not yet heard that the finger is gone.
    if (down && down != last)
        down->doTouchEvent(TouchPhase::Ended);
}

void FarmTouches::pinch(const Touch& one, const Touch& other) {
    // Two pointers that were at the same spot give no ratio and would divide by zero. A distance
    // that grows from 100 to 150 zooms by 1.5.
    if (const double before = one.previousPosition.distance(other.previousPosition); before > 0)
        camera_.pinch(one.position.distance(other.position) / before);
}

std::shared_ptr<GameEntity> FarmTouches::ownerUnder(const Touch& touch) const {
    const Tile* tile = Map::intance().sceneToIso(scene_.globalToLocal(touch.position));
    return tile ? tile->owner.lock() : nullptr;
}

std::shared_ptr<GameEntity> FarmTouches::touchTile(const Touch& touch) {
    auto view = ownerUnder(touch);
    if (view)
        view->doTouchEvent(touch.phase);
    // On a swipe from one object to another, the new one hears the phase before the old one hears
    // its end. An empty tile ends the old one too and leaves lastView_ null.
    if (const auto left = std::exchange(lastView_, view); left && left != view)
        left->doTouchEvent(TouchPhase::Ended);
    return view;
}

std::shared_ptr<GameEntity> FarmTouches::touchPicture(const Touch& touch) {
    const auto& views = scene_.entityDic;
    // The search runs from the back of the list, so the view added last wins where pictures
    // overlap. lastView_ is not set here, which is why forgetTouch() also looks at downView_.
    const auto hit = std::find_if(views.rbegin(), views.rend(), [&](const auto& view) {
        return view->picturesContain(view->globalToLocal(touch.position));
    });
    if (hit == views.rend())
        return nullptr;
    auto view = *hit;
    view->doTouchEvent(touch.phase);
    return view;
}

} // namespace tamblewick
