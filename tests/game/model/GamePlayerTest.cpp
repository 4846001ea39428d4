/*
 * Checks how a player is built from the server's record and how its goods, friends, rewards and
 * pets behave afterwards. read() turns a JSON text into a record and builds the player from it,
 * and the fixture, as the models' host, writes down what the player tells the game. Tests then
 * compare fields, the notes in heard and the trace lines.
 */
#include "game/model/player/GamePlayer.h"
#include "engine/core/Json.h"
#include "engine/core/Owner.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/entity/CropItem.h"
#include "game/model/entity/PetItem.h"
#include "game/model/gameSpec/SpecController.h"
#include "support/TraceLog.h"

#include <gmock/gmock.h>

namespace tamblewick {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int NOW = 1'000'000;

/// The models in a game that only takes notes.
struct PlayerModel : testing::Test, ModelHost, Owner {
    TraceLog traces;
    ManualClock clock;
    SystemDate date{clock};
    Configrations config;
    SpecController specs;
    Current<SpecController> currentSpecs{specs};
    // read() destroys the previous player and builds the next in its place, so a reference from an
    // earlier read() must not be used afterwards.
    std::optional<GamePlayer> player;
    // Stays null until a test sets it, so by default no farm is shown.
    GamePlayer* shown = nullptr;
    std::vector<std::string> heard;

    PlayerModel() {
        SystemDate::setSystemTime(NOW);
        specs.initXml(R"(<database><Group id="AchieveItem">
            <AchieveItem item_id="30001" type="Crop"/><AchieveItem item_id="30007" type="Crop"/>
            <AchieveItem item_id="34001" type="Tree"/><AchieveItem item_id="35000" type="Animal"/></Group>
            <Group id="Pet"><Pet item_id="100002" skills="110003:2" moveSpeed="0.5"/></Group></database>)");
    }

    GamePlayer& read(std::string_view json) { return player.emplace(parseJson(json).value()); }

    GamePlayer* currentPlayer() override { return shown; }
    void levelRose() override { heard.emplace_back("level"); }
    void checkUser(const std::string& id) override { heard.push_back("check " + id); }
    void addNewUser(const SimplePlayer& user) override { heard.push_back("cache " + user.gameuid); }
};

TEST_F(PlayerModel, ConvertsPlainKeysAndUnpacksTheRest) {
    const GamePlayer& p = read(R"({"gameuid": 7, "coin": "120", "exp": 12.7, "love": 4294967299, "level": 3,
        "skill": "", "user_friend": "8,9", "cur_mes_dataid": 2,
        "items": {"a": {"item_id": 10000, "count": "3"}, "b": null, "c": {"item_id": 10000, "count": 4}},
        "user_missions": [{"item_id": 10}, {"item_id": 9}, {"item_id": 2}],
        "user_message": [{"data_id": 5, "mood": "fine"}, {"data_id": 3}],
        "user_task": {"my_order": "0;10000:5;1:20;900", "npc_order": "", "buy_count": 2},
        "user_factory": {"expand": 1}})");

    // Numbers and texts convert both ways, fractions are dropped, and 4294967299, which is 2^32 +
    // 3, wraps to 3. The record has no gem, so the default of 500 remains.
    EXPECT_EQ(std::tie(p.gameuid, p.coin, p.exp, p.love, p.gem), std::tuple("7", 120, 12, 3, 500));
    EXPECT_EQ(p.skillData.text(), "2|5");
    // Items may come as an object instead of a list. The null entry is skipped, and two entries
    // for one item are not merged.
    EXPECT_THAT(p.ownedItemVec, ElementsAre(OwnedItem{"10000", 3}, OwnedItem{"10000", 4}));
    EXPECT_THAT(heard, ElementsAre("check 8", "check 9"));
    // Missions are sorted by number. Sorted as text, 10 would come before 2.
    EXPECT_EQ(p.user_missions().front().item_id, 2);
    EXPECT_EQ(p.user_missions().back().item_id, 10);
    // The highest data_id among the messages, 5, replaces the smaller 2 of the record.
    EXPECT_EQ(p.cur_mes_dataid, 5);
    EXPECT_EQ(std::tie(p.my_order->requstStr, p.my_order->creatTime, p.buy_task_count), std::tuple("10000:5", 900, 2));
    EXPECT_FALSE(p.npc_order);
    // A factory record without formulas gives an empty queue. The default queue remains only when
    // no usable factory record came.
    EXPECT_EQ(std::tie(p.formulas, p.factory_expand), std::tuple("", 1));
    EXPECT_THAT(traces.lines, Contains("FIELD DOSE NOT EXIST in GamePlayer: GamePlayer[level]=3"));
    EXPECT_THAT(traces.lines, Contains("FIELD DOSE NOT EXIST in Meeagedata: Meeagedata[mood]=fine"));
}

TEST_F(PlayerModel, BearsValuesOfTheWrongShape) {
    const GamePlayer& p =
        read(R"({"coin": [1], "extend": 2000000000, "items": "many", "user_fields": [3, {"item_id": "19999"}],
        "user_factory": "idle", "user_task": 5, "title": {"a": 1}, "user_friend": [8]})");
    EXPECT_EQ(p.coin, 0);
    EXPECT_LT(p.wholeSceneLength(), 200);
    EXPECT_EQ(p.formulas, "70001:70003:70005");
    EXPECT_TRUE(p.friends.empty());
    // The bare 3 is dropped, and the field with an id unknown to the game data is kept but can be
    // neither sped up nor harvested.
    ASSERT_EQ(p.cropItems.size(), 1U);
    EXPECT_FALSE(p.cropItems[0]->canSpeed() || p.cropItems[0]->canHarvest());

    // p refers to the player that this read() replaces, so it must not be used from here on.
    EXPECT_EQ(read(R"({"user_factory": []})").formulas, "") << "an empty factory, not the default queue";
}

TEST_F(PlayerModel, BreaksTheLoginStreakAfterADay) {
    // The title holds the time of the next reward and the day of the streak. Up to 86400 seconds
    // late keeps day 3, and one second more sets it to 0. A title of three parts is not accepted
    // and also gives day 0, with a reward to claim.
    const std::tuple<std::string, int, bool> cases[] = {{std::to_string(NOW + 1) + ":3", 3, false},
                                                        {std::to_string(NOW - 86400) + ":3", 3, true},
                                                        {std::to_string(NOW - 86401) + ":3", 0, true},
                                                        {std::to_string(NOW + 1) + ":3:1", 0, true}};
    for (const auto& [title, day, claimable] : cases) {
        read("{}").setTitle(title);
        EXPECT_EQ(player->loginIndex, day) << title;
        EXPECT_EQ(player->canGetLoginReward(), claimable) << title;
    }
}

TEST_F(PlayerModel, TellsOfAnInventoryChangeOnlyForAnEntryThatExisted) {
    GamePlayer& p = read("{}");
    listen(p.events.ITEM_CHANGE, [this] { heard.emplace_back("change"); });
    // The first 10000 makes a new entry, and that raises no event.
    p.addItem({"10000", 1});
    EXPECT_FALSE(p.deleteItem({"10001", 1}));
    EXPECT_TRUE(heard.empty());

    p.addItem({"10000", 2});
    // 1 + 2 - 5 leaves -2: the deletion succeeds and the entry stays with a negative count, which
    // hasItem() treats as not owned.
    EXPECT_TRUE(p.deleteItem({"10000", 5}));
    EXPECT_THAT(heard, ElementsAre("change", "change"));
    EXPECT_THAT(p.ownedItemVec, ElementsAre(OwnedItem{"10000", -2}));
    EXPECT_FALSE(p.hasItem("10000"));
}

TEST_F(PlayerModel, CreditsEachKindOfRewardAndRisesOnceHoweverFar) {
    GamePlayer& p = read(R"({"coin": 2147483647, "exp": 0, "love": 0, "gem": 0})");
    // Ids 1, 2 and 3 go to coins, experience and love, and other ids go to the goods. The 1000
    // experience lifts level 0 to 10 but is told once, and one more point adds no note.
    for (const auto& reward : parseRewards("1:1|2:1000|2:1|3:4|20001:6"))
        p.credit(reward);
    p.credit({"gem", 5});
    // One coin on top of the largest int wraps to the smallest, written as a subtraction because
    // 2147483648 does not fit an int literal.
    EXPECT_EQ(std::tie(p.coin, p.exp, p.love, p.gem), std::tuple(-2147483647 - 1, 1001, 4, 5));
    EXPECT_THAT(p.ownedItemVec, ElementsAre(OwnedItem{"20001", 6}));
    EXPECT_THAT(heard, ElementsAre("level"));
}

TEST_F(PlayerModel, KeepsTheLastFiveStrangersAndCachesThemAll) {
    GamePlayer& p = read("{}");
    p.friends = {"20", "13", "21"};
    List records;
    // Friend 13 and player 2 do not count as strangers. That leaves 10, 11, 12, 14, 15 and 16, and
    // the last five start at 11. All eight are still cached.
    for (const int id : {10, 11, 12, 13, 2, 14, 15, 16})
        records.emplace_back(Record{{"gameuid", id}, {"name", "Someone"}});
    p.addStrangers(records);
    EXPECT_EQ(heard.size(), 8U);
    ASSERT_EQ(p.strangers.size(), 5U);
    EXPECT_EQ(p.strangers.front().gameuid, "11");
    // Player 2 has a fixed name, whatever the record says, and remains a friend although no list
    // holds it.
    EXPECT_EQ(SimplePlayer(records[4]).name(), "Revo");

    p.removeFriend("13");
    p.removeFriend("2");
    EXPECT_THAT(p.friends, ElementsAre("20", "21"));
    EXPECT_TRUE(p.isFriend("2"));
}

TEST_F(PlayerModel, ReadsAnAchievementsDigitAndEditsTheFactoryQueue) {
    GamePlayer& p = read(R"({"achieve": "1203|45|6"})");
    // The last digits of the id choose the position in its type's part: 30001 reads position 1 of
    // 1203, which is 2. 30007 lies beyond the four digits and 39999 is not in the data, so both
    // give 0.
    for (const auto& [id, level] : {std::pair{"30001", 2}, {"34001", 5}, {"35000", 6}, {"30007", 0}, {"39999", 0}})
        EXPECT_EQ(p.getAchieveLevel(id), level) << id;

    // The index counts from zero, so 1 removes 70003 from the default queue 70001:70003:70005. A
    // new formula goes to the end.
    p.removeWorkingFormula(1);
    p.addWorkingFormula("70002");
    EXPECT_EQ(p.formulas, "70001:70005:70002");
}

TEST_F(PlayerModel, APetSwitchesTheAdvertsOffOnlyOnTheFarmShown) {
    shown = &read(R"({"gameuid": "7"})");
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"7", "110002:0|110002:3", false}, {"8", "110002:1", false}, {"7", "110000:0|110002:1", true}};
    for (const auto& [owner, levels, advertsOff] : cases) {
        const PetItem pet(Record{{"gameuid", owner}, {"skillLevel", levels}});
        EXPECT_EQ(config.AD_BANNER, advertsOff) << owner << " " << levels;
    }

    PetItem caretaker(Record{{"item_id", "100002"}});
    // The record carries no skillLevel yet. Once it is set, the higher level shortens the time
    // from 25 minutes to 4.
    EXPECT_EQ(caretaker.getRefillLookAfterTime(), 25 * 60);
    caretaker.skillLevel = "110003:12";
    EXPECT_EQ(caretaker.getRefillLookAfterTime(), 4 * 60);
    EXPECT_EQ(caretaker.moveSpeed(), 1);
}

} // namespace
} // namespace tamblewick
