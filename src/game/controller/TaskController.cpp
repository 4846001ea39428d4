/*
 * Composes missions for numbered slots and has a character fill an order. `initTask` and
 * `reduceMission` both end in `CheckCreatMission`, which passes over slots whose mission still
 * runs, composes one for each other slot that has candidates, and sends them as one batch.
 * Candidates come from the item specs, limited by the player's level except for the special goods.
 * Missions are read from `localPlayer()` at the time of need, so a login must come first.
 */
#include "game/controller/TaskController.h"

#include "engine/core/Random.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/service/command/task/TaskCommands.h"

#include <algorithm>
#include <cmath>

namespace tamblewick {
namespace {

using ItemIds = std::vector<std::string>;

/// The thousand in which the ids of the goods of special formulas lie.
constexpr int SPECIAL_GOODS = 26000;

/// For each item of a group that the player has unlocked and that passes the filter, the id that it stands for.
template <class Spec, class Filter, class AskedId>
ItemIds unlocked(std::string_view group, Filter passes, AskedId askedId) {
    // `std::invoke` accepts member functions and data members alike, so callers can pass
    // `&CropSpec::isTree` as the filter and `&CropSpec::item_id` as the id.
    ItemIds ids;
    for (const Spec* spec : SpecController::instance().getGroup<Spec>(group))
        if (spec->level <= localPlayer().level() && std::invoke(passes, *spec))
            ids.push_back(std::invoke(askedId, *spec));
    return ids;
}

bool any(const ItemSpec&) {
    return true;
}

// What a mission of each kind may ask for.

ItemIds checkCrop() {
    return unlocked<CropSpec>("Crop", std::not_fn(&CropSpec::isTree), &CropSpec::item_id);
}

ItemIds checkAnimal() {
    return unlocked<AnimalItemSpec>("Animal", any, &AnimalItemSpec::produce);
}

ItemIds checkTrees() {
    return unlocked<CropSpec>("Crop", &CropSpec::isTree, &CropSpec::harvestId);
}

ItemIds checkItems() {
    return unlocked<CropSpec>("Crop", any, &CropSpec::packagedId);
}

// Integer division compares the thousands, so 26000 to 26999 pass and 27000 does not. The player's
// level plays no part.
ItemIds checkSpecialItems() {
    ItemIds ids;
    for (const ItemSpec* spec : SpecController::instance().getGroup("Item"))
        if (spec->number() / 1000 == SPECIAL_GOODS / 1000)
            ids.push_back(spec->item_id);
    return ids;
}

struct Slot {
    // Stored as the mission's `item_id`, by which `isFresh` recognises the slot.
    int number;
    ItemIds (*candidates)();
    // Fewer kinds are asked for when the candidates run out.
    std::size_t mostKinds;
    int leastCount;
};

constexpr Slot SLOTS[] = {
    {1, checkCrop, 3, 5},  {2, checkAnimal, 3, 2}, {3, checkTrees, 3, 3},
    {4, checkItems, 3, 1}, {5, checkItems, 3, 1},  {6, checkSpecialItems, 2, 1},
};

/// Asks for about as much as the player holds, at about its price. Nothing when the slot has no candidate.
std::optional<MissionData> composeMission(const Slot& slot, const GamePlayer& player) {
    // Ids without a spec drop out here, since the price is read from the spec below.
    std::vector<const ItemSpec*> candidates;
    for (const std::string& id : slot.candidates())
        if (const ItemSpec* spec = SpecController::instance().getItemSpec(id))
            candidates.push_back(spec);
    if (candidates.empty())
        return std::nullopt;

    Random& random = Random::instance();
    const int exp = toInt(player.level() * (random.next() * 5 + 2));
    std::vector<OwnedItem> requests;
    int coins = 0;
    while (requests.size() < slot.mostKinds && !candidates.empty()) {
        const ItemSpec& good = *random.take(candidates);
        const int owned = player.getOwnedItem(good.item_id).count;
        // With 20 owned and a draw of 0.5 this asks for 20 * 0.9 = 18; with none owned the slot's
        // least count stands. At a price of 10 and another draw of 0.5, those 18 add 10 * 1.05 *
        // 18 = 189 coins.
        const int count = std::max(slot.leastCount, toInt(owned * (random.next() * 0.6 + 0.6)));
        requests.push_back({good.item_id, count});
        coins = wrappingAdd(coins, toInt(good.coinPrice * (random.next() * 0.3 + 0.9) * count));
    }
    return MissionData{.gameuid = player.gameuid,
                       .item_id = slot.number,
                       .need = itemListText(requests),
                       .reward = rewardsText({{"coin", coins}, {"exp", exp}})};
}

// An expired mission does not hold its slot.
bool isFresh(const Slot& slot, const GamePlayer& player) {
    return std::ranges::any_of(player.user_missions(), [&](const MissionData& mission) {
        return mission.item_id == slot.number && mission.timeLeft() > 0;
    });
}

void CheckCreatMission(Callback func) {
    std::vector<MissionData> composed;
    for (const Slot& slot : SLOTS)
        if (!isFresh(slot, localPlayer()))
            if (const auto mission = composeMission(slot, localPlayer()))
                composed.push_back(*mission);
    if (composed.empty())
        func();
    else
        CreatMissions{composed, std::move(func)};
}

} // namespace

void TaskController::initTask(Callback func) {
    CheckCreatMission(std::move(func));
}

void TaskController::reduceMission(const MissionData& data, Callback func) {
    // The old mission must go first: while it has time left, its slot would count as filled and
    // get no successor.
    localPlayer().reduceMission(data.item_id);
    CheckCreatMission(std::move(func));
}

void TaskController::finishCurrentOrderByNpc(GamePlayer& player) {
    if (!player.my_order)
        return;
    // Runs with the answer, when a login may have replaced the player, so it captures nothing and
    // asks for the current one. The exchange empties the order first, so a second run would
    // deliver nothing.
    const auto deliver = [] {
        const auto order = std::exchange(currentPlayer().my_order, std::nullopt);
        if (order && GameController::instance().isHomeModel())
            for (const OwnedItem& goods : parseItemList(order->requstStr))
                localPlayer().addItem(goods);
    };
    FinishOrder{player.gameuid, player.takeMessageId(), deliver, /*isNpc=*/true};
}

TaskData TaskController::creatNpcTask(int npc) const {
    Random& random = Random::instance();
    ItemIds crops = checkCrop();
    std::vector<OwnedItem> requests;
    while (requests.size() < 3 && !crops.empty()) {
        const std::string id = random.take(crops);
        const ItemSpec* crop = SpecController::instance().getItemSpec(id);
        // The floor of 20 also covers a missing spec and a player without fields, where the
        // estimate is 0.
        requests.push_back({id, std::max(20, crop ? getQuestCount(*crop) : 0)});
    }
    if (npc == Configrations::NPC_NONE)
        npc = random.next() > 0.5 ? Configrations::NPC_MALE : Configrations::NPC_FEMALE;
    TaskData order;
    order.npc = npc;
    order.requstStr = itemListText(requests);
    return order;
}

int TaskController::getQuestCount(const ItemSpec& item) const {
    const auto* crop = dynamic_cast<const CropSpec*>(&item);
    if (!crop)
        return 0;
    // A draw of 0.5 gives 3 harvests; if only 2 growth times fit into `ORDER_EXPIRED`, 2 count,
    // and 12 fields make 24. A crop too slow for one harvest still counts as one.
    const double harvests = std::min(Random::instance().next() * 6, Configrations::ORDER_EXPIRED / crop->totleGrowTime);
    return std::max(1, toInt(harvests)) * static_cast<int>(localPlayer().cropItems.size());
}

bool TaskController::needToCreat() const {
    return SystemDate::systemTimeS() - localPlayer().npc_time >= Configrations::ORDER_CD && !getTaskPanelShow();
}

bool TaskController::getTaskPanelShow() const {
    const auto& order = localPlayer().npc_order;
    return order && !order->getIsExpired();
}

double TaskController::getTaskPrice() const {
    // Doubles with each step of the count: 1 at 0, 2 at 1, 8 at 3.
    return std::pow(2, localPlayer().buy_task_count);
}

} // namespace tamblewick
