#pragma once

#include "engine/core/Random.h"

#include <deque>

namespace tamblewick {

/// Gives the numbers of its script first, and seeded ones when that has run out.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : rest_(seed) {}

    std::deque<double> script;

    double next() override {
        if (script.empty())
            return rest_.next();
        const double number = script.front();
        script.pop_front();
        return number;
    }

private:
    SeededRandom rest_;
};

} // namespace tamblewick
