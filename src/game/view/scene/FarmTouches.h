#pragma once

#include "engine/display/Touch.h"

namespace tamblewick {

class FarmCamera;
class FarmScene;
class GameEntity;

/// Decides what a touch on the farm means: moving an object, ploughing, a tap or swipe on objects, a pan or a pinch.
class FarmTouches {
public:
    FarmTouches(FarmScene& scene, FarmCamera& camera) : scene_(scene), camera_(camera) {}

    void onTouch(const TouchEvent& event);
    /// Ends the gesture, however it came to its end.
    void forgetTouch();

private:
    void onDown(const Touch& touch);
    void onMove(const Touch& touch);
    void onHover(const Touch& touch);
    void onUp();
    void pinch(const Touch& one, const Touch& other);

    std::shared_ptr<GameEntity> ownerUnder(const Touch& touch) const;
    /// Hands the phase to the owner of the tile under the touch, and gives that view or null.
    std::shared_ptr<GameEntity> touchTile(const Touch& touch);
    /// The same for the newest view whose picture lies under the touch.
    std::shared_ptr<GameEntity> touchPicture(const Touch& touch);

    FarmScene& scene_;
    FarmCamera& camera_;
    Point downPosition_;
    std::shared_ptr<GameEntity> downView_;
    /// The view that is owed an "ended".
    std::shared_ptr<GameEntity> lastView_;
    /// The view on which a touch with a tool ended, until the pointer has left it.
    std::weak_ptr<GameEntity> clickedView_;
    bool dragged_ = false;
};

} // namespace tamblewick
