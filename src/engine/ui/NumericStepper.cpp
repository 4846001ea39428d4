/*
 * Sends both buttons through stepBy, which emits changed only if the value really moved, while
 * setValue also rewrites the label.
 */
#include "engine/ui/NumericStepper.h"

#include <algorithm>

namespace tamblewick {

// A maximum below the minimum is raised to it, as std::clamp needs ordered bounds.
NumericStepper::NumericStepper(const Ui<Button>& lower, Ui<Label> field, const Ui<Button>& raise, Range range,
                               int value)
    : Line(Axis::Horizontal, {lower, field, raise}),
      field_(std::move(field)), range_{range.minimum, std::max(range.minimum, range.maximum)} {
    lower->setRepeats(true);
    raise->setRepeats(true);
    listen(lower->triggered, [this] { stepBy(-1); });
    listen(raise->triggered, [this] { stepBy(1); });
    setValue(value);
}

void NumericStepper::setValue(int value) {
    value_ = std::clamp(value, range_.minimum, range_.maximum);
    field_->setText(std::to_string(value_));
}

void NumericStepper::stepBy(int amount) {
    const int former = value_;
    // The sum is taken in 64 bits, so stepping up from 2147483647 cannot overflow before the
    // clamp.
    setValue(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value_} + amount, range_.minimum, range_.maximum)));
    if (value_ != former)
        changed.emit(value_);
}

} // namespace tamblewick
