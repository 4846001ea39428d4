/*
 * Follows ranches and their animals from purchase to feeding, collecting and moving. A tap on a
 * ranch picks its own tool from the state of the animals, so the tests read the selected tool as
 * well as the stock and the icons. A new ranch stands on the farm before the server has answered,
 * and the last two tests hold the answer back to look at that time between. Coins change only with
 * the answer there, and a farm load in the meantime must not double the ranch.
 */
#include "game/view/FarmFixture.h"
#include "game/view/entity/AnimalEntity.h"
#include "game/view/entity/StandAnimalEntity.h"
#include "game/view/panel/factory/FactoryPanel.h"
#include "game/view/panel/shop/Offers.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(Farm, ATapOnARanchCollectsOrElseFeedsOrElseTellsTheTime) {
    // Chicken 1001 has never been fed and is hungry, while 1002 was fed long ago and has its eggs
    // ready. There is feed for one bird.
    logIn({{"exp", 100},
           {"items", stock(CHICKEN_FEED, 1)},
           {"user_ranch", List{object(1001, COOP, 4, 4)}},
           {"user_animal", List{chicken(1001, 1001, 0), chicken(1002, 1001, LONG_AGO)}}});
    EXPECT_TRUE(farmShows("AngryIcon") && farmShows("EggIcon"));
    // Collecting goes before feeding: the feed stays at 1 although a hungry chicken stands in the
    // same coop.
    screen().tap(at(5, 5));
    EXPECT_EQ(game().selectTool, "harvestanimal");
    EXPECT_EQ(countOf(EGG), 2);
    EXPECT_EQ(countOf(CHICKEN_FEED), 1);
    EXPECT_EQ(localPlayer().getActionItem("35000").count, 1);
    EXPECT_FALSE(farmShows("EggIcon"));

    // Both chickens are hungry by now. The first tap uses the one feed, and the second finds none
    // and opens the factory.
    screen().tap(at(4, 7));
    EXPECT_EQ(game().selectTool, "feedanimal");
    screen().tap(at(4, 7));
    EXPECT_TRUE(isOpen<FactoryPanel>());
    DialogController::instance().destroy();

    localPlayer().addItem({CHICKEN_FEED, 1});
    screen().tap(at(4, 7));
    // The tap before this one fed the last hungry chicken, so there is nothing to collect or feed
    // and the time left is shown.
    screen().tap(at(4, 7));
    EXPECT_FALSE(farmShows("AngryIcon"));
    EXPECT_TRUE(shows("info"));
    // The clock may pass a second between the feeding and the check, so both readings are
    // accepted.
    EXPECT_THAT(screen().texts(&farm()), ElementsAre(testing::ContainsRegex("20:00|19:59")));
    flush();
    EXPECT_THAT(screen().texts(&farm()), IsEmpty());
    EXPECT_THAT(batches(), ElementsAre("8: 1002", "9: 1001", "9: 1002"));

    screen().skip(20 * 60 * 1000);
    EXPECT_TRUE(farmShows("EggIcon"));
}

TEST_F(Farm, AMovedRanchTakesItsAnimalsAlongToASlotEach) {
    logIn({{"user_ranch", List{object(1001, COOP, 0, 0)}},
           {"user_animal", List{chicken(1, 1001, 0), chicken(2, 1001, 0), chicken(3, 1001, 0), chicken(4, 1001, 0)}}});
    game().selectTool = "move";
    screen().press(at(0, 0));
    screen().moveTo(at(8, 8));
    // While the coop is carried, its animals and their icons are off the farm.
    EXPECT_FALSE(isOpen<AnimalEntity>() || farmShows("AngryIcon"));
    screen().release();
    std::vector<Point> places;
    for (const auto& animal : screen().findAll<AnimalEntity>())
        places.push_back(animal->position());
    // The coop now stands at (8, 8) and its four slots lie two or three tiles further in each
    // direction, from (10, 10) to (11, 11). The order of the animals over the slots is left open.
    const Map& map = Map::intance();
    EXPECT_THAT(places, testing::UnorderedElementsAre(map.iosToScene(10, 10), map.iosToScene(10, 11),
                                                      map.iosToScene(11, 10), map.iosToScene(11, 11)));
    EXPECT_TRUE(farmShows("AngryIcon"));
}

TEST_F(Farm, TheAnimalOutsideOffersTheLowestRanchNotYetOwned) {
    // The coop is already owned, so the offer is the cow. At 360 experience a tap names the level
    // that is needed, and at 490 the same tap opens the purchase.
    logIn({{"exp", 360}, {"user_ranch", List{object(1001, COOP, 0, 0)}}});
    EXPECT_EQ(screen().find<StandAnimalEntity>()->item->name(), "Cow");
    const Point cow = screen().find<StandAnimalEntity>()->globalBounds().centre();
    screen().tap(cow);
    EXPECT_THAT(screen().texts(&farm()), ElementsAre(getString("warnTip01") + "7"));
    localPlayer().exp = 490;
    screen().tap(cow);
    EXPECT_TRUE(isOpen<BuyRanchPanel>());
}

TEST_F(Farm, ANewRanchStandsAtOnceAndWaitsForTheServerBeforeItMovesOrGrows) {
    logIn();
    holdNewCoop();
    // A coop that is still being held can be dropped without leaving a ranch behind.
    farm().removeMoveEntity();
    EXPECT_FALSE(isOpen<RanchEntity>());

    server.hold();
    server.answerNext(Routes::CREATRANCH, {{"change", Record{{"type", "coin"}, {"number", -150}}}});
    holdNewCoop();
    screen().drag(at(0, 0), at(5, 6));
    ASSERT_THAT(farm().entitiesOf<RanchEntity>(), SizeIs(1));
    const auto coop = farm().entitiesOf<RanchEntity>().front();
    game().selectTool = "move";
    screen().press(at(6, 7));
    // Until the answer comes, the coop can neither be picked up nor take another animal, though
    // its hungry chicken is already drawn.
    EXPECT_FALSE(farm().movingEntity() || coop->canGetMore());
    screen().release();
    EXPECT_TRUE(farmShows("AngryIcon") && isOpen<StandAnimalEntity>());
    EXPECT_EQ(localPlayer().coin, 1000);

    server.release();
    settle();
    // One request creates the coop and its first animal together, and house_id ties the animal to
    // the ranch id 1002. The answer's -150 then takes the coins from 1000 to 850.
    EXPECT_THAT(server.sent(Routes::CREATRANCH), ElementsAre(*parseJson(R"({
        "ranch": {"data_id": 1002, "item_id": "90000", "positionx": 5, "positiony": 6},
        "animal": {"data_id": 1001, "item_id": "80000", "house_id": 1002}})")));
    EXPECT_EQ(localPlayer().coin, 850);
    EXPECT_TRUE(coop->canGetMore() && !isOpen<StandAnimalEntity>());
}

TEST_F(Farm, ANewRanchIsThereOnceAfterAFarmLoadThatOvertookItsAnswer) {
    for (const bool byLogin : {false, true}) {
        logIn();
        if (byLogin) {
            // The farm takes no touches while a login is out, unless the game has offered to quit and the back key
            // has put the offer and the clouds aside.
            refuseLogins(3);
            server.hold();
            game().visitFriend();
            screen().back();
        } else {
            server.hold();
        }
        holdNewCoop();
        screen().drag(at(0, 0), at(5, 6));
        // The creation request is already held back here, so the login is asked for after it and
        // its farm load meets a coop that is still unconfirmed.
        if (!byLogin)
            game().LoginFarm();
        server.release();
        settle();
        EXPECT_THAT(localPlayer().userRanchItems, SizeIs(1));
        // The coop was put down at (5, 6) and also covers tile (8, 9), so this finds the one ranch
        // entity and shows that it still owns its ground.
        EXPECT_THAT(farm().entitiesOf<RanchEntity>(), ElementsAre(ownerOf(8, 9)));
        EXPECT_THAT(farm().entitiesOf<AnimalEntity>(), SizeIs(1));
    }
}

} // namespace
} // namespace tamblewick
