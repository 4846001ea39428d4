/*
 * Plays pet scenarios end to end: an account is arranged on the server side, the player logs in,
 * and time is moved on by hand while pets walk, pause and send requests. The tests then compare
 * three things: what the server received, what the local player holds and what the farm shows.
 * Many hold back the answers while they tap or load again, to show that a pending request is
 * neither repeated nor lost. Pets are found through the current farm, so a helper that looks one
 * up must run after login.
 */
#include "game/gameconfig/Configrations.h"
#include "game/model/avatar/Map.h"
#include "game/model/entity/AnimalItem.h"
#include "game/view/FarmScene.h"
#include "game/view/entity/PetEntity.h"
#include "game/view/panel/ItemConfirmPanel.h"
#include "game/view/panel/menu/MenuPanel.h"
#include "game/view/panel/pet/PetInfoPanel.h"
#include "game/view/panel/pet/PetSearchPanel.h"
#include "game/view/panel/shop/BuyItemPanel.h"
#include "game/view/render/pet/PetRenders.h"
#include "game/view/render/tool/FarmToolsRender.h"
#include "game/view/ui/HudButtons.h"
#include "support/PlayFixture.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* FOOD = Configrations::PET_FOOD_ITEMID;

// Each way is tried for a dog and for another pet, with values on both sides of 20. A dog's way of
// (20, 21) is plain "Down", because 20 sideways still counts as straight, while (21, 21) is
// diagonal. At (5, -20) neither part exceeds 20, and the dog takes the sideways gait. Other pets
// have no straight gait: y above 0 gives "LDown", 0 or less gives "LUp".
TEST(PetGaitTest, DogsHaveEightDirectionsAndOtherPetsFour) {
    struct Case {
        Point way;
        PetEntity::Gait dog;
        PetEntity::Gait other;
    };
    const Case cases[] = {
        {{21, 5}, {"Left", true}, {"LDown", true}},
        {{20, 21}, {"Down"}, {"LDown", true}},
        {{-30, 0}, {"Left"}, {"LUp"}},
        {{-30, -30}, {"LUp"}, {"LUp"}},
        {{5, -20}, {"Left", true}, {"LUp", true}},
        {{-20, -21}, {"Up"}, {"LUp"}},
        {{21, 21}, {"LDown", true}, {"LDown", true}},
    };
    for (const auto& [way, dog, other] : cases) {
        EXPECT_EQ(PetEntity::gaitFor(way, true), dog) << way.x << "," << way.y;
        EXPECT_EQ(PetEntity::gaitFor(way, false), other) << way.x << "," << way.y;
    }
}

class PetsTest : public PlayFixture {
protected:
    /// Logs in at level 3, so with the search dog, and with these further pets and a growing cow.
    void keep(const std::vector<std::string>& pets, int food = 0) {
        arrange([&](Account& farmer) {
            farmer.exp = 100;
            // Gaining the difference sets the food to exactly the wanted amount, whatever the
            // account held: with 5 in stock and 8 wanted it gains 3, with 0 wanted it gains -5.
            // Tests that end on zero food depend on this.
            farmer.gain({FOOD, food - countOf(farmer.items, FOOD)});
            for (const std::string& id : pets)
                farmer.pets.push_back({id, parseItemList(specs.getItemSpec<PetSpec>(id)->skills)});
            // The cow refers to the ranch by its id 2001, so both must be there before login. Its
            // feed time is the present, which leaves it growing when a test starts.
            farmer.ranches.push_back({2001, "90001", 9, 9});
            farmer.animals.push_back({2002, "80001", 2001, static_cast<double>(now())});
        });
        logIn();
    }

    // Searches the farm that is current at the time of the call, so it also finds the new entity
    // after a farm load, when one kept from before would be stale. Gives null if no such pet is
    // there.
    static std::shared_ptr<PetEntity> pet(std::string_view id) {
        for (const auto& view : game().currentFarm->entitiesOf<PetEntity>())
            if (view->item->item_id == id)
                return view;
        return nullptr;
    }

    static std::string frameOf(const PetEntity& view) { return view.surface->texture().name(); }
    static int food() { return localPlayer().getOwnedItem(FOOD).count; }
    // Takes the last animal, which is the cow that keep() added at the end. It needs a login after
    // keep(), as back() on an empty list is undefined.
    static AnimalItem& cow() { return *localPlayer().animalItems.back(); }

    /// Lets time pass in steps of 100 ms until the condition holds, and gives the time that took.
    template <class Condition>
    Milliseconds waitUntil(Condition holds) {
        // The result is a multiple of 100, and 0 if the condition holds at once. After 120 seconds
        // the wait gives up and records a failure, but the test runs on.
        Milliseconds waited = 0;
        for (; !holds() && waited < 120'000; waited += 100)
            screen().skip(100);
        EXPECT_TRUE(holds()) << "waited in vain";
        return waited;
    }

    /// Follows a pet to its next stop, and expects it to pause there for so long.
    Point nextStop(const PetEntity& view, Milliseconds pause) {
        // A pet counts as stopped once its frame belongs to one of its actions instead of a walk.
        // The pause is then timed until the position changes, and the 300 ms of tolerance take in
        // the 100 ms steps of both waits. The method returns just as the pet moves off, so calls
        // can follow one another; a call in the middle of a pause would measure too short a time.
        waitUntil([&] {
            return std::ranges::any_of(view.petItem().getActions(), [&](const std::string& action) {
                return frameOf(view).starts_with(view.item->itemspec->motionPrefix(action));
            });
        });
        const Point stop = view.position();
        EXPECT_NEAR(waitUntil([&] { return view.position() != stop; }), pause, 300);
        return stop;
    }

    void reloadFarm() {
        game().LoginFarm();
        screen().frames();
    }

    void helpWith(const Value& dog) {
        // The answer has to be queued before the skill is played, or the request would meet the
        // server's own reply.
        server.answerNext(Routes::HELPFRIEND, {{"dog", dog}});
        game().currentFarm->playSkill();
        settle();
    }

    void visit(const char* id) {
        game().visitFriend(id);
        settle();
    }

    void turnTo(int page) {
        screen().tap(screen().findAll<PetTabRender>().at(page));
        screen().advance(600);
    }
};

TEST_F(PetsTest, TheFreeDogComesOnceAtLevelOne) {
    arrange([](Account& farmer) { farmer.exp = 0; });
    logIn();
    EXPECT_THAT(localPlayer().petItems, IsEmpty());
    const int foodBefore = food();

    // With the answers held back, the second gain of experience comes while the first request for
    // the dog is still open. It must not ask for another one.
    server.hold();
    localPlayer().addExp(10);
    localPlayer().addExp(30);
    server.release();
    settle();
    EXPECT_TRUE(isOpen<ItemConfirmPanel>() && shows("petTips"));
    EXPECT_TRUE(game().currentFarm->searchDog);
    EXPECT_THAT(localPlayer().petItems, SizeIs(1));
    EXPECT_EQ(food(), foodBefore);

    // Now the dog is owned, and a further gain must not send a request either. The list of
    // requests covers the whole test, so a single entry proves both cases.
    localPlayer().addExp(50);
    settle();
    EXPECT_THAT(server.sent(Routes::CREATPET), ElementsAre(Record{{"item_id", PetItem::SEARCH_DOG}}));
}

TEST_F(PetsTest, ADogThatIsGrantedDuringAVisitWaitsAtHome) {
    arrange([](Account& farmer) { farmer.exp = 0; });
    logIn();
    game().visitFriend("3");
    // The visit has not settled yet when the experience arrives, so the visit and the grant are
    // under way together. The dog must end up with the player, but not on the friend's farm.
    localPlayer().addExp(10);
    settle();
    EXPECT_TRUE(localPlayer().hasPet(PetItem::SEARCH_DOG));
    for (const auto& view : game().currentFarm->entitiesOf<PetEntity>())
        EXPECT_EQ(view->item->gameuid, "3");
}

TEST_F(PetsTest, TheSearchDogStrollsAndKeepsItsPlaceInTheDepthOrder) {
    keep({});
    const auto dog = pet(PetItem::SEARCH_DOG);
    // The first stop is only waited out; the four that follow are checked.
    nextStop(*dog, 10000);
    for (int walk = 0; walk < 4; ++walk) {
        EXPECT_TRUE(Map::intance().sceneToIso(nextStop(*dog, 10000))) << "inside the fence";
        std::vector<double> depths;
        // The cast is valid only as long as the entity layer holds nothing but game entities.
        for (const auto& view : game().currentFarm->entityLayer->children())
            depths.push_back(static_cast<GameEntity&>(*view).sceneIndex());
        EXPECT_TRUE(std::ranges::is_sorted(depths));
    }
}

TEST_F(PetsTest, TheGuardDogPatrolsTheCornersInOrder) {
    keep({PetItem::GUARD_DOG});
    reloadFarm();
    const auto corners = Map::intance().rectPoints();
    // The final 0 shows that the round starts over after the fourth corner. The dog is looked up
    // for each stop, and the stop must match the corner almost exactly.
    for (const int corner : {0, 1, 2, 3, 0})
        EXPECT_LT(nextStop(*pet(PetItem::GUARD_DOG), 10000).distance(corners[corner]), 0.01) << corner;
}

TEST_F(PetsTest, TheCaretakerTendsAnAnimalAndThenToursUntilItsIntervalIsOver) {
    keep({PetItem::CARETAKER});
    const auto lookAfters = [&] { return server.sent(Routes::PETLOOKAFTER); };
    // The scripted roll decides whether a look-after speeds up the growth: 0.99 leaves the cow
    // growing, and the 0 further down makes it ready for harvest.
    dice.script = {0.99};
    waitUntil([&] { return pet(PetItem::CARETAKER)->petItem().refillTime > 0; });
    EXPECT_TRUE(cow().isGrowing()) << "the server did not speed it up";

    std::vector<Point> stops;
    for (int stop = 0; stop < 3; ++stop)
        stops.push_back(nextStop(*pet(PetItem::CARETAKER), 5000));
    // The tour must follow one ranch or house: its first three corners, in their order, have to
    // equal the three stops.
    EXPECT_TRUE(std::ranges::any_of(game().currentFarm->entityDic, [&](const auto& view) {
        const auto corners = view->item->rectPos();
        return (view->item->isRanch() || view->item->ishouse()) &&
               std::equal(stops.begin(), stops.end(), corners.begin(),
                          [](Point a, Point b) { return a.distance(b) < 0.01; });
    }));
    EXPECT_THAT(lookAfters(), ElementsAre(Record{{"item_id", PetItem::CARETAKER}, {"animal_id", 2002}}));

    // This skips 35 minutes, after which the caretaker may tend an animal again. Feeding comes
    // after the skip so that growth counts from now, and the feed time is copied into the server's
    // account because both sides must reckon from the same moment.
    screen().skip(2100'000);
    cow().feed();
    arrange([&](Account& farmer) { farmer.animals.back().feedTime = cow().feedTime; });
    dice.script = {0};
    waitUntil([&] { return cow().canHarvest(); });
    EXPECT_THAT(lookAfters(), SizeIs(2));
    expectSameBooks();
}

TEST_F(PetsTest, TheCaretakerGoesOnAfterAFailedLookAfterOnceTheGameHasOfferedToQuit) {
    keep({PetItem::CARETAKER});
    const auto lookAfters = [&] { return server.sent(Routes::PETLOOKAFTER).size(); };
    // The first two failures restart the game, and each new caretaker sets out at once.
    for (std::size_t failure = 1; failure <= 3; ++failure) {
        // The refusal applies to the next request only, so it is queued anew in each round. The
        // count of requests runs over the whole test and therefore equals the number of the
        // failure.
        server.refuseNext(Routes::PETLOOKAFTER);
        waitUntil([&] { return lookAfters() == failure; });
        settle();
    }
    ASSERT_TRUE(shows("systemTip01"));

    // No farm load follows, so it counts as a look-after that sped nothing up.
    nextStop(*pet(PetItem::CARETAKER), 5000);
    screen().skip(2100'000);
    cow().feed();
    arrange([&](Account& farmer) { farmer.animals.back().feedTime = cow().feedTime; });
    waitUntil([&] { return lookAfters() == 4; });
}

TEST_F(PetsTest, ALookAfterAnsweredAfterAFarmLoadStillCounts) {
    keep({PetItem::CARETAKER});
    server.hold();
    game().start();
    // These 29 seconds let the caretaker reach the cow and send its request while the farm load is
    // still unanswered. On release both answers come in, and the one for the look-after must reach
    // the new player object.
    screen().skip(30'000 - 1000);
    server.answerNext(Routes::PETLOOKAFTER, {{"type", true}});
    const auto before = game().localPlayer;
    server.release();
    settle();
    ASSERT_NE(game().localPlayer, before);
    ASSERT_THAT(server.sent(Routes::PETLOOKAFTER), SizeIs(1));
    EXPECT_TRUE(cow().canHarvest());
    EXPECT_NEAR(localPlayer().getPet(PetItem::CARETAKER)->refillTime, now(), 2);

    // The new caretaker had set out for the cow before the answer.
    nextStop(*pet(PetItem::CARETAKER), 5000);
    EXPECT_THAT(server.sent(Routes::PETLOOKAFTER), SizeIs(1));
}

TEST_F(PetsTest, TheVisitorsDogSearchesOrIsCaught) {
    keep({});
    const int coins = localPlayer().coin;
    visit("2");
    const auto dog = game().currentFarm->searchDog;
    const auto guard = game().currentFarm->defenceDog;
    EXPECT_EQ(dog->item->gameuid, localPlayer().gameuid);
    EXPECT_LT(dog->position().distance(Map::intance().getBottomPoint()), 10);

    // The first search brings 12 coins. The second is caught, and its 30 coins must not be
    // credited, which is why the sum at the end is only 12 higher.
    helpWith(Record{{"rob", false}, {"coin", 12}});
    EXPECT_THAT(frameOf(*dog), StartsWith("Dog/DogSearch"));
    EXPECT_TRUE(isOpen<PetSearchPanel>() && !shows("InterceptTip"));
    const Point sniffed = dog->position();
    EXPECT_NEAR(waitUntil([&] { return dog->position() != sniffed; }), 5000, 300);

    // The search must be over before help is asked for again, so this waits until the dog eats or
    // stands.
    waitUntil([&] { return frameOf(*dog).starts_with("Dog/DogEat") || frameOf(*dog).starts_with("Dog/DogStand"); });
    helpWith(Record{{"rob", true}, {"coin", 30}});
    const Point bitten = dog->position();
    // A caught dog stays where it is for a full minute, with the guard dog at the same spot.
    for (int second = 0; second < 60; ++second)
        screen().skip(1000);
    EXPECT_EQ(dog->position(), bitten);
    EXPECT_LT(guard->position().distance(bitten), 0.01);
    EXPECT_TRUE(screen().findByTexture("AngryIcon"));
    EXPECT_EQ(localPlayer().coin, coins + 12);

    visit("1");
    helpWith(Record{{"rob", true}, {"coin", 30}});
    EXPECT_FALSE(isOpen<PetSearchPanel>()) << "that farm has no guard dog";
}

TEST_F(PetsTest, ATouchOnAPetLeadsToTheCatalogueUnlessAToolIsInHand) {
    keep({PetItem::GUARD_DOG});
    const auto guard = pet(PetItem::GUARD_DOG);
    // At a corner the dog pauses, so it is still under the finger when the tap lands.
    waitUntil([&] { return guard->position().distance(Map::intance().rectPoints()[0]) < 0.01; });
    game().selectTool = "scoop";
    screen().tap(guard->surface->globalBounds().centre());
    EXPECT_FALSE(screen().find<FarmToolsRender>() || DialogController::instance().hasPanel());

    game().resetTools();
    screen().tap(guard->surface->globalBounds().centre());
    screen().advance(600);
    screen().tap(screen().find<FarmToolsRender>());
    ASSERT_TRUE(isOpen<PetInfoPanel>());
    EXPECT_TRUE(shows("KeenNoseDetail")) << "it opens on the first pet";

    const Rect page = screen().find<PetPanelRender>()->globalBounds();
    // The drag runs from 20 inside the right edge to 20 inside the left one, which turns to the
    // second pet. The tab has to follow the page.
    screen().drag({page.right() - 20, page.y + 40}, {page.x + 20, page.y + 40});
    screen().advance(600);
    EXPECT_TRUE(shows("WatchfulDetail"));
    EXPECT_TRUE(screen().findAll<PetTabRender>().at(1)->isSelected());
}

TEST_F(PetsTest, APetIsBoughtOnceWithPetFoodFromTheMenu) {
    // Eight is exactly the price of the guard dog and too little for the pet at 15, so one stock
    // serves both the refused and the successful purchase.
    keep({}, 8);
    screen().tap(screen().find<MenuButton>());
    tapText("pet");
    screen().advance(600);
    turnTo(2);
    EXPECT_FALSE(shows("upgrade"));
    screen().tap(screen().findByText("×15"));
    ASSERT_TRUE(isOpen<BuyItemPanel>());
    screen().find<BuyItemPanel>()->close();

    // Both rounds tap the price before any answer arrives, with a turn to another page and back in
    // between. Only one purchase may go out, or the food would not cover it.
    server.hold();
    for (int round = 0; round < 2; ++round) {
        turnTo(1);
        screen().tap(screen().findByText("×8"));
        turnTo(0);
    }
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::CREATPET), ElementsAre(Record{{"item_id", PetItem::GUARD_DOG}}));
    EXPECT_EQ(food(), 0);
    EXPECT_FALSE(isOpen<MenuPanel>());
    EXPECT_TRUE(pet(PetItem::GUARD_DOG)->isOnStage());
    expectSameBooks();
}

TEST_F(PetsTest, SkillsRiseOneRequestAtATimeUntilTheirHighestLevel) {
    // The 23 pay for all that follows: 1 and 2 for the two levels of the first skill and 20 for
    // the second skill, which leaves 0.
    keep({}, 23);
    openPanel<PetInfoPanel>();
    screen().frames();
    const auto tile = [&](int index) { return screen().texts(screen().findAll<PetSkillRender>().at(index).get()); };
    server.hold();
    // Only the first tap sends a request. The second tap on the same skill and the one on the
    // other skill come while it is open and are dropped.
    for (const char* price : {"×1", "×1", "×20"})
        screen().tap(screen().findByText(price));
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::UPGRADEPETSKILL),
                ElementsAre(Record{{"item_id", "100000"}, {"skill_id", "110000"}}));
    EXPECT_THAT(tile(0), testing::IsSupersetOf({"Level:1", "×2"}));
    EXPECT_FALSE(Configrations::instance().AD_BANNER);

    screen().tap(screen().findByText("×20"));
    settle();
    // The tile shows no price any more, as this skill has only one level.
    EXPECT_THAT(tile(1), ElementsAre(getString("QuietDays"), "Level:1", getString("QuietDaysDetail")));
    EXPECT_TRUE(Configrations::instance().AD_BANNER);

    // The panel is closed before the answer arrives, yet the level and the payment must still be
    // booked.
    screen().tap(screen().findByText("×2"));
    screen().back();
    settle();
    EXPECT_EQ(localPlayer().getPet(PetItem::SEARCH_DOG)->getSkillLevel("110000"), 2);
    EXPECT_EQ(food(), 0);
    expectSameBooks();
}

TEST_F(PetsTest, AScreenOpenedBeforeAnUpgradeIsAnsweredNeverChargesTheOldPrice) {
    // Three is the price of the first two levels, 1 + 2, so a single wrong charge would show in
    // the final 0.
    keep({}, 3);
    server.hold();
    for (int opening = 0; opening < 2; ++opening) {
        DialogController::instance().showPanel(std::make_shared<PetInfoPanel>(), true);
        screen().frames();
        screen().tap(screen().findByText("×1"));
    }
    server.release();
    settle();
    EXPECT_EQ(server.sent(Routes::UPGRADEPETSKILL).size(), 1u);
    ASSERT_TRUE(screen().findByText("×2"));

    // The refused upgrade must cost nothing and must not leave the skill marked as pending, or the
    // tap in the reopened panel would do nothing.
    server.refuseNext(Routes::UPGRADEPETSKILL);
    screen().tap(screen().findByText("×2"));
    settle();
    openPanel<PetInfoPanel>();
    screen().frames();
    screen().tap(screen().findByText("×2"));
    settle();
    EXPECT_EQ(food(), 0) << "a failure holds up no later purchase";
    expectSameBooks();
}

} // namespace
} // namespace tamblewick
