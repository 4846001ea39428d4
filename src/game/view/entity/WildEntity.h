#pragma once

#include "game/view/entity/GameEntity.h"

namespace tamblewick {

/// A creature that is on the scene only while it flies, and that no tool can touch.
class WildEntity : public GameEntity {
public:
    /// Starts a flight, unless one is under way.
    virtual void play() = 0;
    /// Leaves the scene, and can be played again.
    void endPlaying();

    double sceneIndex() const override { return depth_; }
    /// Each flight has a start of its own.
    void configPosition() override {}
    void doTouchEvent(TouchPhase) override {}

protected:
    WildEntity(std::string_view itemid, double speed, double scale);

    bool isFlying() const { return parent() != nullptr; }
    void enterScene(Point start);
    void setDepth(double depth) { depth_ = depth; }
    void setMirrored(bool mirrored) { surface->setScale(mirrored ? -scale_ : scale_, scale_); }
    void flyTo(Point target, Callback onArrival);
    void rest(Milliseconds duration, Callback then) { rest_ = after(duration, std::move(then)); }

private:
    /// Scene units a second.
    double speed_;
    double scale_;
    double depth_ = 0;
    Timer rest_;
};

} // namespace tamblewick
