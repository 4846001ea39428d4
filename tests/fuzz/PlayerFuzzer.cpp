// Builds a player from any record, with the real game data, and asks and changes what the views would. The inputs are
// JSON, so that a case can be read.

#include "Fuzzer.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Trace.h"
#include "game/gameconfig/LanguageController.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/avatar/Map.h"
#include "game/model/entity/AnimalItem.h"
#include "game/model/entity/CropItem.h"
#include "game/model/entity/PetItem.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/model/player/GamePlayer.h"

#include <random>

/// libFuzzer's own mutation of bytes. A replay has none, and mutates nothing.
extern "C" [[gnu::weak]] std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace tamblewick {
namespace {

/// The little of a running game that the models need.
struct World : ModelHost {
    TraceListener silence{[](const std::string&) {}};
    // Members are built in this order and destroyed in reverse, so the clock comes before the date
    // that refers to it, and the specs before currentSpecs.
    ManualClock clock;
    SystemDate date{clock};
    Configrations config;
    LanguageController language;
    SpecController specs;
    Current<SpecController> currentSpecs{specs};
    Map map;
    GamePlayer* shown = nullptr;

    World() {
        SystemDate::setSystemTime(1'000'000);
        specs.initXml(readFile(GAME_DATA).value());
    }
    GamePlayer* currentPlayer() override { return shown; }
};

/// Keeps the optimiser from dropping a question whose answer nobody reads.
template <class... Answers>
void use(const Answers&... answers) {
    (..., [](const void* answer) { asm volatile("" : : "r"(answer) : "memory"); }(&answers));
}

void place(const EntityItem& item) {
    use(item.cname(), item.itemType(), item.serchingCost(), item.isPlaced(), item.tile(), item.sceneIndex());
    use(Map::intance().sceneToIso(item.topPos()), Map::intance().sceneToCurIso(item.topPos()),
        Map::intance().sceneToNearIso(item.topPos(), item.bound_x(), item.bound_y()));
}

// Gives each crop and animal at most one action, chosen by the state it is in, so one input takes
// one branch per item.
void workTheFarm(GamePlayer& player) {
    Map::intance().init(500, 200);
    for (const auto* list : {&player.decorationItems, &player.userRanchItems})
        for (const auto& item : *list)
            place(*item);
    for (const auto& crop : player.cropItems) {
        place(*crop);
        // With five stages growStep may be 0 to 4. A crop without a spec has no stages to compare
        // with and is let through.
        require(!crop->cropSpec() || (crop->growStep >= 0 && crop->growStep < crop->totalStep()),
                "a crop is at one of its stages");
        use(crop->exp(), crop->remainTime());
        if (crop->canHarvest())
            crop->harvest();
        else if (crop->canSpeed())
            crop->speed();
        else if (!crop->hasCrop())
            crop->plant("10000");
        // The frames run after the action, so they start from whatever harvest(), speed() or
        // plant() left behind.
        for (int frame = 0; frame < 22; ++frame)
            crop->update();
    }
    for (const auto& animal : player.animalItems) {
        place(*animal);
        if (animal->canHarvest())
            animal->harvest();
        else if (animal->isGrowing())
            animal->speed();
        else if (animal->canFeed())
            animal->feed();
    }
    for (const auto& pet : player.petItems) {
        require(pet->moveSpeed() >= 1, "a pet moves");
        use(pet->getActions(), pet->getSkillLevel(PetItem::NO_ADVERTS_SKILL), pet->getRefillLookAfterTime(),
            pet->isHome());
    }
    use(player.leftFarmLand());
    // Removal waits until the loops are done, since it may change the list they walk. The check
    // keeps front() off an empty list, where it is undefined.
    if (!player.cropItems.empty())
        player.removeEntityItem(*player.cropItems.front());
}

// Deletes the goods whatever hasItems() answers, so an input can ask the player for more than it
// owns.
void trade(GamePlayer& player, std::string_view goods, std::string_view rewards) {
    use(player.hasItems(parseItemList(goods)));
    for (const OwnedItem& item : parseItemList(goods))
        player.deleteItem(item);
    for (const OwnedItem& reward : parseRewards(rewards))
        player.credit(reward);
}

void doTheBooks(GamePlayer& player) {
    use(player.level(), player.canGetLoginReward(), player.skillLevel(), player.skillData.text(),
        player.skillCooldownLeft(), player.takeMessageId(), player.isFriend("3"));
    const SimplePlayer summary(player.getSimplePlayer().toRecord());
    use(summary.name(), summary.headIconName(), Configrations::getTotalAchievePoint(summary.achieve));
    // The loop follows the game data, not the player, so achievements missing from the record are
    // asked for as well.
    for (const ItemSpec* achievement : SpecController::instance().getGroup("AchieveItem"))
        use(player.getAchieveLevel(achievement->item_id), player.getActionItem(achievement->item_id));
    player.addAction("30000");
    for (const MissionData& mission : player.user_missions()) {
        use(mission.timeLeft(), mission.iconName(), mission.mesName(), mission.toRecord());
        trade(player, mission.need, mission.reward);
    }
    for (const auto& order : {player.npc_order, player.my_order})
        if (order && !order->getIsExpired())
            trade(player, order->requstStr, order->rewards);
    // Walks a copy, because delMessage() is called on the player while the loop runs.
    for (const MessageData& entry : std::vector(player.user_mes_vec)) {
        use(entry.sortTime(), entry.senderplayer(), entry.toRecord());
        player.delMessage(entry);
    }
    player.addWorkingFormula("70001");
    player.removeWorkingFormula(player.workTimeIndex);
}

// One world serves the whole run, since building it loads the game data, so what one input changes
// in it is still there for the next. The player lives on this call's stack: shown is set before
// the models work and cleared before the player is destroyed.
void play(const Value& account) {
    static World world;
    GamePlayer player(account);
    world.shown = &player;
    player.addStrangers(List{account});
    workTheFarm(player);
    doTheBooks(player);
    world.shown = nullptr;
}

// Gives the mutation 16 bytes to grow into, then cuts the text to the size it returns. Clearing
// the top bit keeps the result ASCII: 0xC3 becomes 0x43, a C.
std::string mutatedText(std::string text) {
    const std::size_t size = text.size();
    text.resize(size + 16);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    // JSON holds no stray bytes.
    for (char& letter : text)
        letter &= 0x7F;
    return text;
}

/// Changes one value somewhere within. Changing the JSON's bytes instead would mostly give no record at all.
Value mutated(const Value& value, std::minstd_rand& dice) {
    static const List odd = parseJson(R"([null, true, 0, -1, 0.5, 2147483647, -2147483648, 4294967296, 1e18, 1e308,
        -1e308, "", "NaN", "Infinity", "-Infinity", ":", "|", [], {}, [{}], {"a": {}}, "10000", "14000", "20001",
        "30000", "50000", "51002", "60001", "70001", "80000", "90000", "100002", "110003"])")
                                ->list();
    // One time in sixteen a whole list or record is replaced by the last line. An empty one, or a
    // plain value, ends there whatever the dice say.
    const bool goesDeeper = dice() % 16 != 0;
    if (List list = value.list(); goesDeeper && !list.empty()) {
        const std::size_t index = dice() % list.size();
        if (dice() % 8 == 0)
            list.push_back(Value(list[index]));
        else
            list[index] = mutated(list[index], dice);
        return list;
    }
    if (Record record = value.record(); goesDeeper && !record.empty()) {
        // Copies the pair, so key and field stay valid when the record loses or changes that entry
        // below.
        const auto [key, field] = *std::next(record.begin(), static_cast<std::ptrdiff_t>(dice() % record.size()));
        // One time in sixteen the field is dropped. Otherwise, one time in sixteen, it is stored
        // under a changed name while the old field stays, so the record can hold both.
        if (dice() % 16 == 0)
            record.erase(key);
        else
            record.set(dice() % 16 == 0 ? mutatedText(key) : key, mutated(field, dice));
        return record;
    }
    // The second half gives text even for a number, so a field can change its type as well as its
    // content.
    return dice() % 2 == 0 ? odd[dice() % odd.size()] : mutatedText(value.toText());
}

} // namespace
} // namespace tamblewick

// An empty input plays as a null account. Anything else must parse, since the mutator below writes
// JSON.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto account = tamblewick::parseJson({reinterpret_cast<const char*>(data), size});
    tamblewick::require(account || size == 0, "the case is JSON");
    tamblewick::play(account.value_or(nullptr));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    using namespace tamblewick;
    std::minstd_rand dice(seed);
    char* text = reinterpret_cast<char*>(data);
    const std::string json = toJson(mutated(parseJson({text, size}).value_or(nullptr), dice));
    // JSON too long for the buffer is given up: the old size is returned and the input stays as it
    // was.
    return json.size() <= capacity ? json.copy(text, capacity) : size;
}
