#pragma once

#include "game/model/MessageData.h"
#include "game/model/ModelHost.h"
#include "game/model/OwnedItem.h"
#include "game/model/SkillData.h"
#include "game/model/player/PlayerChangeEvents.h"
#include "game/model/task/MissionData.h"
#include "game/model/task/TaskData.h"

#include <optional>

namespace tamblewick {

class AnimalItem;
class CropItem;
class EntityItem;
class PetItem;

/// One player's account: the local player's, or that of the farm being visited. Nothing here sends a request. Times
/// are server seconds, and a text that the server left out is empty.
class GamePlayer {
public:
    explicit GamePlayer(const Value& account);

    PlayerChangeEvents events;

    // Who it is.
    std::string gameuid;
    std::string name;
    int sex = 0;
    double createtime = NOT_A_NUMBER;
    double updatetime = NOT_A_NUMBER;
    SimplePlayer getSimplePlayer() const;

    // Currencies. Each change redraws its bar on the HUD.
    int coin = 500;
    int gem = 500;
    int exp = 500;
    int love = 500;
    int level() const;
    void addCoin(std::int64_t change);
    void changeGem(std::int64_t change);
    void addExp(std::int64_t change);
    void addLove(std::int64_t change);
    /// Credits a currency or an item, whichever the id names.
    void credit(const OwnedItem& reward);

    // The farm.
    int extend = 0;
    int crop_extend = 0;
    std::vector<std::shared_ptr<CropItem>> cropItems;
    std::vector<std::shared_ptr<EntityItem>> decorationItems;
    std::vector<std::shared_ptr<AnimalItem>> animalItems;
    std::vector<std::shared_ptr<PetItem>> petItems;
    std::vector<std::shared_ptr<EntityItem>> userRanchItems;
    int wholeSceneLength() const;
    int wholeFarmLand() const;
    int leftFarmLand() const;
    void addCropItem(std::shared_ptr<CropItem> item);
    void addDecoration(std::shared_ptr<EntityItem> item) { decorationItems.push_back(std::move(item)); }
    void addAnimal(std::shared_ptr<AnimalItem> item) { animalItems.push_back(std::move(item)); }
    void addPet(std::shared_ptr<PetItem> item) { petItems.push_back(std::move(item)); }
    void addRanch(std::shared_ptr<EntityItem> item) { userRanchItems.push_back(std::move(item)); }
    /// Removes the crop field, or else the decoration, with the same entry id.
    void removeEntityItem(const EntityItem& item);
    /// The first pet of that kind, or null.
    PetItem* getPet(std::string_view itemid) const;
    bool hasPet(std::string_view itemid) const { return getPet(itemid) != nullptr; }

    // The inventory. Of several entries with one id, the first counts.
    std::vector<OwnedItem> ownedItemVec;
    OwnedItem getOwnedItem(std::string_view itemid) const;
    bool hasItem(std::string_view id) const { return getOwnedItem(id).count > 0; }
    /// Whether every count of the list is held.
    bool hasItems(const std::vector<OwnedItem>& items) const;
    void addItem(const OwnedItem& newItem);
    /// False when there is no such entry. An entry stays, even at 0 or below.
    bool deleteItem(const OwnedItem& item);

    // Other players.
    std::vector<std::string> friends; ///< without the two built-in neighbours
    std::vector<SimplePlayer> strangers;
    int lastHelpedTime = 0;
    void addFriends(const std::string& uid) { friends.push_back(uid); }
    /// What a list of friends shows: the two neighbours, then `friends`.
    std::vector<std::string> friendsWithNeighbours() const;
    bool isFriend(std::string_view id) const;
    void removeFriend(std::string_view id);
    /// Takes a list of summary records and keeps the last five who are not friends.
    void addStrangers(const Value& records);

    // The message board.
    std::vector<MessageData> user_mes_vec;
    int cur_mes_dataid = 0;
    /// Raises the board's counter and gives its new value.
    int takeMessageId();
    void addMessage(const MessageData& data);
    void delMessage(const MessageData& data);

    // The login reward.
    double loginTime = 0; ///< from when the next one may be claimed
    int loginIndex = 0;   ///< days of the streak taken
    void setTitle(const Value& title);
    bool canGetLoginReward() const;

    // The farmer skill.
    SkillData skillData;
    int skill_time = 0;
    int skillLevel() const { return skillData.skillLevel(); }
    /// Seconds until the skill may be used again; 0 or less when it may.
    int skillCooldownLeft() const;

    // Orders and missions.
    std::optional<TaskData> npc_order;
    std::optional<TaskData> my_order;
    int npc_time = 0;
    int buy_task_count = 0;
    void setUserTask(const Value& record);
    /// In the order of their slots.
    const std::vector<MissionData>& user_missions() const { return missions_; }
    void setUserMissions(const Value& records);
    void reduceMission(int id);

    // Achievements.
    std::string achieve; ///< one digit for each, for crops, trees and animals joined by "|"
    std::vector<OwnedItem> actionVec;
    int getAchieveLevel(std::string_view id) const;
    OwnedItem getActionItem(std::string_view itemid) const;
    void addAction(const std::string& actionId, int count = 1);

    // The factory.
    int workTime = 0;      ///< when the queue entry at `workTimeIndex` started
    int workTimeIndex = 0; ///< how many leading entries are finished
    int factory_expand = 0;
    std::string formulas = "70001:70003:70005"; ///< the queue
    std::string ownedFormulas = "0";
    std::string factory_speedUp;
    void setUserFactory(const Value& record);
    void addWorkingFormula(const std::string& id);
    void removeWorkingFormula(std::size_t index);

private:
    void setSkill(const Value& text);
    void setUserFriend(const Value& ids);
    void appendMessages(const Value& records);

    std::vector<MissionData> missions_;
};

} // namespace tamblewick
