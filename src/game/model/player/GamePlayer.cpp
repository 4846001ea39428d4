/*
 * Holds a player's state, fills it from the account record and carries out the changes made during
 * play. The constructor hands each key of the record to a member, a setter or an appender.
 * Afterwards currencies report their changes to ModelHost, while crops, items and messages use the
 * player's own events. Inventory and actions share the same helpers, which look entries up by id.
 */
#include "game/model/player/GamePlayer.h"

#include "engine/core/Text.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/entity/AnimalItem.h"
#include "game/model/entity/CropItem.h"
#include "game/model/entity/PetItem.h"
#include "game/model/gameSpec/SpecController.h"

#include <algorithm>

namespace tamblewick {
namespace {

constexpr std::size_t MAX_STRANGERS = 5;
constexpr int SECONDS_A_DAY = 86400;
/// Far beyond any game data, and small enough that a wrong answer cannot ask for a grid that fills the memory.
constexpr int MAX_FARM_EXTENSIONS = 64;

// Makes a field setter that builds one object from each record. It adds to the list and does not
// clear it, so applying the same records twice would double them.
template <class Item>
auto appendsTo(std::vector<std::shared_ptr<Item>> GamePlayer::*list) {
    return [list](GamePlayer& player, const Value& records) {
        for (const Value& record : recordsOf(records))
            (player.*list).push_back(std::make_shared<Item>(record));
    };
}

// The key is a parameter because items carry their id under "item_id" and actions under
// "action_id".
auto appendsTo(std::vector<OwnedItem> GamePlayer::*list, const char* idKey) {
    return [list, idKey](GamePlayer& player, const Value& records) {
        std::ranges::copy(itemsFromRecords(records, idKey), std::back_inserter(player.*list));
    };
}

template <class Entries>
auto* findEntry(Entries& entries, std::string_view id) {
    // The result points into the vector and is valid only until the vector grows or loses an
    // entry. It is const when the list is.
    const auto entry = std::ranges::find(entries, id, &OwnedItem::itemid);
    return entry == entries.end() ? nullptr : &*entry;
}

OwnedItem entryOrNone(const std::vector<OwnedItem>& entries, std::string_view id) {
    const auto* entry = findEntry(entries, id);
    // A missing entry reads as a count of 0, so callers need no case for it.
    return entry ? *entry : OwnedItem{std::string(id), 0};
}

/// False when there is no entry to change.
bool changeCount(std::vector<OwnedItem>& entries, std::string_view id, std::int64_t change) {
    auto* entry = findEntry(entries, id);
    // An entry whose count falls to 0 stays in the list, and later additions find it again.
    if (entry)
        entry->count = wrappingAdd(entry->count, change);
    return entry != nullptr;
}

template <class T, class Predicate>
bool eraseFirst(std::vector<T>& list, Predicate matches) {
    // Only the first match goes, and the rest keep their order.
    const auto found = std::ranges::find_if(list, matches);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

GamePlayer::GamePlayer(const Value& account) {
    // The table is built once, at the first construction, and shared by all players.
    static const FieldTable<GamePlayer> fields{
        "GamePlayer: GamePlayer",
        {
            {"gameuid", &GamePlayer::gameuid},
            {"name", &GamePlayer::name},
            {"sex", &GamePlayer::sex},
            {"coin", &GamePlayer::coin},
            {"gem", &GamePlayer::gem},
            {"exp", &GamePlayer::exp},
            {"love", &GamePlayer::love},
            {"extend", &GamePlayer::extend},
            {"crop_extend", &GamePlayer::crop_extend},
            {"createtime", &GamePlayer::createtime},
            {"updatetime", &GamePlayer::updatetime},
            {"loginTime", &GamePlayer::loginTime},
            {"loginIndex", &GamePlayer::loginIndex},
            {"lastHelpedTime", &GamePlayer::lastHelpedTime},
            {"skill_time", &GamePlayer::skill_time},
            {"npc_time", &GamePlayer::npc_time},
            {"buy_task_count", &GamePlayer::buy_task_count},
            {"achieve", &GamePlayer::achieve},
            {"cur_mes_dataid", &GamePlayer::cur_mes_dataid},
            {"workTime", &GamePlayer::workTime},
            {"workTimeIndex", &GamePlayer::workTimeIndex},
            {"factory_expand", &GamePlayer::factory_expand},
            {"formulas", &GamePlayer::formulas},
            {"ownedFormulas", &GamePlayer::ownedFormulas},
            {"factory_speedUp", &GamePlayer::factory_speedUp},
            {"title", &GamePlayer::setTitle},
            {"skill", &GamePlayer::setSkill},
            {"items", appendsTo(&GamePlayer::ownedItemVec, "item_id")},
            {"user_fields", appendsTo(&GamePlayer::cropItems)},
            {"user_deco", appendsTo(&GamePlayer::decorationItems)},
            {"user_animal", appendsTo(&GamePlayer::animalItems)},
            {"user_pet", appendsTo(&GamePlayer::petItems)},
            {"user_ranch", appendsTo(&GamePlayer::userRanchItems)},
            {"user_friend", &GamePlayer::setUserFriend},
            {"user_task", &GamePlayer::setUserTask},
            {"user_missions", &GamePlayer::setUserMissions},
            {"user_actions", appendsTo(&GamePlayer::actionVec, "action_id")},
            {"user_message", &GamePlayer::appendMessages},
            {"user_factory", &GamePlayer::setUserFactory},
        },
    };
    fields.apply(*this, account);
}

SimplePlayer GamePlayer::getSimplePlayer() const {
    return SimplePlayer(Record{{"gameuid", gameuid}, {"sex", sex}, {"exp", exp}, {"achieve", achieve}, {"name", name}});
}

int GamePlayer::level() const {
    return Configrations::expToGrade(exp);
}

void GamePlayer::addCoin(std::int64_t change) {
    // The sum comes before the notice, so whoever is told reads the new amount. The other
    // currencies keep the same order.
    coin = wrappingAdd(coin, change);
    ModelHost::instance().currencyChanged(Currency::Coin);
}

void GamePlayer::changeGem(std::int64_t change) {
    gem = wrappingAdd(gem, change);
    ModelHost::instance().currencyChanged(Currency::Gem);
}

void GamePlayer::addExp(std::int64_t change) {
    // The level is derived from exp, so the old one has to be taken before the sum. A gain of
    // several levels at once still calls levelRose a single time.
    const int before = level();
    exp = wrappingAdd(exp, change);
    if (level() > before)
        ModelHost::instance().levelRose();
    ModelHost::instance().currencyChanged(Currency::Exp);
}

void GamePlayer::addLove(std::int64_t change) {
    love = wrappingAdd(love, change);
    ModelHost::instance().currencyChanged(Currency::Love);
}

void GamePlayer::credit(const OwnedItem& reward) {
    // Four ids stand for currencies and never enter the inventory; every other id is treated as an
    // item.
    if (reward.itemid == "coin")
        addCoin(reward.count);
    else if (reward.itemid == "gem")
        changeGem(reward.count);
    else if (reward.itemid == "exp")
        addExp(reward.count);
    else if (reward.itemid == "love")
        addLove(reward.count);
    else
        addItem(reward);
}

int GamePlayer::wholeSceneLength() const {
    // Each extension adds 2 to the length, so 3 extensions add 6. A negative number counts as
    // none.
    return Configrations::INIT_Tile + 2 * std::clamp(extend, 0, MAX_FARM_EXTENSIONS);
}

int GamePlayer::wholeFarmLand() const {
    // With crop_extend at 4 this gives 14 fields. The 2LL makes the product 64 bits wide, so it
    // cannot overflow before wrappingAdd takes it.
    return wrappingAdd(6, 2LL * crop_extend);
}

int GamePlayer::leftFarmLand() const {
    // With 14 fields and 10 crops, 4 are left. The result is negative if there are more crops than
    // fields.
    return wrappingAdd(wholeFarmLand(), -std::ssize(cropItems));
}

void GamePlayer::addCropItem(std::shared_ptr<CropItem> item) {
    cropItems.push_back(std::move(item));
    events.CROP_CHANGE.emit();
}

// The type of the item decides which list is searched, and anything but a crop is looked for among
// the decorations. Erasing may release the last owner of the item, so a caller who still needs it
// has to hold a pointer of its own. No event is sent.
void GamePlayer::removeEntityItem(const EntityItem& item) {
    const auto sameId = [id = item.data_id](const auto& other) { return other->data_id == id; };
    if (dynamic_cast<const CropItem*>(&item))
        eraseFirst(cropItems, sameId);
    else
        eraseFirst(decorationItems, sameId);
}

PetItem* GamePlayer::getPet(std::string_view itemid) const {
    const auto pet = std::ranges::find(petItems, itemid, &PetItem::item_id);
    // The list keeps ownership; the pointer is good only while the pet is held there.
    return pet == petItems.end() ? nullptr : pet->get();
}

OwnedItem GamePlayer::getOwnedItem(std::string_view itemid) const {
    return entryOrNone(ownedItemVec, itemid);
}

bool GamePlayer::hasItems(const std::vector<OwnedItem>& items) const {
    // Each entry is held against the full stock on its own. An item without an entry counts as 0.
    return std::ranges::all_of(items, [&](const auto& item) { return getOwnedItem(item.itemid).count >= item.count; });
}

void GamePlayer::addItem(const OwnedItem& newItem) {
    // Adding to the existing entry keeps one entry for an id, which matters because getOwnedItem
    // reads only the first match.
    if (changeCount(ownedItemVec, newItem.itemid, newItem.count))
        events.ITEM_CHANGE.emit();
    else
        ownedItemVec.push_back(newItem);
}

bool GamePlayer::deleteItem(const OwnedItem& item) {
    // False means that the item has no entry. The amount in stock is not compared, so ask hasItems
    // beforehand.
    if (!changeCount(ownedItemVec, item.itemid, -std::int64_t{item.count}))
        return false;
    events.ITEM_CHANGE.emit();
    return true;
}

void GamePlayer::setUserFriend(const Value& ids) {
    // Anything but a text of ids joined by commas leaves the present friends as they are.
    if (ids.toText().empty() || ids.isList() || ids.isRecord())
        return;
    friends = split(ids.toText(), ',');
    for (const auto& id : friends)
        ModelHost::instance().checkUser(id);
}

// The two neighbours come first and are added on the fly, not stored in the friends list. That is
// why isFriend and removeFriend test for them separately.
std::vector<std::string> GamePlayer::friendsWithNeighbours() const {
    std::vector<std::string> ids{SimplePlayer::RADIR, SimplePlayer::REVO};
    ids.insert(ids.end(), friends.begin(), friends.end());
    return ids;
}

bool GamePlayer::isFriend(std::string_view id) const {
    return SimplePlayer::isNeighbour(id) || std::ranges::find(friends, id) != friends.end();
}

void GamePlayer::removeFriend(std::string_view id) {
    if (!SimplePlayer::isNeighbour(id))
        eraseFirst(friends, [&](const std::string& other) { return other == id; });
}

void GamePlayer::addStrangers(const Value& records) {
    for (const Value& record : recordsOf(records)) {
        const SimplePlayer stranger(record);
        if (!isFriend(stranger.gameuid))
            strangers.push_back(stranger);
        // Friends are passed on as well; they are only kept out of the strangers list.
        ModelHost::instance().addNewUser(stranger);
    }
    // The oldest go first: of 7 strangers the first 2 are dropped. The size has to be tested,
    // since stepping back 5 from the end of a shorter list would leave it.
    if (strangers.size() > MAX_STRANGERS)
        strangers.erase(strangers.begin(), strangers.end() - MAX_STRANGERS);
}

int GamePlayer::takeMessageId() {
    // The counter holds the last id used, so it is raised first and the new value is returned.
    return cur_mes_dataid = wrappingAdd(cur_mes_dataid, 1);
}

void GamePlayer::appendMessages(const Value& records) {
    for (const Value& record : recordsOf(records))
        addMessage(MessageData::fromRecord(record));
}

void GamePlayer::addMessage(const MessageData& data) {
    // Keeps the counter from falling behind: at 9, a message with id 12 raises it to 12 and
    // takeMessageId then gives 13. A message with a lower id leaves it alone.
    cur_mes_dataid = std::max(cur_mes_dataid, data.data_id);
    user_mes_vec.push_back(data);
    events.MESSAGE_CHANGE.emit();
}

void GamePlayer::delMessage(const MessageData& data) {
    // A message is told apart by its id together with its gameuid, so both have to match.
    const auto same = [&](const MessageData& other) {
        return other.data_id == data.data_id && other.gameuid == data.gameuid;
    };
    if (eraseFirst(user_mes_vec, same))
        events.MESSAGE_CHANGE.emit();
}

void GamePlayer::setTitle(const Value& title) {
    const auto parts = split(title.toText(), ':');
    // The text is the login time and the streak index, joined by a colon. With any other number of
    // parts both stay unchanged.
    if (parts.size() != 2)
        return;
    loginTime = toNumber(parts[0]);
    // A gap of exactly 86400 seconds still keeps the streak; one second more sets the index back
    // to 0.
    const bool streakBroken = SystemDate::systemTimeS() - loginTime > SECONDS_A_DAY;
    loginIndex = streakBroken ? 0 : toInt(parts[1]);
}

bool GamePlayer::canGetLoginReward() const {
    // A login time that lies ahead holds the reward back until it is reached.
    return loginTime <= SystemDate::systemTimeS();
}

void GamePlayer::setSkill(const Value& text) {
    // An empty text resets the skill to its default instead of keeping the old one.
    skillData = text.toText().empty() ? SkillData() : SkillData(text.toText());
}

int GamePlayer::skillCooldownLeft() const {
    // The result is 0 or negative once the cooldown has passed.
    return toInt(Configrations::SKILL_CD - (SystemDate::systemTimeS() - skill_time));
}

void GamePlayer::setUserTask(const Value& record) {
    // Each value is taken only if it is truthy, so a record that carries some of the four leaves
    // the others as they were.
    if (record["npc_order"].isTruthy())
        npc_order = TaskData::fromText(record["npc_order"].toText());
    if (record["my_order"].isTruthy())
        my_order = TaskData::fromText(record["my_order"].toText());
    if (record["npc_time"].isTruthy())
        npc_time = record["npc_time"].toInt();
    if (record["buy_count"].isTruthy())
        buy_task_count = record["buy_count"].toInt();
}

void GamePlayer::setUserMissions(const Value& records) {
    // The missions are replaced as a whole, unlike the lists that appendsTo fills. The stable sort
    // keeps the record's order among equal ids.
    missions_.clear();
    for (const Value& record : recordsOf(records))
        missions_.push_back(MissionData::fromRecord(record));
    std::ranges::stable_sort(missions_, {}, &MissionData::item_id);
}

void GamePlayer::reduceMission(int id) {
    eraseFirst(missions_, [&](const MissionData& mission) { return mission.item_id == id; });
}

int GamePlayer::getAchieveLevel(std::string_view id) const {
    const auto* spec = SpecController::instance().getItemSpec<AchieveItemSpec>(id);
    if (!spec)
        return 0;
    // With an achieve text of "120|03|5", part 0 and digit 1 pick the "2". The part comes from
    // place as 0, 1 or 2, so only the digit is tested for being negative. A text too short to hold
    // the digit means level 0.
    const auto [part, digit] = spec->place();
    const auto parts = split(achieve, '|');
    if (part >= std::ssize(parts) || digit < 0 || digit >= std::ssize(parts[part]))
        return 0;
    return Configrations::getTotalAchievePoint(parts[part].substr(digit, 1));
}

OwnedItem GamePlayer::getActionItem(std::string_view itemid) const {
    return entryOrNone(actionVec, itemid);
}

void GamePlayer::addAction(const std::string& actionId, int count) {
    // The first time an action is counted, its entry starts with the given count. No event is
    // sent.
    if (!changeCount(actionVec, actionId, count))
        actionVec.push_back({actionId, count});
}

void GamePlayer::setUserFactory(const Value& record) {
    // An associative array without entries arrives as an empty list.
    if (!record.isRecord() && record != List{})
        return;
    // All six fields are overwritten, so formulas that addWorkingFormula put in locally are gone
    // if the record does not have them. PendingAdds makes up for that while its claims are held.
    workTime = record["workTime"].toInt();
    factory_expand = record["expand"].toInt();
    formulas = record["formulas"].toText();
    factory_speedUp = record["speedUp"].toText();
    workTimeIndex = record["workTimeIndex"].toInt();
    ownedFormulas = record["other"].toText();
}

void GamePlayer::addWorkingFormula(const std::string& id) {
    // The colon goes only between ids, because FactoryQueue splits the text at each one.
    formulas += formulas.empty() ? id : ":" + id;
}

void GamePlayer::removeWorkingFormula(std::size_t index) {
    auto queue = split(formulas, ':');
    // An index past the end removes nothing. The workTimeIndex is not adjusted here, though
    // FactoryQueue counts it from the front of this same list.
    if (index < queue.size())
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
    formulas = join(queue, ':');
}

} // namespace tamblewick
