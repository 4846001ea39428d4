/*
 * Sends the requests for missions and orders. Creating either one stores the answer's `new_task`
 * on the local player before the callback runs, so the callback sees the new state. Finishing a
 * mission or an order changes nothing here and leaves the bookkeeping to the callback.
 */
#include "game/service/command/task/TaskCommands.h"

#include "game/model/player/GamePlayer.h"

namespace tamblewick {
namespace {

List missionRecords(const std::vector<MissionData>& missions) {
    List records;
    for (const MissionData& mission : missions)
        records.emplace_back(mission.toRecord());
    return records;
}

} // namespace

CreatMissions::CreatMissions(const std::vector<MissionData>& tasks, Callback callBack)
    : AbstractCommand(Command::CREAT_MISSIONS, {{"missions", missionRecords(tasks)}},
                      [callBack = std::move(callBack)](const Value& answer) {
                          // Only a list or a record replaces the missions. With anything else the
                          // player keeps the present ones, and the callback runs all the same.
                          if (const Value& missions = answer["new_task"]; missions.isList() || missions.isRecord())
                              localplayer().setUserMissions(missions);
                          callBack();
                      }) {}

FinishMission::FinishMission(const MissionData& mission, Callback callBack)
    : AbstractCommand(Command::FINISH_MISSION, {{"item_id", mission.item_id}}, std::move(callBack)) {}

CreatTaskCommand::CreatTaskCommand(const TaskData& task, Callback callBack)
    : AbstractCommand(Command::CREAT_TASK, {{"npc", task.npc}, {"request", task.requstStr}, {"reward", task.rewards}},
                      [callBack = std::move(callBack)](const Value& answer) {
                          localplayer().setUserTask(answer["new_task"]);
                          callBack();
                      }) {}

// `isNpc` travels as 1 or 0, and `targetId` goes out as `f_gameuid` in both cases.
FinishOrder::FinishOrder(const std::string& targetId, int data_id, Callback callBack, bool isNpc)
    : AbstractCommand(Command::FINISH_MYORDER, {{"isNpc", isNpc ? 1 : 0}, {"mes_id", data_id}, {"f_gameuid", targetId}},
                      std::move(callBack)) {}

} // namespace tamblewick
