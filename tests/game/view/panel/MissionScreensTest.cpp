/*
 * Checks the mission board and the players' orders, from the drawn texts down to the requests
 * sent. The board tests begin with two missions, one that the stock covers and one that it does
 * not, while the order tests show a single order row or its form. Several of them hold the server,
 * tap again and then release it, because a request under way must not be repeated nor its goods
 * promised twice. The last two tests play a whole round on PlayFixture and finish with
 * expectSameBooks.
 */
#include "game/view/panel/mission/AddOrderPanel.h"
#include "game/view/panel/mission/MissionPanel.h"
#include "game/view/panel/mission/TotalTaskPanel.h"
#include "game/view/panel/reward/LevelUpPanel.h"
#include "game/view/render/mission/MissionRender.h"
#include "game/view/render/mission/OrderListRender.h"
#include "game/view/ui/HudButtons.h"
#include "support/PlayFixture.h"

namespace tamblewick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

class MissionBoardTest : public GameFixture {
protected:
    /// A board of a mission that can be handed in and one that cannot, both with a minute left.
    void SetUp() override {
        // Stock and missions are set before the panel opens, so that its tiles show them. Mission
        // 1 asks for 5 and 3 from a stock of 7 and 3; mission 2 is two short of 10001 and has no
        // 99 at all.
        logIn({{"exp", 1000}});
        localPlayer().ownedItemVec = {{"10000", 7}, {"10001", 3}};
        localPlayer().setUserMissions(
            List{mission(1, "10000:5|10001:3", "1:55|2:13|3:2|20001:4"), mission(2, "10001:5|99:1", "")});
        openPanel<TotalTaskPanel>();
        screen().frames();
    }

    // The time is an absolute one in seconds, a minute after the call.
    Record mission(int slot, const char* need, const char* reward) const {
        return {{"item_id", slot}, {"need", need}, {"reward", reward}, {"freshTime", now() + 60}};
    }

    // Searches anew on each call, so it also finds the tiles of a board that has replaced the
    // first one.
    std::shared_ptr<MissionRender> tile(std::size_t index) { return screen().findAll<MissionRender>().at(index); }
    Colour colourOf(std::string_view text, std::size_t index) {
        // A text that is not found gives 0, which none of the tests expects, so a missing label
        // fails the colour check too.
        const auto field = screen().findByText(text, tile(index).get());
        return field ? field->format().colour : 0;
    }
    bool looksReady(std::size_t index) {
        const bool isTicked = screen().findByTexture("okIcon", tile(index).get()) != nullptr;
        // Tick and skin have to agree, so a tile that changes only one of them fails whatever the
        // caller expects.
        EXPECT_TRUE(screen().findByTexture(isTicked ? "RPanelSkin" : "BPanelSkin", tile(index).get()));
        return isTicked;
    }
};

TEST_F(MissionBoardTest, TilesSetTheStockAgainstTheRequestsAndCountDown) {
    EXPECT_THAT(screen().texts(tile(0).get()),
                ElementsAre("7", " /5", "3", " /3", "×55", "×13", "×2", "×4", "00:01:00"));
    // The same stock of 3 is green where 3 are wanted and red where 5 are.
    EXPECT_EQ(colourOf("3", 0), 0x00FF00u);
    EXPECT_EQ(colourOf("3", 1), 0xFF0000u);
    EXPECT_TRUE(screen().findByTexture("unknownIcon", tile(1).get()));
    EXPECT_FALSE(looksReady(1));

    // One second is left after this skip and none after the next, so the tick must vanish when the
    // count reaches zero.
    screen().skip(59'000);
    EXPECT_TRUE(looksReady(0));
    screen().skip(1000);
    EXPECT_FALSE(looksReady(0));
    EXPECT_EQ(colourOf("00:00:00", 0), 0xEEEE00u);
}

TEST_F(MissionBoardTest, AnIncompleteMissionOnlyClosesAndCanBeOpenedAgain) {
    for (int time = 0; time < 2; ++time) {
        screen().tap(tile(1));
        tapText("confirm");
        EXPECT_FALSE(isOpen<MissionPanel>());
    }
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(MissionBoardTest, HandingInPaysOnceAndBringsANewBoardEvenWhenTheDialogsAreGone) {
    // Queued before the hand-in, because the request for a new board follows it without another
    // tap.
    server.answerNext(Routes::CREAT_MISSIONS, {{"new_task", List{mission(1, "10000:9", "1:1")}}});
    screen().tap(tile(0));
    server.hold();
    tapText("getReward");
    tapText("getReward");
    EXPECT_EQ(localPlayer().coin, 1000);
    screen().back();
    server.release();
    settle();

    EXPECT_THAT(server.sent(Routes::FINISH_MISSION), ElementsAre(Record{{"item_id", 1}}));
    // The stock falls to 7 - 5 = 2 and 3 - 3 = 0, and the used-up item keeps its entry. The reward
    // adds 55 coins, 13 experience and 2 love, while 20001 goes to the goods.
    EXPECT_EQ(itemListText(localPlayer().ownedItemVec), "10000:2|10001:0|20001:4");
    EXPECT_EQ(std::tuple(localPlayer().coin, localPlayer().exp, localPlayer().love), std::tuple(1055, 1013, 2));
    EXPECT_THAT(screen().texts(tile(0).get()), Contains(" /9"));
}

TEST_F(MissionBoardTest, TheOldBoardCannotHandAMissionInTwice) {
    // Ten times the stock, so a second hand-in cannot fail merely for lack of goods.
    localPlayer().ownedItemVec = {{"10000", 70}, {"10001", 30}};
    screen().tap(tile(0));
    // Steps by frames instead of settling, to reach the board as soon as the dialog has closed.
    // The time limit ends the loop if it stays open.
    tapText("getReward");
    while (isOpen<MissionPanel>() && now() < START + 30)
        screen().frames();
    server.hold();
    screen().tap(tile(0));
    tapText("getReward");
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::FINISH_MISSION), SizeIs(1));
    EXPECT_THAT(screen().findAll<TotalTaskPanel>(), SizeIs(1));
}

TEST_F(MissionBoardTest, GoodsOnTheirWayToOneMissionCannotBeHandedInForAnother) {
    // A stock of 7 covers either 5 or 4 but not both, which would take 9.
    localPlayer().setUserMissions(List{mission(1, "10000:5", "1:1"), mission(2, "10000:4", "1:1")});
    DialogController::instance().showPanel(std::make_shared<TotalTaskPanel>(), true);
    screen().frames();
    server.hold();
    screen().tap(tile(0));
    tapText("getReward");
    screen().tap(screen().findByName("closeButton"));
    screen().tap(tile(1));
    tapText("getReward");
    server.release();
    screen().frames();
    server.hold();
    // Tries again right after the first answer, when only 2 of the 4 wanted are left.
    tapText("getReward");
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::FINISH_MISSION), SizeIs(1));
    EXPECT_EQ(localPlayer().getOwnedItem("10000").count, 2);
}

TEST_F(MissionBoardTest, TheLevelUpThatAMissionBringsStaysAboveTheNewBoard) {
    // With the 13 from the reward this makes 1213, enough for a new level.
    localPlayer().exp = 1200;
    screen().tap(tile(0));
    tapText("getReward");
    settle();
    ASSERT_TRUE(isOpen<LevelUpPanel>());
    tapText("confirm");
    EXPECT_FALSE(isOpen<LevelUpPanel>());
    EXPECT_TRUE(isOpen<TotalTaskPanel>());
}

TEST_F(MissionBoardTest, AMissionThatRunsOutCanOnlyBeRenewed) {
    screen().tap(tile(0));
    // The minute runs out while the dialog is open, so it must now offer to renew the mission.
    screen().skip(60'000);
    tapText("refresh");
    settle();
    EXPECT_THAT(server.sent(Routes::FINISH_MISSION), IsEmpty());
    EXPECT_THAT(server.sent(Routes::CREAT_MISSIONS), SizeIs(1));
    EXPECT_FALSE(isOpen<MissionPanel>());
    EXPECT_EQ(colourOf("00:00:00", 0), 0xFF0000u) << "this server answered no new list";
}

class OrderTest : public GameFixture {
protected:
    void SetUp() override { logIn(); }

    // The row gets an empty record because the order it shows comes from the player, not from the
    // list data.
    void showOrder() {
        DialogController::instance().showPanel(listOf<OrderListRender>(ListLayout::rows(), {Record{}}).size(700, 700),
                                               true);
        screen().frames();
    }

    void choose(std::size_t row, std::string_view crop) {
        screen().tap(screen().findAll<Picker>().at(row));
        tapText(crop);
    }
    // The stepper moves by a difference, so the count it starts with does not matter.
    void setCount(std::size_t row, int count) {
        const auto stepper = screen().findAll<NumericStepper>().at(row);
        stepper->stepBy(count - stepper->value());
    }
};

TEST_F(OrderTest, TheFormMergesItsRowsAndChargesWhenTheOrderIsAccepted) {
    showOrder();
    screen().tap(screen().findByText("Creat Order"));
    EXPECT_TRUE(screen().findByText("×0"));
    choose(0, "Potato");
    choose(1, "Radish");
    choose(2, "Potato");
    setCount(1, 20);
    setCount(2, 30);
    // The untouched first row counts 50, so Potato comes to 50 + 30 = 80 and Radish to 20. At 1
    // and 4 coins each that is 80 + 80 = 160.
    EXPECT_TRUE(screen().findByText("×160"));

    // The last part is the time of the order, from which the row counts down 12 hours.
    const std::string order = "0;10000:80|10001:20;1:160;" + std::to_string(now());
    server.answerNext(Routes::CREAT_TASK, {{"new_task", Record{{"my_order", order}}}});
    server.hold();
    tapText("confirm");
    tapText("confirm");
    // The order is already on its way, so a later change to the form must not alter it.
    setCount(0, 100);
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::CREAT_TASK),
                ElementsAre(Record{{"npc", 0}, {"request", "10000:80|10001:20"}, {"reward", "1:160"}}));
    EXPECT_EQ(localPlayer().coin, 840);
    EXPECT_THAT(screen().texts(screen().find<OrderListRender>().get()),
                ElementsAre("My Order", "(12:00:00 Left)", "Request :", "Potato", "0", " /80", "Radish", "0", " /20",
                            "Reward :", "Coin", "×160"));
}

TEST_F(OrderTest, AFormOpenedAgainBeforeTheAnswerPostsNoSecondOrder) {
    showOrder();
    server.hold();
    // Each round uses a newly opened form, so the block on a second order cannot rest on the state
    // of the first form.
    for (int time = 0; time < 2; ++time) {
        screen().tap(screen().findByText("Creat Order"));
        choose(0, "Potato");
        tapText("confirm");
        tapNamed("closeButton");
    }
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::CREAT_TASK), SizeIs(1));
    EXPECT_EQ(localPlayer().coin, 950);
}

TEST_F(OrderTest, AFormWithoutACountedRowSendsNothing) {
    openPanel<AddOrderPanel>();
    screen().frames();
    choose(0, "Potato");
    // A chosen crop with a count of 0 asks for nothing, so confirming only closes the form.
    setCount(0, 0);
    tapText("confirm");
    EXPECT_FALSE(isOpen<AddOrderPanel>());
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(OrderTest, AVisitorWhoHoldsAllTheGoodsCanTradeEvenAnExpiredOrder) {
    // Puts Ada on view as the current player, which makes the local player the visitor.
    game()._curPlayer = std::make_shared<GamePlayer>(Record{{"gameuid", "8"}, {"name", "Ada"}});
    currentPlayer().my_order = TaskData::fromText("0;10000:5|10001:2;1:13;1");
    // One short of the 5 wanted, so the first trade must send nothing. The item added later closes
    // the gap.
    localPlayer().ownedItemVec = {{"10000", 4}, {"10001", 2}};
    showOrder();
    EXPECT_THAT(screen().texts(), IsSupersetOf({"Ada Order", "(00:00:00 Left)"}));
    tapText("trade");
    EXPECT_THAT(server.requests, IsEmpty());

    localPlayer().addItem({"10000", 1});
    showOrder();
    server.hold();
    tapText("trade");
    tapText("trade");
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::FINISH_MYORDER),
                ElementsAre(Record{{"isNpc", 0}, {"mes_id", 1}, {"f_gameuid", "8"}}));
    EXPECT_THAT(screen().texts(screen().find<OrderListRender>().get()), ElementsAre("Ada Order", getString("noorder")));
    EXPECT_EQ(itemListText(localPlayer().ownedItemVec), "10000:5|10001:2");
}

using MissionPlayTest = PlayFixture;

TEST_F(MissionPlayTest, AMissionIsComposedHandedInAndReplaced) {
    arrange([](Account& player) {
        player.exp = 90;
        player.items = {{"10000", 40}, {"10001", 40}, {"10017", 40}};
    });
    logIn();
    // Fixed random values give the same missions on each run. They are set before the board is
    // opened, since the missions are composed then.
    screen().random().script.assign(10, 0.0);
    screen().tap(screen().find<TaskButton>());
    settle();
    const auto tiles = screen().findAll<MissionRender>();
    ASSERT_THAT(tiles, SizeIs(6));
    // Held as a copy, so the comparison does not depend on the old tile once the mission is
    // replaced.
    const MissionData first = tiles[0]->data();
    screen().tap(tiles[0]);
    tapText("getReward");
    settle();
    EXPECT_EQ(localPlayer().exp, 96);
    EXPECT_NE(screen().findAll<MissionRender>().at(0)->data(), first);
    expectSameBooks();
}

TEST_F(MissionPlayTest, AnOrderIsPostedAndTheBoardButtonHasItDelivered) {
    arrange();
    logIn();
    // Read beforehand, so the check does not depend on what the account starts with. The form's
    // untouched count of 50 is what the delivery must add.
    const int held = localPlayer().getOwnedItem("10000").count;
    openPanel<AddOrderPanel>();
    screen().frames();
    screen().tap(screen().find<Picker>());
    tapText("Potato");
    tapText("confirm");
    expectSameBooks();
    screen().tap(screen().find<CommunicationButton>());
    settle();
    EXPECT_EQ(localPlayer().getOwnedItem("10000").count, held + 50);
    expectSameBooks();
}

} // namespace
} // namespace tamblewick
