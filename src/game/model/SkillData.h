#pragma once

#include <string>
#include <string_view>

namespace tamblewick {

/// The farmer skill: how many growing crops one use speeds up, and by how many minutes.
struct SkillData {
    int speedCount = 2;
    int speedTime = 5;

    SkillData() = default;
    /// From `count|minutes`; a missing part is 0.
    explicit SkillData(std::string_view text);

    int skillLevel() const;
    std::string text() const;
};

} // namespace tamblewick
