/*
 * Plays the farm with taps, drags, pinches and clock skips, and judges the result by the tiles,
 * the images drawn and the batches sent. Where a tile is meant, at() gives its place on the
 * screen, and flush() comes before the batches are read. Tests that need ids or positions lay them
 * out in the records passed to logIn(). The last test works on a stored account and compares it
 * with the game's own state at the end.
 */
#include "engine/core/Files.h"
#include "engine/display/Stage.h"
#include "game/controller/AnimalController.h"
#include "game/service/LocalFiles.h"
#include "game/view/FarmFixture.h"
#include "game/view/entity/AnimalEntity.h"
#include "game/view/entity/BeaEntity.h"
#include "game/view/entity/BirdEntity.h"
#include "game/view/entity/StandAnimalEntity.h"
#include "game/view/panel/factory/FactoryPanel.h"
#include "game/view/render/tool/EditToolsRender.h"
#include "game/view/render/tool/FarmToolsRender.h"
#include "game/view/render/tool/ToolItemRender.h"
#include "game/view/ui/HudButtons.h"
#include "game/view/ui/ToolStateButton.h"
#include "support/PlayFixture.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(Farm, TheCameraPansAfterFiftyUnitsAndAlwaysCoversTheView) {
    screenSize = {1280, 720};
    logIn();
    EXPECT_EQ(farm().position(), (Point{-325, -162.5}));

    // The drag starts once 50 units are reached, and those 50 are not made up for: the farm still
    // stands at -325 at x 650, and the next step moves it by just 20 and -10.
    screen().press({600, 300});
    screen().moveTo({649, 300});
    screen().moveTo({650, 300});
    EXPECT_EQ(farm().x(), -325);
    screen().moveTo({670, 290});
    EXPECT_EQ(farm().position(), (Point{-305, -172.5}));
    // The step asks for 530 to the right and 290 up; both are cut where the edge of the farm meets
    // the edge of the view.
    screen().moveTo({1200, 0});
    EXPECT_EQ(farm().position(), (Point{0, -325}));

    // A touch that is lost leaves no drag behind.
    screen().stage().fingers().cancelAll();
    // These 40 units stay under the threshold, so the farm would move only if the lost drag were
    // still going on.
    screen().drag({600, 300}, {560, 300});
    EXPECT_EQ(farm().x(), 0);

    const Point middle = Map::intance().iosToScene(7, 7);
    farm().foucesOn(middle);
    // The fingers spread to three times their distance, but the scale stops at 2. The focused tile
    // stays in the middle of the view although the pinch is centred elsewhere.
    screen().pinch({400, 300}, 100, 300);
    EXPECT_EQ(farm().scaleX(), 2);
    EXPECT_LT(farm().localToGlobal(middle).distance({640, 360}), 1e-6);
    for (int notch = 0; notch < 60; ++notch)
        screen().wheel({600, 300}, -0.25);
    EXPECT_NEAR(farm().scaleX(), 0.7, 0.011);
    EXPECT_TRUE(farm().globalBounds().contains(Rect{0.1, 0.1, 1279, 719}));
}

TEST_F(Farm, IsDrawnBackToFrontAndLeavesOutWhatTheDataLacks) {
    // The id 1001 is used by a well, an animal and a field at once, as ids need to differ only
    // within their own kind. The second chicken names a coop that does not exist, and the items
    // 59999 and 19999 are unknown.
    logIn({{"user_deco", List{object(1001, WELL, 9, 9), object(2000, "59999", 12, 0), object(1002, WELL, 0, 9)}},
           {"user_ranch", List{object(1003, COOP, 4, 4)}},
           {"user_animal", List{chicken(1001, 1003, 0), chicken(1500, 77, 0)}},
           {"user_fields", List{field(1001, POTATO, 4, 2), field(1002, "19999", 12, 12)}}});
    std::vector<std::string> drawn;
    for (const auto& image : screen().findAll<Image>(&farm()))
        if (const std::string& name = image->texture().name(); name.find('/') == name.npos)
            drawn.push_back(name);
    // The field with the unknown crop is still drawn as bare land, hence two lands and one potato.
    EXPECT_THAT(drawn, ElementsAre("bgCell", "FieldLand", "FieldLand", "PotatoStatic4", "ChickenCoop", "Well", "Well",
                                   "AngryIcon"));
    EXPECT_TRUE(
        std::ranges::is_sorted(screen().findAll<GameEntity>(farm().entityLayer.get()), {}, &GameEntity::sceneIndex));
    EXPECT_THAT(farm().entitiesOf<AnimalEntity>(), SizeIs(1));
    // The chicken without a coop is not shown, yet its id counts, so a new animal cannot be given
    // the same one.
    EXPECT_EQ(farm().maxAnimalId, 1500);
    EXPECT_EQ(farm().maxDecId, 2001) << "the unknown object's id, and one for a weed";

    // The tap goes to the field with the unknown crop, where no tool may act, be put away or cause
    // a batch.
    for (const char* tool : {"seed", "speed", "harvest", ""}) {
        game().selectTool = tool;
        game().selectSeed = POTATO;
        screen().tap(at(12, 12));
        EXPECT_EQ(game().selectTool, tool);
    }
    flush();
    EXPECT_THAT(batches(), IsEmpty());
}

TEST_F(Farm, WhatIsHeldIgnoresAHoveringMouseAndIsPutDownByADragThatUsesNoTool) {
    logIn({{"user_fields", List{field(1001, POTATO, 0, 0)}}});
    game().selectTool = "harvest";
    holdNewCoop();
    const Point held = farm().movingEntity()->position();
    screen().hover(at(9, 2));
    EXPECT_EQ(farm().movingEntity()->position(), held);
    // The drag starts on the ripe potato with the harvest tool chosen. It has to put the coop
    // down, four tiles by four from 5, 6 to 8, 9, and must leave the potato alone.
    screen().drag(at(1, 1), at(5, 6));
    EXPECT_TRUE(ownerOf(5, 6) && ownerOf(8, 9));
    EXPECT_EQ(countOf(POTATO), 0);
}

TEST_F(Farm, AMovedObjectIsPutDownOnlyWhereThereIsRoom) {
    logIn({{"user_deco", List{object(1001, WELL, 2, 2), object(1002, WEED, 8, 8)}}});
    const auto well = ownerOf(2, 2);
    game().selectTool = "move";
    screen().tap(at(8, 8));
    EXPECT_TRUE(shows("warnintTip02"));

    // A well takes two tiles by two, so at 7, 7 it would cover the weed on 8, 8. It stays in the
    // hand, glowing red.
    screen().drag(at(2, 2), at(7, 7));
    EXPECT_EQ(well->filter(), Filter::glow(0xFF0000));
    EXPECT_EQ(farm().movingEntity(), well);
    farm().removeMoveEntity();
    // An entity's position is its front corner: the tile 2, 2 plus its size of two gives 4, 4.
    EXPECT_EQ(well->position(), Map::intance().iosToScene(4, 4));
    EXPECT_EQ(ownerOf(3, 3), well);

    // The new place overlaps the well's old one, which must not count as taken.
    screen().press(at(2, 2));
    screen().moveTo(at(3, 3));
    EXPECT_EQ(well->filter(), Filter::glow(0x66FF33));
    // A point outside the farm is pulled back to the nearest place with room for the whole well,
    // here 12, 0.
    screen().moveTo(at(15, -1));
    screen().release();
    EXPECT_EQ(well->filter(), Filter::none());
    EXPECT_EQ(ownerOf(3, 3), nullptr);
    EXPECT_EQ(ownerOf(13, 0), well);
    EXPECT_EQ(std::ranges::count(farm().entityDic, well), 1);
    flush();
    EXPECT_EQ(server.sent(Routes::UPDATEFAME).at(0)["list"],
              Value(List{Record{{"data_id", 1001}, {"positionx", 12}, {"positiony", 0}, {"type", "Entity"}}}));
}

TEST_F(Farm, WhateverClosesThePopupEndsAMoveAsItsCancelDoes) {
    const auto buyCoop = [&] {
        screen().tap(screen().find<StandAnimalEntity>()->globalBounds().centre());
        screen().tap(screen().findByName("coinButton"));
        screen().skip(1000);
    };
    const auto chooseSeedThenBuyCoop = [&] {
        screen().tap(at(3, 1));
        screen().skip(1000);
        screen().tap(screen().findAll<ToolItemRender>().at(0));
        buyCoop();
    };
    // The other well occupies the target, so the drag ends with the first one still held.
    const auto holdWellOverTheOther = [&] {
        useToolbar("moveIcon");
        screen().drag(at(10, 2), at(10, 5));
    };
    const struct {
        const char* closer;
        std::function<void()> lift;
        std::function<void()> close;
    } cases[] = {
        {"the popup's cancel", buyCoop, [&] { tap<FarmToolsRender>(); }},
        {"the toolbar", buyCoop, [&] { tap<EditToolsRender>(); }},
        {"the friends strip", buyCoop, [&] { tap<FriendButton>(); }},
        {"the seed badge", chooseSeedThenBuyCoop, [&] { tap<ToolStateButton>(); }},
        {"the toolbar, over a moved well", holdWellOverTheOther, [&] { tap<EditToolsRender>(); }},
        {"the friends strip, over a moved well", holdWellOverTheOther, [&] { tap<FriendButton>(); }},
    };
    // Whichever way the popup is closed, a new coop has to vanish unpaid and a moved well has to
    // return to its old tiles.
    for (const auto& [closer, lift, close] : cases) {
        SCOPED_TRACE(closer);
        logIn({{"exp", 360},
               {"items", stock(POTATO, 3)},
               {"user_deco", List{object(1001, WELL, 10, 2), object(1002, WELL, 10, 5)}},
               {"user_fields", List{field(1001, POTATO, 0, 0), field(1002, "0", 2, 0)}}});
        const auto well = ownerOf(10, 2);
        lift();
        ASSERT_TRUE(farm().movingEntity());
        close();
        EXPECT_FALSE(farm().movingEntity());
        EXPECT_THAT(farm().entitiesOf<RanchEntity>(), IsEmpty());
        EXPECT_EQ(well->position(), Map::intance().iosToScene(12, 4));
        EXPECT_TRUE(ownerOf(10, 2) == well && ownerOf(11, 3) == well);

        game().selectTool = "harvest";
        screen().tap(at(0, 0));
        EXPECT_FALSE(localPlayer().cropItems.at(0)->hasCrop()) << "a touch on the farm acts again";
        flush();
        EXPECT_THAT(server.sent(Routes::CREATRANCH), IsEmpty());
        // The one batch is the harvest of field 1001; the abandoned move must not add another.
        EXPECT_THAT(batches(), ElementsAre("4: 1001"));
    }
}

TEST_F(Farm, BeesAndBirdsComeAndGoAndNoToolTouchesThem) {
    logIn({{"exp", 10}, {"user_fields", List{field(1001, POTATO, 6, 6)}}});
    // Scripts one random number and ticks until the controller has drawn it, with a limit of 502
    // ticks so that a failure cannot loop for ever.
    const auto sendOut = [&](double luck) {
        screen().random().script = {luck};
        for (int tick = 0; tick < 502 && !screen().random().script.empty(); ++tick)
            AnimalController::instance().tick();
    };
    // A number above 0.4 brings a bee and 0.4 itself a bird. The second bee does not come while
    // the first is about.
    sendOut(0.41);
    sendOut(0.41);
    EXPECT_THAT(farm().entitiesOf<BeaEntity>(), SizeIs(1));
    sendOut(0.4);
    const auto bird = screen().find<BirdEntity>();
    ASSERT_TRUE(bird);

    screen().skip(9000);
    EXPECT_TRUE(farmShows("BirdAnimal00"));
    game().selectTool = "scoop";
    screen().tap(bird->globalBounds().centre());
    EXPECT_FALSE(DialogController::instance().hasPanel());
    for (int second = 0; second < 25; ++second)
        screen().skip(1000);
    EXPECT_THAT(farm().entitiesOf<WildEntity>(), IsEmpty());

    // A farm load in the middle of everything leaves nothing behind.
    sendOut(0.9);
    sendOut(0.1);
    game().selectTool = "move";
    screen().press(at(6, 6));
    screen().moveTo(at(2, 2));
    // Weak pointers, so that the test does not itself keep the old farm alive; the finger is still
    // down when the new farm loads.
    const std::weak_ptr<FarmScene> oldFarm = game().currentFarm;
    const std::weak_ptr<GameEntity> oldField = ownerOf(6, 6);
    visitFriend();
    screen().release();
    screen().skip(20000);
    EXPECT_TRUE(oldFarm.expired() && oldField.expired());
    EXPECT_THAT(farm().entityDic, IsEmpty());
    // The move was cut short by the load, so the player's own data keeps the old place.
    EXPECT_EQ(localPlayer().cropItems[0]->positionx, 6);
}

using FarmPlay = PlayFixture;

TEST_F(FarmPlay, ADaysWorkIsOnTheFarmAfterTheNextLogin) {
    arrange([](Account& player) {
        player.exp = 100;
        player.items = {{POTATO, 5}, {FERTILISER, 1}, {CHICKEN_FEED, 1}};
        player.fields = {{1001, APPLE_TREE, 0, 0, LONG_AGO}};
        player.decorations = {{1001, WEED, 12, 0}, {1002, WELL, 0, 12}, {1003, FACTORY, 10, 10}};
    });
    launch();
    writeFile(dataFile("__weed.txt"), "\x7f...");
    logIn();
    const auto use = [&](const char* tool, Point from, Point to) {
        game().selectTool = tool;
        screen().drag(from, to);
    };
    // Fields are two tiles wide, so a drag from 4 to 8 lays three. With the apple tree's field
    // that makes the four expected below.
    use("addFeild", at(4, 0), at(8, 0));
    game().selectSeed = POTATO;
    use("seed", at(4, 0), at(9, 0));
    farm().playSkill();
    use("speed", at(4, 0), at(4, 0));
    use("harvest", at(0, 0), at(0, 0));
    screen().skip(3000);
    use("move", at(0, 0), at(0, 4));
    use("scoop", at(0, 12), at(0, 12));
    tapText("confirm");
    holdNewCoop();
    // The coop in hand goes down at 4, 5. The next touch, at 5, 6, falls on the finished coop.
    use("", at(0, 0), at(4, 5));
    use("", at(5, 6), at(5, 6));
    ownerOf(12, 0)->searching();
    expectSameBooks();
    EXPECT_THAT(stored().fields, SizeIs(4));
    EXPECT_EQ(countOf(APPLE), 10);
    EXPECT_TRUE(ownerOf(0, 4) && !ownerOf(0, 12) && !ownerOf(0, 0));
    EXPECT_TRUE(localPlayer().animalItems.at(0)->isGrowing());

    // Dialogs left from the day's work are closed first, so that the tap reaches the factory on
    // the farm.
    DialogController::instance().destroy();
    screen().tap(at(11, 11));
    EXPECT_TRUE(isOpen<FactoryPanel>());
}

} // namespace
} // namespace tamblewick
