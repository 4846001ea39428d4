#pragma once

#include "engine/core/Files.h"
#include "game/gameconfig/Routes.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace tamblewick {

/// The routes that the game sends, read from the table's own source, so that a new route cannot be left out of a test
/// that must reach them all.
inline std::set<std::string> routesInUse() {
    std::set<std::string> routes;
    std::istringstream table(readFile(ROUTES_HEADER).value());
    for (std::string line; std::getline(table, line);)
        if (line.find("constexpr Route ") != std::string::npos && !line.ends_with("// never sent"))
            routes.insert(line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1));
    // No screen hosts the order form.
    EXPECT_EQ(routes.erase(Routes::CREAT_TASK), 1u);
    return routes;
}

} // namespace tamblewick
