#pragma once

#include "engine/core/Scheduler.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tamblewick {

class DisplayObject;

enum class Easing { Linear, EaseIn, EaseOut, EaseInOutBack };

/// How far a tween has come when that share of its time has passed.
double ease(Easing easing, double ratio);

/// What a tween does. Each property that is given moves there from the value it has when the delay is over.
struct TweenPlan {
    double seconds = 0;
    double delay = 0;
    Easing easing = Easing::Linear;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> scale;
    std::optional<double> rotation;
    /// Receives the eased ratio, after the properties have been set.
    std::function<void(double)> onUpdate;
    Callback onComplete;
};

/// A handle on a tween. Dropping the handle does not stop the tween.
class Tween {
public:
    Tween() = default;

    /// Leaves the object as it is now, without `onComplete`.
    void stop();
    bool isRunning() const;

private:
    friend class Tweens;
    struct State;

    std::weak_ptr<State> state_;
};

/// The tweens of a run. Start one through `tween` of its object.
class Tweens : public Singleton<Tweens> {
public:
    Tween start(DisplayObject& target, std::weak_ptr<const void> lifetime, TweenPlan plan);
    void advance();

private:
    std::vector<std::shared_ptr<Tween::State>> running_;
};

} // namespace tamblewick
