#pragma once

#include "game/service/command/AbstractCommand.h"

namespace tamblewick {

/// Stores a new player's name and figure.
struct CreatPerson : AbstractCommand {
    CreatPerson(const std::string& name, int sex, Callback callBack);
};

struct ChangeNameCommand : AbstractCommand {
    ChangeNameCommand(const std::string& name, Callback callBack);
};

struct ChangeSexCommand : AbstractCommand {
    ChangeSexCommand(int sex, Callback callBack);
};

} // namespace tamblewick
