/*
 * Polls a countdown function in `enterFrame` and turns each change into new text and a `ticked`
 * signal.
 */
#include "game/view/component/CountdownLabel.h"

#include <algorithm>

namespace tamblewick {

CountdownLabel::CountdownLabel(TextFormat format, SecondsLeft secondsLeft, Wording wording)
    : Label(wording(std::max(0, secondsLeft())), std::move(format)), secondsLeft_(std::move(secondsLeft)),
      wording_(std::move(wording)) {
    wantEnterFrame(true);
}

void CountdownLabel::enterFrame() {
    const int left = std::max(0, secondsLeft_());
    // `reported_` starts out empty, so the first frame counts as a change and emits.
    if (std::exchange(reported_, left) == left)
        return;
    setText(wording_(left));
    ticked.emit(left);
}

} // namespace tamblewick
