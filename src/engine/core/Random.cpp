#include "engine/core/Random.h"

#include <random>

namespace tamblewick {

SeededRandom::SeededRandom() : state_(std::random_device()()) {}

// SplitMix64, whose top 53 bits fill a double exactly.
double SeededRandom::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

} // namespace tamblewick
