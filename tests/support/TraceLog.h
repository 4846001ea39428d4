#pragma once

#include "engine/core/Trace.h"

#include <vector>

namespace tamblewick {

/// Collects the debug traces for as long as it lives.
struct TraceLog {
    std::vector<std::string> lines;
    TraceListener listener{[this](const std::string& line) { lines.push_back(line); }};
};

} // namespace tamblewick
