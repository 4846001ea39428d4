/*
 * Moves another player's summary between a record and its fields under the same seven keys in both
 * directions, and lets the ids of the two built-in neighbours override the stored name and sex
 * when a name or head icon is asked for.
 */
#include "game/model/player/SimplePlayer.h"

#include "game/gameconfig/Configrations.h"
#include "game/model/FieldTable.h"

namespace tamblewick {

SimplePlayer::SimplePlayer(const Value& record) {
    static const FieldTable<SimplePlayer> fields{
        "SimplePlayer: SimplePlayer",
        {
            {"gameuid", &SimplePlayer::gameuid},
            {"sex", &SimplePlayer::sex},
            {"exp", &SimplePlayer::exp},
            {"achieve", &SimplePlayer::achieve},
            {"name", &SimplePlayer::name_},
            {"title", &SimplePlayer::title},
            {"helpCount", &SimplePlayer::helpCount},
        },
    };
    fields.apply(*this, record);
}

Record SimplePlayer::toRecord() const {
    // Writes `name()` and not `name_`, so a neighbour's record carries the fixed name: id "2"
    // gives "Revo", whatever name was read in.
    return {{"gameuid", gameuid},    {"sex", sex},     {"exp", exp},
            {"achieve", achieve},    {"name", name()}, {"title", title},
            {"helpCount", helpCount}};
}

std::string SimplePlayer::name() const {
    if (gameuid == RADIR)
        return "Radir";
    return gameuid == REVO ? "Revo" : name_;
}

std::string SimplePlayer::headIconName() const {
    if (gameuid == RADIR)
        return "femaleHeadIcon";
    if (gameuid == REVO)
        return "maleHeadIcon";
    // Any sex other than `CHARACTER_BOY` gets the girl's icon.
    return sex == Configrations::CHARACTER_BOY ? "boyIcon" : "girlIcon";
}

} // namespace tamblewick
