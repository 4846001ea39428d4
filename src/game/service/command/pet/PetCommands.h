#pragma once

#include "game/service/command/AbstractCommand.h"

namespace tamblewick {

/// Adopts a pet. The callback receives its record, which may be missing.
struct CreatPetCommand : AbstractCommand {
    CreatPetCommand(const std::string& item_id, AnswerHandler callBack);
};

/// Has the caretaker tend an animal. The callback learns whether that made the animal ready; `onFailure` runs after
/// the failure policy.
struct PetLookAfterCommand : AbstractCommand {
    PetLookAfterCommand(const std::string& item_id, double animal_id, std::function<void(bool)> callBack,
                        Callback onFailure);
};

/// Raises a skill by one level. The callback receives the levels of all the pet's skills.
struct UpgradePetSkill : AbstractCommand {
    UpgradePetSkill(const std::string& item_id, const std::string& skill_id,
                    std::function<void(const std::string&)> callBack);
};

} // namespace tamblewick
