/*
 * Tests the factory panel, where formulas turn materials into goods in a queue of timed slots. The
 * queue is a string of formula ids joined by colons, with a count of finished entries and the time
 * at which the current one began. The panel sends requests to add, harvest, unlock or expand, and
 * the answer replaces the queue. Many tests hold the server so that a second tap falls while the
 * first request is out. Materials leave the stock only with an accepted answer, but they are
 * claimed from the moment of the tap.
 */
#include "game/controller/UpdateController.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/view/TweenEffectLayer.h"
#include "game/view/entity/HouseEntity.h"
#include "game/view/loading/CloudLoadingScreen.h"
#include "game/view/panel/factory/FactoryPanel.h"
#include "game/view/panel/reward/LevelUpPanel.h"
#include "game/view/panel/shop/Offers.h"
#include "game/view/render/factory/FormulaRender.h"
#include "game/view/render/factory/WorkingRender.h"
#include "support/PlayFixture.h"

#include <climits>

namespace tamblewick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

// The formulas that the tests use, and what they take.
constexpr const char* CHICKEN_FEED = "70001"; // 2 rice, 2 potatoes, 60 seconds
constexpr const char* POTATO_PACK = "71000";  // 5 potatoes, 30 seconds
constexpr const char* RADISH_PACK = "71001";  // 5 radishes, 120 seconds
constexpr const char* CHEESE = "72001";       // special: 4 milk
constexpr const char* POTATO = "10000";
constexpr const char* RADISH = "10001";
constexpr const char* RICE = "10017";

// The helpers read the panel through what is drawn, so a test sees the slots and tiles that are in
// view and not the whole queue or list of formulas.
class FactoryTest : public GameFixture {
protected:
    // The first finished entries of the queue count as done, and secondsAgo tells how long the
    // entry after them has been running.
    Record factory(const std::string& formulas, int finished = 0, int secondsAgo = 0) {
        return {{"formulas", formulas}, {"workTimeIndex", finished}, {"workTime", now() - secondsAgo}, {"other", "0"}};
    }

    void SetUp() override { logIn({{"exp", 1000}, {"coin", 1000}}); }

    // The state goes into the local player before the panel opens, so no server answer is needed
    // to set up a queue. The given items replace the whole stock.
    void openFactory(const Record& state, const std::vector<OwnedItem>& items = {}) {
        localPlayer().setUserFactory(state);
        localPlayer().ownedItemVec = items;
        show();
    }

    // With an item id, the panel is asked for the formulas that matter for that item; without one
    // it opens in the ordinary way.
    void show(const std::string& item = "") {
        DialogController::instance().showFacPanel(item);
        screen().frames();
    }

    /// Each slot in view: "free", "waiting", "done" or its countdown.
    std::vector<std::string> slots() {
        std::vector<std::string> states;
        for (const auto& slot : screen().findAll<WorkingRender>()) {
            const auto texts = screen().texts(slot.get());
            const bool isDone = screen().findByTexture("okIcon", slot.get()) != nullptr;
            // A countdown is recognised as a second text in the slot, so it has to be looked for
            // first. A slot with a formula but neither countdown nor tick is waiting for its turn.
            states.push_back(texts.size() > 1                 ? texts.back()
                             : isDone                         ? "done"
                             : slot->data().formulaId.empty() ? "free"
                                                              : "waiting");
        }
        return states;
    }

    std::vector<std::string> formulas() {
        std::vector<std::string> ids;
        for (const auto& shown : screen().findAll<FormulaRender>())
            ids.push_back(shown->data()->item_id);
        return ids;
    }

    // The pointer is not owned and is meant for use at once, as the tiles change with the tab and
    // the answers. A formula out of view throws, which fails the test instead of tapping
    // elsewhere.
    DisplayObject* tile(std::string_view id) {
        for (const auto& shown : screen().findAll<FormulaRender>())
            if (shown->data()->item_id == id)
                return shown.get();
        throw std::runtime_error("that formula is not in view");
    }

    void pressTile(std::string_view id) { screen().tap(screen().find<Button>(tile(id))); }
    bool canHarvest() { return screen().findByName<Button>("harvestButton")->isEnabled(); }
};

TEST_F(FactoryTest, EachEntryStartsWhenTheOneBeforeItEnds) {
    // Two entries are finished and 71000 has run for 10 of its 30 seconds, which leaves 20. The
    // place between the two colons stays free, and what comes after it is not drawn.
    openFactory(factory("70001:70001:71000:71001::79999:70001", 2, 10));
    EXPECT_THAT(slots(), ElementsAre("done", "done", "00:00:20", "waiting", "free"));
    EXPECT_TRUE(canHarvest());
    screen().skip(20'000);
    // 71001 begins when 71000 ends, so it shows its full 120 seconds at that moment.
    EXPECT_THAT(slots(), ElementsAre("done", "done", "done", "00:02:00", "free"));
}

TEST_F(FactoryTest, AHarvestMadeBeneathTheFactoryIsReportedBeforeItsCropsAreUsed) {
    openFactory(factory(""), {{RICE, 2}, {POTATO, 2}});
    // A field harvest is waiting in the batch when the formula is added. The batch has to arrive
    // first, or the server would not yet know of the crops that the formula uses.
    UpdateController::instance().pushActionData({"7", Configrations::HARVEST, {{"data_id", 1}}});
    pressTile(CHICKEN_FEED);
    settle();
    EXPECT_THAT(server.routes(), ElementsAre(Routes::UPDATEFAME, Routes::ADD_FORMULA));
}

TEST_F(FactoryTest, TheHarvestButtonWakesWithTheFirstEntryEvenOnAnotherPage) {
    Record state = factory(POTATO_PACK);
    state.set("expand", 7);
    openFactory(state);
    // The place is taken before the drag, because afterwards the first slot is out of view.
    const Point slot = screen().find<WorkingRender>()->globalBounds().origin();
    screen().drag(slot + Point{50, 50}, {20, slot.y + 50});
    // The potato pack takes 30 seconds. At 28 the button still sleeps, and 2 more wake it although
    // the page in view shows nothing but free slots.
    screen().skip(28'000);
    screen().frames();
    EXPECT_THAT(slots(), testing::Each("free"));
    EXPECT_FALSE(canHarvest());
    screen().skip(2'000);
    EXPECT_TRUE(canHarvest());
}

TEST_F(FactoryTest, AHarvestIsSentOnceAndCreditsEvenUnknownGoods) {
    openFactory(factory("70001:71001", 1));
    const List goods{Record{{"id", "21000"}, {"count", 3}}, Record{{"id", "29999"}, {"count", 2}}};
    server.answerNext(Routes::HARVEST_FORMULA, {{"formula", factory(RADISH_PACK)}, {"exp", 4}, {"addItems", goods}});
    // With the answer held back, the second tap falls while the first harvest is out and must not
    // send another.
    server.hold();
    tapText("harvest");
    tapText("harvest");
    server.release();
    settle();

    EXPECT_THAT(server.sent(Routes::HARVEST_FORMULA), SizeIs(1));
    // 29999 is credited from the answer just like 21000, although it is not a known good.
    EXPECT_THAT(localPlayer().ownedItemVec, ElementsAre(OwnedItem{"21000", 3}, OwnedItem{"29999", 2}));
    EXPECT_EQ(localPlayer().exp, 1004);
    // The answer's queue replaces the old one, so the radish pack moves to the first slot with its
    // full 120 seconds.
    EXPECT_THAT(slots(), ElementsAre("00:02:00", "free", "free", "free", "free"));
    EXPECT_FALSE(canHarvest());
    EXPECT_THAT(game().effectLayer->children(), SizeIs(3 + 4));
}

TEST_F(FactoryTest, AbsurdCountsFromTheServerDrawOnlySoMuch) {
    openFactory(factory(CHICKEN_FEED, 1));
    // Drawing one effect for each of these goods would mean 500 million of them, but the layer
    // stops at 200.
    const List goods(500, Record{{"id", "21000"}, {"count", 1'000'000}});
    server.answerNext(Routes::HARVEST_FORMULA,
                      {{"formula", Record{{"expand", INT_MAX}}}, {"exp", 1'000'000'000}, {"addItems", goods}});
    tapText("harvest");
    settle();
    EXPECT_THAT(game().effectLayer->children(), SizeIs(200));
    // The level-up dialog has taken the factory's place.
    EXPECT_FALSE(isOpen<FactoryPanel>());
    show();
    // The expansion in the answer is the largest int, and the panel must still open and draw its
    // slots.
    EXPECT_THAT(slots(), testing::Each("free"));
}

TEST_F(FactoryTest, NothingStaysBusyOrClaimedAfterFailedRequests) {
    // Five potatoes are exactly one batch. A claim left over from the first refusal would leave
    // nothing for the second attempt.
    logIn({{"user_factory", factory(CHICKEN_FEED, 1)}, {"items", List{Record{{"item_id", POTATO}, {"count", 5}}}}});
    for (int attempt = 0; attempt < 2; ++attempt) {
        server.refuseNext(Routes::HARVEST_FORMULA);
        server.refuseNext(Routes::ADD_FORMULA);
        show("25000");
        server.hold();
        tapText("harvest");
        pressTile(POTATO_PACK);
        server.release();
        settle();
        screen().advance(5000);
    }
    // Both attempts sent both requests, so neither the harvest button nor the claimed potatoes
    // stayed locked.
    EXPECT_THAT(server.sent(Routes::HARVEST_FORMULA), SizeIs(2));
    EXPECT_THAT(server.sent(Routes::ADD_FORMULA), SizeIs(2));
}

/// An add spends materials on the terms that its tile showed. When its answer is lost, the server may have taken them,
/// so the add waits for the books that a login brings, even once the game has offered to quit; a refusal took nothing.
TEST_F(FactoryTest, AnAddWhoseAnswerIsLostWaitsForALogin) {
    for (const bool isLost : {true, false}) {
        SCOPED_TRACE(isLost ? "lost" : "refused");
        // Ten potatoes cover two batches. A second add that does not go out is therefore held up
        // by the lost answer and not by a shortage.
        logIn({{"user_factory", factory("")}, {"items", List{Record{{"item_id", POTATO}, {"count", 10}}}}});
        refuseLogins(2);
        show();
        tapText("enough");
        if (isLost)
            server.dropNext(Routes::ADD_FORMULA);
        else
            server.refuseNext(Routes::ADD_FORMULA);
        pressTile(POTATO_PACK);
        settle();
        ASSERT_TRUE(shows("systemTip01"));
        // The back key puts the offer to quit aside, so the game goes on without a login having
        // succeeded.
        screen().back();
        show();
        tapText("enough");
        pressTile(POTATO_PACK);
        settle();
        // After a refusal the second press sends again, which makes two. After a lost answer it
        // sends nothing and the count stays at one.
        EXPECT_THAT(server.sent(Routes::ADD_FORMULA), SizeIs(isLost ? 1 : 2));

        // This brings a login that succeeds, and with it fresh books, so one more add goes out in
        // both rounds.
        game().visitFriend();
        arrive();
        show();
        tapText("enough");
        pressTile(POTATO_PACK);
        settle();
        EXPECT_THAT(server.sent(Routes::ADD_FORMULA), SizeIs(isLost ? 2 : 3));
    }
}

/// A dialog that shows itself in place of the others, as a level-up does, leaves the clouds of a restart's login that
/// is out, and stands above them.
TEST_F(FactoryTest, ALevelUpWhileARestartsLoginIsOutLeavesItsClouds) {
    logIn({{"user_factory", factory(CHICKEN_FEED, 1)}, {"items", List{Record{{"item_id", POTATO}, {"count", 5}}}}});
    show("25000");
    server.hold();
    server.refuseNext(Routes::ADD_FORMULA);
    pressTile(POTATO_PACK);
    server.answerNext(Routes::HARVEST_FORMULA, {{"exp", 500}, {"formula", factory("")}});
    tapText("harvest");
    // Answers before the login are let through, while the login's own is kept back. That leaves
    // the clouds on screen when the level-up arrives.
    server.holdFrom(Routes::LOGIN);
    server.release();
    screen().frames(5);
    // The refused add must already have led to a login here, or the check on the clouds would
    // prove nothing.
    ASSERT_EQ(server.requests.back()["commandName"], Routes::LOGIN);

    EXPECT_FALSE(isOpen<FactoryPanel>());
    EXPECT_TRUE(screen().isDrawnAbove(screen().find<LevelUpPanel>(), screen().find<CloudLoadingScreen>()));
    server.release();
    arrive();
    EXPECT_FALSE(isOpen<CloudLoadingScreen>());
}

TEST_F(FactoryTest, AnAddTakesOneBatchWhenTheServerAcceptsIt) {
    openFactory(factory(""), {{RICE, 5}, {POTATO, 9}});
    // A batch takes 2 rice and 2 potatoes. Five rice allow two batches and nine potatoes four, so
    // the tile says 2.
    EXPECT_THAT(screen().texts(tile(CHICKEN_FEED)), IsSupersetOf({"(2)", "60s", "×3"}));
    server.answerNext(Routes::ADD_FORMULA, {{"formula", factory(CHICKEN_FEED)}});
    server.hold();
    pressTile(CHICKEN_FEED);
    pressTile(CHICKEN_FEED);
    // The stock is untouched while the answer is out, even after two presses.
    EXPECT_EQ(localPlayer().getOwnedItem(RICE).count, 5);

    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::ADD_FORMULA), ElementsAre(Value(Record{{"id", CHICKEN_FEED}})));
    // One batch was taken: 5 - 2 = 3 rice and 9 - 2 = 7 potatoes. Three rice are enough for one
    // more, so the tile then says 1.
    EXPECT_THAT(localPlayer().ownedItemVec, ElementsAre(OwnedItem{RICE, 3}, OwnedItem{POTATO, 7}));
    EXPECT_THAT(screen().texts(tile(CHICKEN_FEED)), Contains("(1)"));
    EXPECT_EQ(slots().at(0), "00:01:00");
}

TEST_F(FactoryTest, TwoTilesCannotSpendTheSameMaterials) {
    openFactory(factory(""), {{RICE, 2}, {POTATO, 6}});
    tapText("enough");
    ASSERT_THAT(formulas(), ElementsAre(CHICKEN_FEED, POTATO_PACK));
    server.hold();
    pressTile(CHICKEN_FEED);
    pressTile(POTATO_PACK);
    // The feed has claimed 2 of the 6 potatoes. The 4 that are left are fewer than the 5 of a
    // potato pack, so its tile drops to 0 and its button is disabled.
    EXPECT_THAT(screen().texts(tile(POTATO_PACK)), Contains("(0)"));
    EXPECT_FALSE(screen().find<Button>(tile(POTATO_PACK))->isEnabled());

    // The tiles show other formulas by the time of the answer.
    tapText("special");
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::ADD_FORMULA), SizeIs(1));
    // The materials are taken for the formula that was pressed, whatever the tiles show by now.
    // Used-up rice stays in the list with a count of 0.
    EXPECT_THAT(localPlayer().ownedItemVec, ElementsAre(OwnedItem{RICE, 0}, OwnedItem{POTATO, 4}));
}

TEST_F(FactoryTest, AnUnansweredAddKeepsItsSlotWhenAnEarlierAnswerReplacesTheQueue) {
    // Three finished entries and the two adds below fill the five slots. Finished goods keep their
    // slots until they are harvested.
    openFactory(factory("70001:70001:70001", 3), {{POTATO, 50}, {RADISH, 50}});
    tapText("enough");
    server.answerNext(Routes::ADD_FORMULA, {{"formula", factory("70001:70001:70001:71000", 3)}});
    server.hold();
    pressTile(POTATO_PACK);
    pressTile(RADISH_PACK);
    server.release();
    screen().frames();
    // Holding again at once keeps the second answer out, while the assertion below makes sure that
    // the first has arrived.
    server.hold();
    ASSERT_EQ(localPlayer().formulas, "70001:70001:70001:71000");

    // The new queue has four entries and the radish pack is still unanswered, which makes five.
    // Counting the queue alone would let a sixth entry through.
    pressTile(POTATO_PACK);
    EXPECT_TRUE(shows("warningFacFull"));
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::ADD_FORMULA), SizeIs(2));
}

TEST_F(FactoryTest, ASpecialFormulaIsOwnedOnceTheAnswerListsIt) {
    openFactory(factory(""));
    tapText("special");
    // One special formula is owned from the start, so its tile offers to make it at once.
    EXPECT_THAT(screen().texts(tile("72000")), Contains(getString("creat")));
    pressTile(CHEESE);
    // Closing the dialog without buying must leave the tile able to open it again.
    screen().tap(screen().findByName("closeButton"));
    pressTile(CHEESE);

    server.answerNext(Routes::UNLOCK_FORMULA, {{"formula", Record{{"other", "0:1"}}}});
    server.hold();
    screen().tap(screen().findByName("coinButton"));
    screen().tap(screen().findByName("closeButton"));
    // A request to unlock is out, but the tile changes only when the answer lists the formula as
    // owned. The dialog has been closed by then.
    EXPECT_THAT(screen().texts(tile(CHEESE)), Contains(getString("unlock")));
    server.release();
    settle();
    EXPECT_THAT(screen().texts(tile(CHEESE)), Contains(getString("creat")));
}

TEST_F(FactoryTest, AnUnlockReachesTheTileAndTheDialogThatReplacedItsOwn) {
    openFactory(factory(""));
    tapText("special");
    pressTile(CHEESE);
    server.answerNext(Routes::UNLOCK_FORMULA, {{"formula", Record{{"other", "0:1"}}}});
    server.hold();
    screen().tap(screen().findByName("coinButton"));
    screen().back();
    show();
    // This opens a second dialog for the same formula while the first one's purchase is out. Its
    // coin button sends nothing, and the answer to the first request closes it.
    pressTile(CHEESE);
    screen().tap(screen().findByName("coinButton"));
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::UNLOCK_FORMULA), SizeIs(1));
    EXPECT_FALSE(isOpen<OpenFormulaPanel>());
    EXPECT_THAT(screen().texts(tile(CHEESE)), Contains(getString("creat")));
}

TEST_F(FactoryTest, FormulasAskedForGatherUntilTheCloseButton) {
    openFactory(factory(""));
    show("21000");
    // The back key leaves the list of wanted items alone. The plain opening that follows shows
    // more formulas, yet 21000 is still remembered.
    screen().back();
    show();
    EXPECT_THAT(formulas(), SizeIs(testing::Gt(2)));
    show("25001");
    show("25001");
    // The formula for 21000 comes from the earlier request, and asking twice for 25001 adds its
    // formula once. The close button then empties the list, so 25000 stands alone.
    EXPECT_THAT(formulas(), ElementsAre(CHICKEN_FEED, RADISH_PACK));
    screen().tap(screen().findByName("closeButton"));
    show("25000");
    EXPECT_THAT(formulas(), ElementsAre(POTATO_PACK));
}

TEST_F(FactoryTest, OnlyAShortMaterialThatAFormulaMakesLeadsToThatFormula) {
    localPlayer().addItem({POTATO, 1});
    // These formulas replace the game's own. The feed lacks one potato, which no formula makes,
    // and one 25000, which 71000 makes. It needs none of 25001, so that one is not short although
    // a formula makes it.
    SpecController::instance().initXml(R"(<database><Group id="Formula">
        <Formula item_id="70001" material="10000:2|25000:1|25001:0" product="21000:1"/>
        <Formula item_id="71000" material="10001:0" product="25000:1"/>
        <Formula item_id="71001" material="10000:5" product="25001:1"/>
    </Group></database>)");
    show();
    // One button belongs to the material 25000 and the other to the tile itself.
    EXPECT_THAT(screen().findAll<Button>(tile(CHICKEN_FEED)), SizeIs(2));
    EXPECT_EQ(screen().findByText("×2", tile(CHICKEN_FEED))->format().colour, Colours::RED);
    EXPECT_EQ(screen().findByText("×0", tile(CHICKEN_FEED))->format().colour, Colours::BLACK);
    screen().tap(screen().findAll<Button>(tile(CHICKEN_FEED)).front());
    EXPECT_THAT(formulas(), ElementsAre(POTATO_PACK));
    // This formula asks for 0 radishes, so it can be made with none in stock.
    pressTile(POTATO_PACK);
    EXPECT_THAT(server.sent(Routes::ADD_FORMULA), SizeIs(1));
}

TEST_F(FactoryTest, ThePlusGoesWithTheLastSlot) {
    openFactory(factory(""));
    const int most = Configrations::instance().getFacTotalTile();
    // This leaves exactly one slot to buy, so a single purchase reaches the limit and the plus
    // disappears.
    localPlayer().factory_expand = most - Configrations::Factory_Tile - 1;
    localPlayer().gem = 1000;
    screen().tap(screen().findByName("expandButton"));
    screen().tap(screen().findByName("gemButton"));
    settle();
    EXPECT_THAT(screen().texts(screen().find<FactoryPanel>().get()), Contains(std::to_string(most)));
    EXPECT_EQ(screen().findByName("expandButton"), nullptr);
}

using FactoryPlayTest = PlayFixture;

// Plays against a server that keeps its own account, from buying a slot to the harvest, and
// finally compares both sides.
TEST_F(FactoryPlayTest, ASlotAnUnlockAndARunKeepTheBooks) {
    arrange([](Account& farmer) {
        farmer.exp = 1000;
        farmer.coin = 650;
        // Two batches of cheese use 4 milk each, so 1 of the 9 is left.
        farmer.items = {{"22001", 9}};
        farmer.factory = {};
    });
    logIn();
    screen().tap(screen().find<HouseEntity>()->surface->globalBounds().centre() + Point{0, 20});
    // The slot and the formula are both bought in a dialog that opens from the given object.
    // Together they use up the 650 coins.
    const auto buyFrom = [this](const std::shared_ptr<DisplayObject>& opener) {
        screen().tap(opener);
        screen().tap(screen().findByName("coinButton"));
        settle();
    };
    buyFrom(screen().findByName("expandButton"));
    tapText("enough");
    buyFrom(screen().findByText(getString("unlock")));
    for (int batch = 0; batch < 2; ++batch) {
        tapText("creat");
        settle();
    }

    // Twenty minutes finish the first batch but not the second, so one piece of goods is credited
    // and one cheese stays in the queue.
    screen().skip(1'200'000);
    tapText("harvest");
    settle();
    EXPECT_THAT(localPlayer().ownedItemVec, ElementsAre(OwnedItem{"22001", 1}, OwnedItem{"26001", 1}));
    EXPECT_EQ(localPlayer().formulas, CHEESE);
    EXPECT_EQ(localPlayer().coin, 0);
    expectSameBooks();
}

} // namespace
} // namespace tamblewick
