#pragma once

#include <string>

namespace tamblewick {

/// An analytics ping. Its answer is ignored altogether, so it never restarts the client.
struct UpdateCacheAction {
    explicit UpdateCacheAction(const std::string& actionId, const std::string& detail = "");
};

} // namespace tamblewick
