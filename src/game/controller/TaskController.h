#pragma once

#include "engine/core/Current.h"
#include "engine/core/Scheduler.h"
#include "game/model/task/MissionData.h"
#include "game/model/task/TaskData.h"

namespace tamblewick {

class GamePlayer;
struct ItemSpec;

/// Composes the local player's missions and lets the game's characters fill orders. The missions and orders themselves
/// live in the player.
class TaskController : public Singleton<TaskController> {
public:
    /// Gives a new mission to every slot without one that still stands. `func` runs when the server has stored them, or
    /// at once when there are none; never after a failure.
    void initTask(Callback func);
    /// Drops a finished mission, and goes on as `initTask`.
    void reduceMission(const MissionData& data, Callback func);

    /// Has a character fill the player's own order, if there is one. At home the goods arrive with the answer.
    void finishCurrentOrderByNpc(GamePlayer& player);

    // The rules of a character's order, which no screen offers.

    /// Asks for up to three unlocked crops. `NPC_NONE` leaves the giver to chance.
    TaskData creatNpcTask(int npc) const;
    /// How many of a crop the player's fields could yield while an order stands; 0 for any other item.
    int getQuestCount(const ItemSpec& item) const;
    bool needToCreat() const;
    bool getTaskPanelShow() const;
    double getTaskPrice() const;
};

} // namespace tamblewick
