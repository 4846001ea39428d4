/*
 * Drives the farm's fields through taps, drags and hovers, then compares three things: the
 * player's books, what the farm draws and the batches of actions sent to the server. Local effects
 * show at once, while the actions gather into a batch that goes out on a flush or when another
 * kind of action follows. A batch is written as the number of its kind, then the ids of the
 * fields. The last tests cover the skill, at home and as a visitor, whose result depends on whose
 * farm is shown.
 */
#include "game/view/FarmFixture.h"
#include "game/view/effect/RainEffect.h"
#include "game/view/entity/StandAnimalEntity.h"
#include "game/view/panel/shop/Offers.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(Farm, ASwipeIsOneBatchAndAnotherKindOfActionSendsItAtOnce) {
    // Field 1004 was planted at START and is still growing, so the swipe must pass over it and
    // leave its id out of the batch.
    logIn({{"exp", 100},
           {"user_fields", List{field(1001, POTATO, 0, 4), field(1002, POTATO, 2, 4), field(1003, APPLE_TREE, 4, 4),
                                field(1004, POTATO, 6, 4, START), field(1005, POTATO, 8, 4)}}});
    screen().tap(at(0, 4));
    screen().skip(500);
    tapText("harvest");
    screen().drag(at(0, 4), at(9, 4), 20);
    // Three ripe potato fields give two potatoes each, and the action item counts those three
    // harvests. The apple tree gives ten and goes back to its first picture, while a harvested
    // potato leaves bare land.
    EXPECT_EQ(countOf(POTATO), 6);
    EXPECT_EQ(countOf(APPLE), 10);
    EXPECT_EQ(localPlayer().exp, 107);
    EXPECT_EQ(localPlayer().getActionItem("30000").count, 3);
    EXPECT_TRUE(farmShows("AppleTreeStatic0") && farmShows("TreeLand") && !farmShows("PotatoStatic4"));
    EXPECT_EQ(flyingCount("AppleIcon"), 10u);
    EXPECT_THAT(batches(), IsEmpty());

    game().selectTool = "seed";
    game().selectSeed = POTATO;
    // Sowing on the emptied field 1002 is another kind of action, so the harvest batch leaves
    // without a flush. The sowing itself waits for the flush below.
    screen().hover(at(2, 4));
    settle();
    EXPECT_THAT(batches(), ElementsAre("4: 1001 1002 1003 1005"));
    flush();
    EXPECT_THAT(batches(), ElementsAre(testing::_, "2: 1002"));

    EXPECT_GT(flyingCount("starExplodeEffect"), 0u);
    screen().advance(1500);
    EXPECT_THAT(game().effectLayer->children(), IsEmpty());
}

TEST_F(Farm, AFieldIsSpedOnceForEachStayOfTheFingerUntilTheFertiliserRunsOut) {
    logIn({{"items", stock(FERTILISER, 4)}, {"user_fields", List{field(1001, APPLE_TREE, 6, 6, START + 99999)}}});
    game().selectTool = "speed";
    screen().press(at(6, 6));
    EXPECT_TRUE(isOpen<RainEffect>());
    // These tiles belong to the same two-by-two field, so the finger has not left it and nothing
    // more is spent after the press.
    for (const Point place : {at(7, 6), at(7, 7), at(6, 7)})
        screen().moveTo(place);
    EXPECT_EQ(countOf(FERTILISER), 3);
    // The finger leaves for column 11 and comes back, which counts as a second stay: 4 - 2 = 2.
    for (const Point place : {at(11, 6), at(11, 7), at(7, 7), at(6, 7)})
        screen().moveTo(place);
    screen().release();
    EXPECT_EQ(countOf(FERTILISER), 2);

    // On a grown tree's crown, over tiles that are not its own; but not in the empty air over a sapling.
    const Point crown = at(6, 6) - Point{0, 40};
    screen().tap(crown - Point{0, 35});
    EXPECT_EQ(countOf(FERTILISER), 2);
    // The growth step and the drawn frame are set by hand, so that the same field now has a crown
    // that can be hit above its own tiles.
    localPlayer().cropItems[0]->growStep = 2;
    ownerOf(6, 6)->surface->setCurrentFrame(2);
    screen().tap(crown);
    screen().tap(at(6, 6));
    EXPECT_EQ(countOf(FERTILISER), 0);
    // With nothing left in stock, this tap puts the tool away instead of adding a fifth id to the
    // batch.
    screen().tap(at(6, 6));
    EXPECT_EQ(game().selectTool, "");
    screen().frames(10);
    EXPECT_FALSE(isOpen<RainEffect>());
    EXPECT_THAT(batches(), ElementsAre("3: 1001 1001 1001 1001"));
}

TEST_F(Farm, AMouseThatClicksAFieldOnItsWayOverItSpendsOneFertiliser) {
    logIn({{"items", stock(FERTILISER, 4)}, {"user_fields", List{field(1001, APPLE_TREE, 6, 6, START + 99999)}}});
    game().selectTool = "speed";
    screen().hover(at(6, 6));
    // The hover has already spent one, so the click during the same stay is free. Going out to (9,
    // 7) and back starts a new stay.
    screen().tap(at(6, 6));
    for (const Point place : {at(7, 6), at(7, 7), at(9, 7)})
        screen().hover(place);
    EXPECT_EQ(countOf(FERTILISER), 3);
    screen().hover(at(7, 7));
    EXPECT_EQ(countOf(FERTILISER), 2);
}

TEST_F(Farm, PloughingNeedsAFreeBlockAndStopsAtTheAllowance) {
    logIn({{"user_deco", List{object(1001, WELL, 4, 1)}}, {"user_fields", List{field(1200, "0", 0, 10)}}});
    game().selectTool = "addFeild";
    const Point camera = farm().position();
    screen().tap(at(13, 5));
    // Blocks are two tiles wide. The well at (4, 1) blocks the one at column 4, so fields appear
    // at 0, 2, 6, 8 and 10. With the field already there that makes six, and the next attempt
    // opens the panel and drops the tool.
    screen().drag(at(0, 0), at(13, 0), 26);
    EXPECT_TRUE(isOpen<ExtendFarmLandPanel>());
    EXPECT_EQ(game().selectTool, "");
    std::vector<int> columns;
    for (const auto& crop : localPlayer().cropItems)
        columns.push_back(crop->positionx);
    EXPECT_THAT(columns, ElementsAre(0, 0, 2, 6, 8, 10));
    // The drag ploughs and must not carry the farm along with it.
    EXPECT_LT(farm().position().distance(camera), 100);
    settle();
    EXPECT_THAT(batches(), ElementsAre("1: 1201 1202 1203 1204 1205"));
}

/// Seven growing trees, a ripe crop and an empty field.
List orchard(int planted) {
    // The trees stand in row 6 at columns 0 to 12 and have the ids 1001 to 1007.
    List fields{field(1, POTATO, 0, 0), field(2, "0", 2, 0)};
    for (int index = 0; index < 7; ++index)
        fields.push_back(field(1001 + index, APPLE_TREE, 2 * index, 6, planted));
    return fields;
}

/// The ids of the fields whose planting time is this second.
List plantedAt(double second) {
    List ids;
    for (const auto& crop : currentPlayer().cropItems)
        if (crop->plant_time == second)
            ids.emplace_back(crop->data_id);
    return ids;
}

TEST_F(Farm, TheSkillSpeedsSomeGrowingCropsOrSaysThatThereAreNone) {
    logIn({{"user_fields", List{field(1, POTATO, 0, 0)}}});
    farm().playSkill();
    settle();
    // The only crop is ripe, so the skill is not used up and its time stays at 0.
    EXPECT_TRUE(shows("skillTip03"));
    EXPECT_EQ(localPlayer().skill_time, 0);

    logIn({{"user_fields", orchard(START)}});
    farm().playSkill();
    farm().playSkill();
    EXPECT_NEAR(localPlayer().skill_time, now(), 1);
    settle();
    ASSERT_THAT(server.sent(Routes::UserSkill), SizeIs(1));
    // Two of the seven trees are moved 300 seconds back. Which two is not fixed, so the request is
    // compared with whatever trees changed. The second call sends nothing.
    EXPECT_THAT(plantedAt(START - 300), SizeIs(2));
    EXPECT_THAT(server.sent(Routes::UserSkill)[0]["speed"].list(),
                testing::UnorderedElementsAreArray(plantedAt(START - 300)));
}

TEST_F(Farm, AVisitorCanOnlyHelp) {
    logIn();
    visitFriend(orchard(START));
    EXPECT_FALSE(isOpen<StandAnimalEntity>());
    for (const char* tool : {"harvest", "move", "scoop"}) {
        game().selectTool = tool;
        screen().tap(at(0, 0));
    }
    EXPECT_FALSE(DialogController::instance().hasPanel());

    server.answerNext(Routes::HELPFRIEND, {{"dog", Record{{"rob", true}, {"coin", 30}}}});
    farm().playSkill();
    settle();
    // On a friend's farm the skill reaches five trees and takes 1800 seconds off each.
    EXPECT_THAT(plantedAt(START - 1800), SizeIs(5));
    EXPECT_EQ(server.sent(Routes::HELPFRIEND).at(0)["data_id"], 1);
    ASSERT_THAT(currentPlayer().user_mes_vec, SizeIs(1));
    EXPECT_EQ(currentPlayer().user_mes_vec[0].f_gameuid, "7");
    EXPECT_EQ(flyingCount("loveIcon"), 1u);
    // The dog's answer with rob set leaves the visitor's coins alone and adds a message to the
    // friend's farm.
    EXPECT_EQ(localPlayer().coin, 1000);

    // The dog's find is the visitor's even when the answer comes after the way home.
    server.answerNext(Routes::HELPFRIEND, {{"dog", Record{{"rob", false}, {"coin", 30}}}});
    game().visitFriend();
    farm().playSkill();
    flush();
    settle();
    EXPECT_EQ(localPlayer().coin, 1030);
    EXPECT_THAT(localPlayer().user_mes_vec, IsEmpty());
    EXPECT_THAT(batches(), IsEmpty());
}

} // namespace
} // namespace tamblewick
