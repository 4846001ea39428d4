#pragma once

#include "engine/core/Value.h"

namespace tamblewick {

/// One farm action on its way to the server.
struct UpdateData {
    std::string gameuid; ///< the farm's owner
    int type = 0;        ///< `Configrations::ADD_FIELD` to `FEEDANIMAL`
    Record data;
};

} // namespace tamblewick
