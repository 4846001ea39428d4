/*
 * Sends the pet requests and cuts each answer down to the one field that its caller needs. Nothing
 * is written to the local player here; that is left to the callbacks.
 */
#include "game/service/command/pet/PetCommands.h"

namespace tamblewick {

CreatPetCommand::CreatPetCommand(const std::string& item_id, AnswerHandler callBack)
    : AbstractCommand(Command::CREATPET, {{"item_id", item_id}},
                      [callBack = std::move(callBack)](const Value& answer) { callBack(answer["pet"]); }) {}

// The answer's `type` is reduced to whether it is truthy, so a missing one reports that the animal
// is not ready.
PetLookAfterCommand::PetLookAfterCommand(const std::string& item_id, double animal_id,
                                         std::function<void(bool)> callBack, Callback onFailure)
    : AbstractCommand(
          Command::PETLOOKAFTER, {{"item_id", item_id}, {"animal_id", animal_id}},
          [callBack = std::move(callBack)](const Value& answer) { callBack(answer["type"].isTruthy()); },
          std::move(onFailure)) {}

UpgradePetSkill::UpgradePetSkill(const std::string& item_id, const std::string& skill_id,
                                 std::function<void(const std::string&)> callBack)
    : AbstractCommand(Command::UPGRADEPETSKILL, {{"item_id", item_id}, {"skill_id", skill_id}},
                      [callBack = std::move(callBack)](const Value& answer) {
                          // An answer without a text `skill` still runs the callback, with an
                          // empty string, so the callback must be able to take one.
                          callBack(answer["skill"].isText() ? answer["skill"].toText() : "");
                      }) {}

} // namespace tamblewick
