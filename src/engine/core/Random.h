#pragma once

#include "engine/core/Current.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tamblewick {

/// A source of uniform random numbers. Every helper below takes exactly one draw.
class Random {
public:
    virtual ~Random() = default;

    /// The source of the running application.
    static Random& instance() { return Current<Random>::get(); }

    /// In [0, 1).
    virtual double next() = 0;

    /// In [low, high).
    double between(double low, double high) { return low + next() * (high - low); }
    std::size_t index(std::size_t count) { return static_cast<std::size_t>(next() * static_cast<double>(count)); }

    /// One element of a list that is not empty.
    template <class Range>
    const auto& pick(const Range& range) {
        return range[index(range.size())];
    }

    /// Takes one element out of a list that is not empty; the others keep their order.
    template <class T>
    T take(std::vector<T>& list) {
        const auto position = list.begin() + static_cast<std::ptrdiff_t>(index(list.size()));
        T taken = std::move(*position);
        list.erase(position);
        return taken;
    }
};

/// The same seed gives the same numbers on every machine.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    /// Seeded by the operating system.
    SeededRandom();

    double next() override;

private:
    std::uint64_t state_;
};

} // namespace tamblewick
