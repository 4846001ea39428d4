#pragma once

#include "engine/core/Current.h"
#include "game/model/player/SimplePlayer.h"

namespace tamblewick {

class GamePlayer;

enum class Currency { Coin, Gem, Exp, Love };

/// All that the models need of the running game, which keeps them free of controllers and views. As it stands it is a
/// game in which nothing is shown and nobody is known; the application overrides it.
class ModelHost : public Singleton<ModelHost> {
public:
    virtual ~ModelHost() = default;

    /// The player whose farm is shown; null before the first login.
    virtual GamePlayer* currentPlayer() { return nullptr; }
    virtual void currencyChanged(Currency) {}
    virtual void levelRose() {}

    // The cache of other players' summaries.
    virtual void checkUser(const std::string&) {}
    virtual void addNewUser(const SimplePlayer&) {}
    virtual SimplePlayer getUser(const std::string& id) { return SimplePlayer(Record{{"gameuid", id}}); }
};

} // namespace tamblewick
