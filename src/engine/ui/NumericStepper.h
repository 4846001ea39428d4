#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Containers.h"
#include "engine/ui/Label.h"

namespace tamblewick {

/// A whole number between two buttons that lower and raise it, again and again while they are held.
class NumericStepper : public Line {
public:
    struct Range {
        int minimum = 0;
        int maximum = 0;
    };

    NumericStepper(const Ui<Button>& lower, Ui<Label> field, const Ui<Button>& raise, Range range, int value);

    /// A button or `stepBy` has changed the value.
    Signal<int> changed;

    int value() const { return value_; }
    /// Keeps within the range, and reports nothing.
    void setValue(int value);
    void stepBy(int amount);

private:
    Ui<Label> field_;
    Range range_;
    int value_ = 0;
};

} // namespace tamblewick
