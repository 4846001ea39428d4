#pragma once

#include "engine/core/Value.h"

namespace tamblewick {

/// A character's request in one of the six mission slots.
struct MissionData {
    std::string gameuid;
    int item_id = 0;    ///< the slot
    std::string need;   ///< an item list
    std::string reward; ///< a reward list
    int freshTime = 0;  ///< the server second until which it stands

    static MissionData fromRecord(const Value& record);
    /// Sealed, so that its fields stay out of a request's signature.
    Record toRecord() const;

    /// In seconds; 0 once it has run out.
    int timeLeft() const;

    /// The texture of the character's portrait.
    std::string iconName() const;
    /// The language key of the character's line.
    std::string mesName() const;

    bool operator==(const MissionData&) const = default;
};

} // namespace tamblewick
