#pragma once

#include "engine/core/Value.h"

namespace tamblewick {

/// What an operation tells its listeners.
struct OperationEvent {
    static constexpr std::string_view ADD_TO_QUEUE = "operation_add_to_queue";
    static constexpr std::string_view BEGIN = "operation_begin";
    static constexpr std::string_view FINISHED = "operation_finished";
    static constexpr std::string_view ERROR = "operation_error";
    static constexpr std::string_view REMOVE_TO_QUEUE = "operation_remove_to_queue";
    static constexpr std::string_view LEVEL_CHANGE = "operation_level_change";

    std::string_view type;
    Value item; ///< the answer, when it has finished
    int oldLevel = 0;
    int newLevel = 0;
};

} // namespace tamblewick
