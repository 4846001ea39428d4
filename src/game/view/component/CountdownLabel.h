#pragma once

#include "game/gameconfig/SystemDate.h"
#include "game/view/component/Basics.h"

namespace tamblewick {

/// A label that asks every frame how many seconds are left, and writes its text anew only when that has changed.
class CountdownLabel : public Label {
public:
    using SecondsLeft = std::function<int()>;
    using Wording = std::function<std::string(int seconds)>;

    CountdownLabel(TextFormat format, SecondsLeft secondsLeft, Wording wording = SystemDate::getTimeLeftString);

    /// The seconds left, never below 0: in its first frame on the stage, and whenever they change after that.
    Signal<int> ticked;

private:
    void enterFrame() override;

    SecondsLeft secondsLeft_;
    Wording wording_;
    std::optional<int> reported_;
};

} // namespace tamblewick
