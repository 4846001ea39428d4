/*
 * Sends the progress requests and, for the two whose answers carry data, updates the local player
 * before the caller's callback runs. A text of the wrong form leaves the old value in place, and
 * the callback still runs.
 */
#include "game/service/command/user/ProgressCommands.h"

#include "game/model/player/GamePlayer.h"

namespace tamblewick {
namespace {

/// Whether the text is two whole numbers joined by "|".
bool isSkillText(const std::string& text) {
    // A round trip: text that SkillData does not write back unchanged is refused.
    return SkillData(text).text() == text;
}

bool isAchieveText(const std::string& text) {
    // Looks at the characters only, not at their grouping. Empty text is refused, so it never
    // wipes the stored levels.
    return !text.empty() && text.find_first_not_of("0123456789|") == std::string::npos;
}

} // namespace

UpgradeSkillCommand::UpgradeSkillCommand(Callback callBack)
    : AbstractCommand(Command::UpgradeSkill, {}, [callBack = std::move(callBack)](const Value& answer) {
          if (const std::string skill = answer["skill"].toText(); isSkillText(skill))
              localplayer().skillData = SkillData(skill);
          callBack();
      }) {}

BuySkillCDCommand::BuySkillCDCommand(int gem, Callback callBack)
    : AbstractCommand(Command::BuySkillCD, {{"gem", gem}}, std::move(callBack)) {}

// The step is fixed when the command is built: a player at level 2 asks for step 3.
GetAchieveReward::GetAchieveReward(const std::string& achieveid, Callback callBack)
    : AbstractCommand(Command::GETACHIEVE, {{"id", achieveid}, {"step", localplayer().getAchieveLevel(achieveid) + 1}},
                      [callBack = std::move(callBack)](const Value& answer) {
                          localplayer().changeGem(answer["gem"].toInt());
                          if (const std::string achieve = answer["achieve"].toText(); isAchieveText(achieve))
                              localplayer().achieve = achieve;
                          callBack();
                      }) {}

} // namespace tamblewick
