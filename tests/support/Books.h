#pragma once

#include <map>
#include <string>
#include <vector>

namespace tamblewick {

class GamePlayer;

/// What a player owns and has done, in a form in which the client's copy can be held against the server's.
class Books {
public:
    explicit Books(const GamePlayer& player);

    /// One line for each entry that differs. Moments may lie as far apart as a report takes to arrive, and further by
    /// as many seconds as the client's clock may run late.
    std::vector<std::string> differencesFrom(const Books& other, double lateness = 0) const;

private:
    std::map<std::string, std::string> entries_;
    std::map<std::string, double> moments_;
};

} // namespace tamblewick
