#pragma once

#include "engine/core/Numbers.h"

namespace tamblewick {

/// An order: a standing request for goods.
struct TaskData {
    int npc = 1;           ///< who gives it: a `Configrations::NPC_` value
    std::string requstStr; ///< an item list
    std::string rewards;   ///< a reward list
    double creatTime = NOT_A_NUMBER;

    /// From the four fields joined by ";".
    static TaskData fromText(std::string_view text);

    bool getIsExpired() const;
};

} // namespace tamblewick
