#pragma once

#include "game/service/command/AbstractCommand.h"

namespace tamblewick {

// In each of these, `onFailure` runs after the failure policy.

/// Stores a new player's name and figure.
struct CreatPerson : AbstractCommand {
    CreatPerson(const std::string& name, int sex, Callback callBack, Callback onFailure = {});
};

struct ChangeNameCommand : AbstractCommand {
    ChangeNameCommand(const std::string& name, Callback callBack, Callback onFailure = {});
};

struct ChangeSexCommand : AbstractCommand {
    ChangeSexCommand(int sex, Callback callBack, Callback onFailure = {});
};

} // namespace tamblewick
