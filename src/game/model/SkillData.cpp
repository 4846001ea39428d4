/*
 * Reads and writes the skill's `count|minutes` text and derives its level.
 */
#include "game/model/SkillData.h"

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"

namespace tamblewick {

SkillData::SkillData(std::string_view text) {
    auto parts = split(text, '|');
    // Guarantees two parts, so "3" reads as 3 and 0.
    parts.resize(2);
    speedCount = toInt(parts[0]);
    speedTime = toInt(parts[1]);
}

// The default 2 and 5 make level 0.
int SkillData::skillLevel() const {
    return wrappingAdd(wrappingAdd(speedCount, speedTime), -7);
}

std::string SkillData::text() const {
    return std::to_string(speedCount) + "|" + std::to_string(speedTime);
}

} // namespace tamblewick
