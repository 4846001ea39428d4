/*
 * Checks which missions the player is sent and how a character's orders are made, timed and
 * delivered, against a server that records its requests. A test sets the player's goods,
 * experience or times and, where chance matters, scripts the random draws, then compares the
 * request or the resulting state with exact values. The answers come in during settle(), so calls
 * made before it overlap. The fixture logs in first and then loads its own small game data, on
 * which the expected item ids depend.
 */
#include "game/controller/TaskController.h"

#include "game/model/gameSpec/SpecController.h"
#include "support/GameFixture.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// Something of every kind that a mission may ask for, and beside it what it may not at level 3.
constexpr const char* GAME_DATA = R"(<database>
  <Group id="Crop">
    <Crop item_id="10000" level="0" coinPrice="1" growtime="1:1" type="Crop"/>
    <Crop item_id="10001" level="3" coinPrice="4" growtime="120:120" type="Crop"/>
    <Crop item_id="10002" level="4" coinPrice="6" growtime="1" type="Crop"/>
    <Crop item_id="10017" level="1" coinPrice="4" growtime="900" type="Crop"/>
    <Crop item_id="14000" level="3" type="Tree"/>
    <Crop item_id="14001" level="4" type="Tree"/>
  </Group>
  <Group id="Animal">
    <Animal item_id="80000" level="3" produce="22000"/>
    <Animal item_id="80001" level="4" produce="22001"/>
  </Group>
  <Group id="Item">
    <Item item_id="22000"/><Item item_id="22001"/><Item item_id="24000"/><Item item_id="24001"/>
    <Item item_id="25000"/><Item item_id="25002"/><Item item_id="25028"/><Item item_id="25029"/>
    <Item item_id="26000" level="50"/><Item item_id="26001" level="50"/><Item item_id="26002" level="50"/>
  </Group>
</database>)";

class TaskControllerTest : public GameFixture {
protected:
    void SetUp() override {
        // Level n starts at 10 * n * n experience, so 90 is exactly level 3: goods of level 3 may
        // be asked for and those of level 4 may not.
        logIn({{"exp", 90}});
        SpecController::instance().initXml(GAME_DATA);
    }

    static TaskController& tasks() { return TaskController::instance(); }

    /// The missions that a slot check sends.
    List check() {
        // Forgets earlier requests, so that the list returned can only come from this call. It is
        // empty when the check sent nothing.
        server.requests.clear();
        tasks().initTask([this] { ++callbacks; });
        settle();
        const List sent = server.sent(Routes::CREAT_MISSIONS);
        return sent.empty() ? List{} : sent.front()["missions"].list();
    }

    static Record standing(int slot, int until) { return {{"item_id", slot}, {"freshTime", until}}; }

    int callbacks = 0;
};

TEST_F(TaskControllerTest, DrawsTheExperienceAndThenEachPickItsCountAndItsCoins) {
    localPlayer().ownedItemVec = {{"10000", 12}, {"10001", 7}};
    // Ten draws: one for the experience, then pick, count and coins for each of three goods. A
    // picked good leaves the pool: 0.7 takes the last of three, 10017, 0.0 the first of the two
    // left, and 0.99 can then only take 10001.
    screen().random().script = {0.5, 0.7, 0.9, 0.6, 0.0, 0.3, 0.2, 0.99, 0.75, 0.1};
    EXPECT_EQ(check().at(0), Value(Record{{"gameuid", "7"},
                                          {"item_id", 1},
                                          {"need", "10017:5|10000:9|10001:7"},
                                          {"reward", "1:55|2:13"},
                                          {"freshTime", 0}}));
}

TEST_F(TaskControllerTest, EachSlotAsksForItsOwnKindOfGoodsThatTheDataKnows) {
    // With each draw at 0.0 the first candidate left is picked, so the expected text shows the
    // order of the candidates.
    screen().random().script.assign(100, 0.0);
    std::vector<std::string> needs;
    for (const Value& mission : check())
        needs.push_back(mission["item_id"].toText() + " " + mission["need"].toText());
    // Crop 10002 and product 22001 are missing because they belong to level 4, while slot 6 asks
    // for items of level 50 from a player of level 3.
    EXPECT_THAT(needs, ElementsAre("1 10000:5|10001:5|10017:5", "2 22000:2", "3 24000:3", "4 25000:1|25028:1",
                                   "5 25000:1|25028:1", "6 26000:1|26001:1"));
}

TEST_F(TaskControllerTest, RenewsOnlyTheSlotsThatHaveRunOutAndHaveCandidates) {
    // At level 0 slots 2 and 3 have nothing to ask for, so they stay out of the request although
    // no mission stands in them.
    localPlayer().exp = 0;
    const int later = now() + 100;
    // Slot 4 ends at this very second, which already counts as run out.
    localPlayer().setUserMissions(List{standing(1, later), standing(4, now()), standing(5, later), standing(6, later)});

    const List first = check();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["item_id"], 4);
    EXPECT_EQ(localPlayer().user_missions().size(), 4u) << "an answer without a list leaves the old one";

    // Slot 4 is still out of date here, so the next check sends a request again. This answer
    // brings a list in which all four missions run on.
    server.answerNext(Routes::CREAT_MISSIONS, {{"new_task", List{standing(6, later), standing(5, later),
                                                                 standing(4, later), standing(1, later)}}});
    check();
    server.requests.clear();
    tasks().initTask([this] { ++callbacks; });
    // Two checks and this call make three. The count is read before settle(), so the last callback
    // cannot have waited for an answer.
    EXPECT_EQ(callbacks, 3) << "with nothing to renew, the callback runs at once";
    settle();
    EXPECT_THAT(server.sent(Routes::CREAT_MISSIONS), IsEmpty());
}

TEST_F(TaskControllerTest, ACharacterDeliversAnOrderOnceAndOnlyAtHome) {
    const auto order = TaskData::fromText("0;10000:80|10017:20;1:160;5");
    // No order stands yet, so this call sends nothing.
    tasks().finishCurrentOrderByNpc(localPlayer());
    localPlayer().my_order = order;
    tasks().finishCurrentOrderByNpc(localPlayer());
    // The order still stands until the answer arrives, so this second call sends a request too.
    // The goods must nevertheless be added only once.
    tasks().finishCurrentOrderByNpc(localPlayer());
    settle();
    EXPECT_FALSE(localPlayer().my_order);

    // Another player's farm is now shown. Finishing the order there clears it and is reported, but
    // adds nothing to the local player's goods.
    game()._curPlayer = std::make_shared<GamePlayer>(Record{{"gameuid", "8"}});
    currentPlayer().my_order = order;
    tasks().finishCurrentOrderByNpc(currentPlayer());
    settle();
    EXPECT_FALSE(currentPlayer().my_order);

    EXPECT_THAT(localPlayer().ownedItemVec, UnorderedElementsAreArray(parseItemList(order.requstStr)));
    // mes_id counts up within one player, 1 and 2 for player 7, and starts at 1 again for player
    // 8.
    EXPECT_THAT(server.sent(Routes::FINISH_MYORDER),
                ElementsAre(Record{{"isNpc", 1}, {"mes_id", 1}, {"f_gameuid", "7"}},
                            Record{{"isNpc", 1}, {"mes_id", 2}, {"f_gameuid", "7"}},
                            Record{{"isNpc", 1}, {"mes_id", 1}, {"f_gameuid", "8"}}));
}

TEST_F(TaskControllerTest, ACharactersOrderAsksForWhatTheFieldsCanYieldInTwelveHours) {
    // The nine new entries are null pointers. They serve here because only the number of fields
    // matters, and they are cleared below before anything can follow them.
    localPlayer().cropItems.resize(9);
    screen().random().script = {0.0, 0.99, 0.0, 0.99, 0.0, 0.99, 0.5};
    const TaskData order = tasks().creatNpcTask(0);
    localPlayer().cropItems.clear();
    // Crop 10001 grows for 240 minutes, so it ripens three times in twelve hours, and nine fields
    // give 27.
    EXPECT_EQ(order.requstStr, "10000:45|10001:27|10017:20");
    // An argument of 0 leaves the character to the last draw, 0.5, which gives 2. The argument 1
    // is kept as it is.
    EXPECT_EQ(order.npc, 2);
    EXPECT_EQ(tasks().creatNpcTask(1).npc, 1);
}

TEST_F(TaskControllerTest, ACharactersOrderIsDueAfterTheCooldownUnlessOneStillStands) {
    struct Case {
        int sinceLast;
        int orderAge;
        bool stands;
        bool due;
    };
    // The next order is due 28800 seconds, or eight hours, after the last, and an order stands up
    // to and including 43200 seconds, or twelve hours. Each row lies on one of these limits or a
    // second beside it.
    for (const Case& each :
         {Case{28800, 43201, false, true}, {28799, 43201, false, false}, {28800, 43200, true, false}}) {
        localPlayer().npc_time = now() - each.sinceLast;
        // Request and reward stay empty, since only the time in the fourth part matters here.
        localPlayer().npc_order = TaskData::fromText("1;;;" + std::to_string(now() - each.orderAge));
        EXPECT_EQ(tasks().getTaskPanelShow(), each.stands);
        EXPECT_EQ(tasks().needToCreat(), each.due);
    }
}

} // namespace
} // namespace tamblewick
