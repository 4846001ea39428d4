/*
 * Holds a player's summary in fields that are open to change, except for the name, which is read
 * through a method because a neighbour's id decides it.
 */
#pragma once

#include "engine/core/Value.h"

namespace tamblewick {

/// Another player's summary.
class SimplePlayer {
public:
    /// The two built-in neighbours, who are everybody's friends.
    static constexpr const char* RADIR = "1";
    static constexpr const char* REVO = "2";
    // The `string_view` on the left makes this compare text; two bare `const char*` values would
    // compare addresses.
    static bool isNeighbour(std::string_view id) { return id == RADIR || id == REVO; }

    SimplePlayer() = default;
    explicit SimplePlayer(const Value& record);
    Record toRecord() const;

    std::string name() const;
    std::string headIconName() const;

    std::string gameuid;
    int sex = 0;
    int exp = 0;
    std::string achieve;
    std::string title = "10001|1";
    int helpCount = 0;

private:
    std::string name_ = "Brisel Farmer";
};

} // namespace tamblewick
