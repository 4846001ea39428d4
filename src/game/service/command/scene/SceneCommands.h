#pragma once

#include "game/service/command/AbstractCommand.h"

namespace tamblewick {

class EntityItem;
struct Tile;

/// Asks for a weed on this tile, and puts the one that the server grants on the local player's farm.
struct CreatWeed : AbstractCommand {
    CreatWeed(const Tile& tile, double dataid, Callback callBack);
};

/// Reports the entry ids of the fields that the farmer skill has sped up.
struct UserSkillCommand : AbstractCommand {
    UserSkillCommand(List speedArr, Callback callBack);
};

/// Reports the fields sped up on another's farm. The callback receives what the dogs did, or nothing.
struct HelpFriendCommand : AbstractCommand {
    HelpFriendCommand(const std::string& friend_gameuid, List speedArr, int dataid, AnswerHandler callBack);
};

/// Digs an object up: charges the price, lets the callback clear the object away, and hands out what was found.
struct SearchingCommand : AbstractCommand {
    SearchingCommand(const EntityItem& entity, Callback callBack);
};

/// Creates a ranch with its first animal, and charges the price that the server names.
struct CreatRanchCommand : AbstractCommand {
    CreatRanchCommand(Record ranch, Record animal, Callback callBack);
};

} // namespace tamblewick
