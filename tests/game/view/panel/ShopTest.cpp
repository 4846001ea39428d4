/*
 * Drives the shop dialogs by touch against a scripted server, then compares the requests sent, the
 * player's balance and stock, and the panels left open. The tests on GameFixture log in with
 * chosen records, open a panel and often hold the server's answers, to see what a touch does while
 * a deal is out. OfferTest runs its tests over the OFFERS table, and PackageTest watches the list
 * of goods in stock. ShopPlayTest arranges a stored account before the login and plays through
 * whole purchases. Answers and refusals are scripted before the tap that asks for them.
 */
#include "game/model/avatar/Map.h"
#include "game/model/entity/AnimalItem.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/view/FarmScene.h"
#include "game/view/entity/AnimalEntity.h"
#include "game/view/entity/RanchEntity.h"
#include "game/view/entity/StandAnimalEntity.h"
#include "game/view/panel/mission/MissionPanel.h"
#include "game/view/panel/mission/TotalTaskPanel.h"
#include "game/view/panel/shop/BuyItemPanel.h"
#include "game/view/panel/shop/Offers.h"
#include "game/view/panel/shop/PackagePanel.h"
#include "game/view/panel/shop/SellItemPanel.h"
#include "game/view/panel/store/TreasurePanel.h"
#include "game/view/render/mission/MissionRender.h"
#include "game/view/render/tool/EditToolsRender.h"
#include "game/view/render/tool/FarmToolsRender.h"
#include "support/PlayFixture.h"

namespace tamblewick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The result is dereferenced at once, so the id must name an item that the loaded specs hold.
const ItemSpec& spec(std::string_view id) {
    return *SpecController::instance().getItemSpec(id);
}

// The least experience that reaches a level: 250 for level 5, so 249 is still level 4, and 640 for
// level 8.
int expOfLevel(int level) {
    return 10 * level * level;
}

// One shape serves twice, as an entry of the items given at login and as the expected body of a
// sale request.
Record stock(const std::string& id, int count) {
    return {{"item_id", id}, {"count", count}};
}

class ShopTest : public GameFixture {
protected:
    // Runs the frames after opening, so that the panel's parts can be found and tapped once this
    // returns.
    template <class Panel, class... Arguments>
    void open(Arguments&&... arguments) {
        openPanel<Panel>(std::forward<Arguments>(arguments)...);
        screen().frames();
    }

    std::vector<std::string> textsOf(std::string_view name) { return screen().texts(screen().findByName(name).get()); }
};

/// An offer that sends a request.
struct OfferCase {
    // Becomes the last part of the test's name through PrintTo, so it must be unique in the table
    // and hold only letters, digits and underscores.
    const char* name;
    void (*open)();
    // The id of the item spec whose coinPrice and gemPrice the offer must charge.
    const char* priceRow;
    Routes::Route route;
    // What the request carries besides the method of payment, which request() adds.
    Record fields;
    std::vector<std::string> texts;
    /// What a purchase raises by one.
    int (*counter)();
    // Whether the offer is still open under the gem store after a purchase that the player could
    // not pay for.
    bool staysBeneathStore = false;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// names from what it writes.
void PrintTo(const OfferCase& offer, std::ostream* out) {
    *out << offer.name;
}

// Each row's lambdas capture nothing, which lets them convert to the plain function pointers of
// OfferCase. The formula counter compares with "0:1" because acceptNext() sends just that text as
// the new formulas.
const OfferCase OFFERS[] = {
    {"Farm",
     [] { openPanel<ExtendFarmPanel>(); },
     "40002",
     Routes::EXTENDFARM,
     {},
     {"16×16", "18×18"},
     [] { return localPlayer().extend; }},
    {"Fields",
     [] { openPanel<ExtendFarmLandPanel>(); },
     "41001",
     Routes::EXTENDFARMLAND,
     {},
     {"6", "8"},
     [] { return localPlayer().crop_extend; }},
    {"Slot",
     [] { openPanel<ExpandFactoryPanel>(); },
     "42001",
     Routes::EXPAND_FACTORY_TILE,
     {},
     {"5", "6"},
     [] { return localPlayer().factory_expand; }},
    {"Formula",
     [] { openPanel<OpenFormulaPanel>(spec("72001")); },
     "72001",
     Routes::UNLOCK_FORMULA,
     {{"id", "72001"}},
     {"Cheese Recipe"},
     [] { return localPlayer().ownedFormulas == "0:1" ? 1 : 0; }},
    {"Animal",
     [] { openPanel<BuyAnimalPanel>(GameController::instance().currentFarm->entitiesOf<RanchEntity>().at(0)); },
     "80000",
     Routes::BUYANIMAL,
     {{"item_id", "80000"}, {"house_id", 1001}},
     {"Chicken"},
     [] { return static_cast<int>(localPlayer().animalItems.size()); },
     true},
};

class OfferTest : public ShopTest, public testing::WithParamInterface<OfferCase> {
protected:
    // The coop with data_id 1001 is there for the Animal row, which takes the first ranch on the
    // farm and expects house_id 1001 in its request. An extend of 1 is what makes the Farm row
    // offer the step from 16×16 to 18×18.
    void SetUp() override {
        const Record coop{{"data_id", 1001}, {"item_id", "90000"}, {"positionx", 2}, {"positiony", 2}};
        logIn({{"exp", expOfLevel(8)}, {"extend", 1}, {"user_ranch", List{coop}}});
    }

    void openWith(int coins, int gems) {
        localPlayer().coin = coins;
        localPlayer().gem = gems;
        GetParam().open();
        screen().frames();
    }

    // One answer serves the whole table, as it carries both a formula part and an animal part. The
    // animal's house_id has to match the coop from SetUp.
    void acceptNext() {
        server.answerNext(GetParam().route,
                          {{"formula", Record{{"other", "0:1"}}},
                           {"animal", Record{{"data_id", 1001}, {"item_id", "80000"}, {"house_id", 1001}}}});
    }

    // The method is 1 for a purchase with coins and 2 for one with gems. The fields are copied
    // first, so the shared table stays unchanged.
    static Value request(int method) {
        Record fields = GetParam().fields;
        fields.set("method", method);
        return fields;
    }

    static const ItemSpec& price() { return spec(GetParam().priceRow); }
};

// The first tap sends the request, and the two that follow must do nothing while its answer is
// held. The balance drops from the exact price to 0 when the answer comes, not at the tap, and the
// 99 gems show that the last tap was not charged.
TEST_P(OfferTest, ExactlyEnoughCoinsBuyOnceHoweverOftenTheButtonsArePressed) {
    const int before = GetParam().counter();
    openWith(price().coinPrice, 99);
    EXPECT_THAT(textsOf("box"), IsSupersetOf(GetParam().texts));
    acceptNext();
    server.hold();
    for (const char* button : {"coinButton", "coinButton", "gemButton"})
        tapNamed(button);
    EXPECT_EQ(localPlayer().coin, price().coinPrice);

    server.release();
    settle();
    EXPECT_THAT(server.sent(GetParam().route), ElementsAre(request(1)));
    EXPECT_EQ(localPlayer().coin, 0);
    EXPECT_EQ(localPlayer().gem, 99);
    EXPECT_EQ(GetParam().counter(), before + 1);
    EXPECT_FALSE(isOpen<OfferPanel>());
}

TEST_P(OfferTest, AGemPurchaseTakesEffectAfterItsDialogHasClosed) {
    const int before = GetParam().counter();
    openWith(7, price().gemPrice);
    acceptNext();
    server.hold();
    tapNamed("gemButton");
    // This touch beside the box closes the dialog while its request is still out, so the purchase
    // has to be booked without the panel.
    screen().tap(Point{5, 400});
    EXPECT_FALSE(isOpen<OfferPanel>());

    server.release();
    settle();
    EXPECT_THAT(server.sent(GetParam().route), ElementsAre(request(2)));
    EXPECT_EQ(localPlayer().coin, 7);
    EXPECT_EQ(localPlayer().gem, 0);
    EXPECT_EQ(GetParam().counter(), before + 1);
}

TEST_P(OfferTest, OneShortLeadsToTheGemStore) {
    for (const char* button : {"coinButton", "gemButton"}) {
        // Both balances are one short, so whichever button is tapped, the player cannot pay. No
        // request may go out, and the gem store opens instead.
        openWith(price().coinPrice - 1, price().gemPrice - 1);
        tapNamed(button);
        EXPECT_TRUE(isOpen<TreasurePanel>());
        EXPECT_EQ(isOpen<OfferPanel>(), GetParam().staysBeneathStore);
        screen().back();
    }
    EXPECT_THAT(server.sent(GetParam().route), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, OfferTest, testing::ValuesIn(OFFERS), testing::PrintToStringParamName());

TEST_F(ShopTest, AStepAboveThePlayersLevelSellsForGemsOnly) {
    // The experience is 249, one short of level 5, which is the level the box names as needed. The
    // coin button must send nothing, so the one request expected is the gem purchase with method
    // 2.
    logIn({{"exp", expOfLevel(5) - 1}, {"coin", 9000}, {"gem", 90}});
    open<ExtendFarmPanel>();
    EXPECT_THAT(textsOf("box"), Contains(getString("shopTip03") + "5"));
    tapNamed("coinButton");
    tapNamed("gemButton");
    EXPECT_THAT(server.sent(Routes::EXTENDFARM), ElementsAre(Value(Record{{"method", 2}})));
}

TEST_F(ShopTest, NothingIsBoughtBetweenAFailedDealAndTheNextLogin) {
    logIn();
    server.refuseNext(Routes::BUYITEM);
    open<BuyItemPanel>("20001");
    server.hold();
    tapNamed("gemButton");
    server.release();
    screen().frames();
    // The failure leads to a new login. Holding again right after the refusal has arrived keeps
    // that login unanswered, so the next purchase is tried in the gap between the two. The single
    // request counted below is the refused one.
    server.hold();
    ASSERT_TRUE(shows("systemTip02"));
    open<BuyItemPanel>("20002");
    tapNamed("gemButton");
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::BUYITEM), testing::SizeIs(1));

    open<BuyItemPanel>("20002");
    tapNamed("gemButton");
    settle();
    EXPECT_EQ(localPlayer().getOwnedItem("20002").count, 1);
}

/// Requests go one at a time, so a deal that is out when a login is answered was sent after that login, and the books
/// that it brings do not know of the deal. Here the dialog opens above the clouds, as one that opens by itself does.
TEST_F(ShopTest, ALoginFreesNoDealThatWasSentAfterIt) {
    logIn();
    server.hold();
    game().start();
    open<BuyItemPanel>("20001");
    tapNamed("gemButton");
    // Set before the release, so that the login gets its answer while the purchase queued behind
    // it stays out. Without this both would be answered, and there would be no open deal left to
    // test.
    server.holdFrom(Routes::BUYITEM);
    server.release();
    screen().frames(3);
    ASSERT_EQ(server.requests.back()["commandName"], Routes::BUYITEM) << "the login has been answered";

    open<BuyItemPanel>("20002");
    tapNamed("gemButton");
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::BUYITEM), testing::SizeIs(1));
    EXPECT_EQ(localPlayer().getOwnedItem("20001").count, 1);

    open<BuyItemPanel>("20002");
    tapNamed("gemButton");
    settle();
    EXPECT_EQ(localPlayer().getOwnedItem("20002").count, 1);
}

/// The clouds of a restart take the touches that began before them, so a button held down then does not act when it is
/// let go.
TEST_F(ShopTest, AButtonHeldDownWhenTheCloudsComeDoesNotActWhenLetGo) {
    logIn();
    open<BuyItemPanel>("20001");
    // The finger goes down on the button and stays there, since a tap would already have bought
    // the item. The login is held next, so the clouds are still up when the finger lifts.
    screen().press(screen().findByName("gemButton")->globalBounds().centre());
    server.hold();
    game().start();
    screen().release();
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::BUYITEM), testing::IsEmpty());
    EXPECT_EQ(localPlayer().getOwnedItem("20001").count, 0);
}

TEST_F(ShopTest, WhatIsNoDealNeedNotWaitForOne) {
    // Each case is run while a purchase is held: take does the other thing, and wasTaken tells
    // after the release whether it went through. Both are std::function because the lambdas
    // capture the fixture.
    struct Case {
        const char* name;
        std::function<void()> take;
        std::function<bool()> wasTaken;
    };
    const Case cases[] = {
        {"the next ranch, which is paid for when it is put down",
         [this] {
             open<BuyRanchPanel>(spec("80000"));
             tapNamed("coinButton");
         },
         [this] { return farm().movingEntity() && !isOpen<BuyRanchPanel>(); }},
        {"a mission renewed when it has run out",
         [this] {
             // A freshTime of now makes the mission one that has just run out, so its panel offers
             // the refresh.
             localPlayer().setUserMissions(
                 List{Record{{"item_id", 1}, {"need", "10000:5"}, {"reward", "1:1"}, {"freshTime", now()}}});
             open<TotalTaskPanel>();
             tap<MissionRender>();
             screen().frames();
             tapText("refresh");
         },
         [this] { return server.sent(Routes::CREAT_MISSIONS).size() == 1 && !isOpen<MissionPanel>(); }},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.name);
        logIn({{"exp", expOfLevel(8)}});
        open<BuyItemPanel>("20001");
        server.hold();
        tapNamed("gemButton");
        screen().tap(Point{5, 5});
        given.take();
        server.release();
        settle();
        EXPECT_THAT(server.sent(Routes::BUYITEM), testing::SizeIs(1));
        EXPECT_TRUE(given.wasTaken());
    }
}

TEST_F(ShopTest, AtTheLargestSizeAToastStandsInForTheDialog) {
    logIn({{"crop_extend", 500}});
    open<ExtendFarmLandPanel>();
    EXPECT_TRUE(shows("largestSize"));
    screen().advance(5100);
    EXPECT_FALSE(DialogController::instance().hasPanel());
}

TEST_F(ShopTest, EachFurtherRanchHasItsOwnPriceUntilTheLastOne) {
    logIn();
    const std::pair<const char*, const char*> prices[] = {
        {"coinButton", "150"}, {"coinButton", "900"}, {"gemButton", "10"}, {"gemButton", "10"}};
    // This ranch is of kind 90001, while each round adds one of kind 90000. The four prices thus
    // belong to none, one, two and three added ranches of that kind: 150 coins, 900 coins, then 10
    // gems twice, as the last price repeats.
    localPlayer().addRanch(std::make_shared<EntityItem>(Record{{"item_id", "90001"}}));
    for (const auto& [button, amount] : prices) {
        open<BuyRanchPanel>(spec("80000"));
        EXPECT_THAT(textsOf(button), ElementsAre(amount));
        EXPECT_FALSE(shows("or"));
        tapNamed("closeButton");
        localPlayer().addRanch(std::make_shared<EntityItem>(Record{{"item_id", "90000"}}));
    }
}

TEST_F(ShopTest, TheQuickShopChargesForTheCountThatWasSent) {
    logIn({{"coin", 6240}});
    open<BuyItemPanel>("20001");
    // The count starts at 1, so these taps make 1 + 50 + 1 = 52. At 120 coins and 1 gem apiece
    // that is 6240 coins, the whole balance, or 52 gems.
    tapText("+50");
    tapText("+");
    EXPECT_THAT(textsOf("coinButton"), ElementsAre("6240"));
    EXPECT_THAT(textsOf("gemButton"), ElementsAre("52"));

    server.hold();
    tapNamed("coinButton");
    // Changes the count while the request for 52 is out. The charge and the goods must follow the
    // request, not what the dialog shows when the answer comes.
    tapText("+50");
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::BUYITEM),
                ElementsAre(Value(Record{{"item_id", "20001"}, {"count", 52}, {"method", 1}})));
    EXPECT_EQ(localPlayer().getOwnedItem("20001").count, 52);
    EXPECT_EQ(localPlayer().coin, 0);
    EXPECT_FALSE(isOpen<BuyItemPanel>());
}

// 43000 coins times 100000 pieces is 4300000000, which does not fit in 32 bits. Cut to 32 bits it
// would read 5032704, a price nearly a thousand times too low.
TEST(Prices, ALargeOrderNeverLooksCheap) {
    ItemSpec item;
    item.coinPrice = 43000;
    const Price price = quickShopPrice(item, MOST_BOUGHT);
    EXPECT_EQ(price.coins, 4'300'000'000);
    EXPECT_EQ(price.gems, std::nullopt);
}

class PackageTest : public ShopTest {
protected:
    /// Shows the page with room for two tiles at a time.
    void openPage(const List& items) {
        // Starting from no coins makes the balance after a sale equal to what the sale brought in.
        logIn({{"coin", 0}, {"items", items}});
        page = openPanel<PackagePanel>();
        Ui(page).size(240, 150);
        screen().frames();
    }

    // Reads the page alone, so the texts of a dialog above it do not count. openPage() has to come
    // first, as it sets page.
    std::vector<std::string> tiles() { return screen().texts(page.get()); }

    std::shared_ptr<PackagePanel> page;
};

TEST_F(PackageTest, ListsOnlyKnownItemsInStock) {
    // The entry with a count of 0 and the ids 29999 and 30000 must be left out. The rest keep the
    // order of the stock, so 10002 stands before 10000.
    openPage({stock("10001", 0), stock("29999", 4), stock("30000", 4), stock("10002", 3), stock("10000", 1)});
    EXPECT_THAT(tiles(), ElementsAre("Wheat", "×3", "Potato", "×1"));
    localPlayer().deleteItem({"10002", 3});
    localPlayer().deleteItem({"10000", 1});
    screen().frames();
    EXPECT_THAT(tiles(), ElementsAre(getString("emptyPackage")));
}

TEST_F(PackageTest, ASaleKeepsThePageAndOutlivesItsDialog) {
    openPage({stock("10000", 1), stock("10001", 1), stock("20001", 7), stock("10002", 1)});
    // Scrolls from the first two tiles to the last two, 20001 and Wheat. That the same two are
    // listed at the end shows that the sale did not throw the page back to its top.
    screen().drag({100, 120}, {100, 5});
    screen().advance(500);
    screen().tap(screen().findByText("×7"));
    tapNamed("closeButton");
    screen().tap(screen().findByText("×7"));
    // The dialog proposes half the stock rounded up, so 4 of 7, and at 12 coins apiece that pays
    // 48.
    EXPECT_THAT(textsOf("box"), IsSupersetOf({"4", "×48"}));

    server.hold();
    // The first tap sends the sale of 4. Neither the higher count nor the second tap may alter it
    // or add another, and closing the dialog must not lose the 48 coins.
    tapText("sell");
    tapText("+");
    tapText("sell");
    tapNamed("closeButton");
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::SELLITEM), ElementsAre(Value(stock("20001", 4))));
    EXPECT_EQ(localPlayer().coin, 48);
    EXPECT_THAT(tiles(), ElementsAre(spec("20001").cname(), "×3", "Wheat", "×1"));
}

class ShopPlayTest : public PlayFixture {
protected:
    // The account is changed before the login, which hands it to the game. Decorations and fields
    // are cleared so that nothing stands in the way of a new ranch.
    void SetUp() override {
        arrange([](Account& farmer) {
            farmer.exp = expOfLevel(12);
            farmer.coin = 5000;
            farmer.gem = 100;
            farmer.decorations.clear();
            farmer.fields.clear();
        });
        logIn();
    }

    void pay(std::string_view button) {
        screen().tap(screen().findByName(button));
        settle();
    }

    /// Brings a scene point into view, and gives its place on the screen.
    static Point lookAt(Point scenePoint) {
        // The farm has to be moved first, because the place on the screen depends on where the
        // farm then lies.
        game().currentFarm->foucesOn(scenePoint);
        return game().currentFarm->localToGlobal(scenePoint);
    }

    // Buys from the animal stand, then drags the new ranch to the grid cell. It first appears in
    // the middle of a span of 14 cells, so one 4 cells long would start at 5. The target is looked
    // up after paying, as lookAt() moves the farm, and the drag starts 80 to its right so that it
    // really travels.
    void buyRanchAt(Point grid) {
        screen().tap(lookAt(screen().find<StandAnimalEntity>()->pictureBounds().centre()));
        pay("coinButton");
        const auto ranch = game().currentFarm->movingEntity();
        ASSERT_TRUE(ranch);
        EXPECT_EQ(ranch->item->positionx, (14 - ranch->length_x()) / 2);
        const Point target = lookAt(Map::instance().iosToScene(grid.x, grid.y));
        screen().drag(target + Point{80, 0}, target);
        settle();
    }
};

TEST_F(ShopPlayTest, ExtensionsPurchasesAndSalesKeepTheBooks) {
    const Size before = game().currentFarm->size();
    screen().tap(screen().find<EditToolsRender>());
    screen().tap(screen().findByTexture("extendIcon"));
    pay("coinButton");
    EXPECT_GT(game().currentFarm->size().width, before.width);

    screen().advance(3000);
    openPanel<ExtendFarmLandPanel>();
    screen().frames();
    pay("gemButton");
    // A new field still has to be laid, so the purchase leaves this tool in the player's hand. The
    // spelling is the one the game uses.
    EXPECT_EQ(game().selectTool, "addFeild");

    for (const char* button : {"coinButton", "gemButton"}) {
        openPanel<BuyItemPanel>("20002");
        screen().frames();
        tapText("+");
        pay(button);
    }
    openPanel<SellItemPanel>("20002");
    screen().frames();
    tapText("sell");
    expectSameBooks();
    EXPECT_THAT(server.sent(Routes::SELLITEM), testing::SizeIs(1));
}

// The helper accepts three times but makes two deals. The first accept goes out, the second falls
// on a reopened dialog while that answer is held and must do nothing, and the third comes after
// the answer and deals on the new terms.
TEST_F(ShopPlayTest, ADialogOpenedAgainBeforeTheAnswerWaitsForItsNewTerms) {
    const auto dealTwice = [this](const Callback& open, const Callback& accept) {
        server.hold();
        for (int time = 0; time < 2; ++time) {
            screen().tap(Point{5, 400});
            open();
            screen().frames();
            accept();
        }
        server.release();
        settle();
        screen().frames();
        accept();
        settle();
    };
    openPanel<BuyItemPanel>("20002");
    screen().frames();
    tapText("+");
    tapText("+");
    pay("coinButton");
    const int held = localPlayer().getOwnedItem("20002").count;

    dealTwice([] { openPanel<SellItemPanel>("20002"); }, [this] { tapText("sell"); });
    // A sale of half rounded up leaves half rounded down. From 3 held, the first deal sells 2 and
    // leaves 1, and the second sells 1 and leaves 0, which is 3 / 2 / 2.
    EXPECT_EQ(localPlayer().getOwnedItem("20002").count, held / 2 / 2);
    dealTwice([] { openPanel<ExtendFarmLandPanel>(); }, [this] { screen().tap(screen().findByName("coinButton")); });
    EXPECT_EQ(localPlayer().crop_extend, 2);
    expectSameBooks();
}

TEST_F(ShopPlayTest, ABoughtAnimalMovesIntoItsNewRanch) {
    buyRanchAt({4, 4});
    const auto coop = screen().find<RanchEntity>();
    // A touch on a ranch offers a further animal only while none is hungry.
    coop->animals.at(0)->animalItem().feed();
    // Aims 30 above the ranch's position to touch its picture. The farm tool that this brings up
    // opens the offer for a further animal, which joins the one that came with the ranch.
    screen().tap(lookAt(coop->position() - Point{0, 30}));
    screen().advance(1000);
    screen().tap(screen().find<FarmToolsRender>());
    pay("coinButton");
    EXPECT_THAT(coop->animals, testing::SizeIs(2));
    coop->animals.at(0)->animalItem().harvest();
    expectSameBooks();
}

} // namespace
} // namespace tamblewick
