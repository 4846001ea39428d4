/*
 * Each constructor only packs its arguments under the keys of its request and passes both
 * callbacks on to AbstractCommand, so no player data changes here and showing the new name or
 * figure is left to the callback.
 */
#include "game/service/command/user/ProfileCommands.h"

namespace tamblewick {

CreatPerson::CreatPerson(const std::string& name, int sex, Callback callBack, Callback onFailure)
    : AbstractCommand(Command::CREATPERSON, {{"name", name}, {"sex", sex}}, std::move(callBack), std::move(onFailure)) {
}

ChangeNameCommand::ChangeNameCommand(const std::string& name, Callback callBack, Callback onFailure)
    : AbstractCommand(Command::CHANGENAME, {{"newname", name}}, std::move(callBack), std::move(onFailure)) {}

ChangeSexCommand::ChangeSexCommand(int sex, Callback callBack, Callback onFailure)
    : AbstractCommand(Command::CHANGESEX, {{"newsex", sex}}, std::move(callBack), std::move(onFailure)) {}

} // namespace tamblewick
