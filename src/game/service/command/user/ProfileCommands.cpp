#include "game/service/command/user/ProfileCommands.h"

namespace tamblewick {

CreatPerson::CreatPerson(const std::string& name, int sex, Callback callBack)
    : AbstractCommand(Command::CREATPERSON, {{"name", name}, {"sex", sex}}, std::move(callBack)) {}

ChangeNameCommand::ChangeNameCommand(const std::string& name, Callback callBack)
    : AbstractCommand(Command::CHANGENAME, {{"newname", name}}, std::move(callBack)) {}

ChangeSexCommand::ChangeSexCommand(int sex, Callback callBack)
    : AbstractCommand(Command::CHANGESEX, {{"newsex", sex}}, std::move(callBack)) {}

} // namespace tamblewick
