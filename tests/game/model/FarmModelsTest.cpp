/*
 * Checks the farm's models without a screen or a server: the tile grid, the stages of a crop and
 * the feeding cycle of an animal. Server time is set by hand and stands still unless a test moves
 * it, so ages can be tested to the second. The fixture is also the models' host and hands them its
 * player, whose extend value sets the size of the grid.
 */
#include "game/gameconfig/SystemDate.h"
#include "game/model/avatar/Map.h"
#include "game/model/entity/AnimalItem.h"
#include "game/model/entity/CropItem.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/model/player/GamePlayer.h"

#include <gtest/gtest.h>

namespace tamblewick {
namespace {

constexpr int NOW = 1'700'000'000;

struct FarmModels : testing::Test, ModelHost {
    // Members are built in this order, and date and currentSpecs take references to the members
    // above them, so the order must stay.
    ManualClock clock;
    SystemDate date{clock};
    SpecController specs;
    Current<SpecController> currentSpecs{specs};
    GamePlayer player{Record{}};
    Map map;

    FarmModels() {
        SystemDate::setSystemTime(NOW);
        specs.initXml(R"(<database><Group id="Crop"><Crop item_id="10000" growtime="15:15:15:15" type="Crop"/></Group>
            <Group id="Animal"><Animal item_id="80000" life="2"/></Group></database>)");
        map.init(400, 100);
    }

    GamePlayer* currentPlayer() override { return &player; }
};

TEST_F(FarmModels, TheGridMapsEveryTileToItsTopCornerAndBack) {
    // A farm without extensions is 14 tiles a side, and 14 * 14 is 196.
    EXPECT_EQ(map.tiles().size(), 196u);
    // One tile along x moves 25 right and 12.5 down from the origin at (400, 100).
    EXPECT_EQ(map.iosToScene(1, 0), (Point{425, 112.5}));
    for (const auto& tile : map.tiles())
        EXPECT_EQ(map.sceneToIso(map.iosToScene(tile->x, tile->y)), tile.get());

    const struct {
        Point outside;
        int nearX, nearY;
    } cases[] = {{{-0.1, -0.1}, 0, 0}, {{-0.1, 5.5}, 0, 5}, {{14.1, 3.5}, 12, 3}, {{14, 14}, 12, 12}};
    // The nearest tile must leave room for an object of 2 by 2, so on a side of 14 the highest
    // position is 12.
    for (const auto& [outside, nearX, nearY] : cases) {
        const Point point = map.iosToScene(outside.x, outside.y);
        EXPECT_EQ(map.sceneToIso(point), nullptr);
        EXPECT_EQ(&map.sceneToNearIso(point, 2, 2), map.getTileByIos(nearX, nearY));
    }
}

TEST_F(FarmModels, TheGridKeepsItsTilesAsItGrowsAndBearsAbsurdSizes) {
    const Tile* corner = map.getTileByIos(13, 13);
    // Each extension adds two tiles a side: 14 + 2 * 3 is 20, and 20 * 20 is 400.
    player.extend = 3;
    map.init(0, 0);
    EXPECT_EQ(map.tiles().size(), 400u);
    // A Tile pointer taken before the farm grew must still be the same tile afterwards.
    EXPECT_EQ(map.getTileByIos(13, 13), corner);

    constexpr int ABSURD = std::numeric_limits<int>::max();
    // Only the part on the grid counts: columns 18 and 19, and row 0 out of rows -5 to 0.
    EXPECT_EQ(map.tilesOf(18, -5, ABSURD, 6).size(), 2u);
    EXPECT_TRUE(map.hasRoom(18, 18, 2, 2));
    EXPECT_FALSE(map.hasRoom(19, 18, 2, 2));
    // Position plus size would overflow an int here, and the answer must still be no.
    EXPECT_FALSE(map.hasRoom(ABSURD, 0, ABSURD, 1));
    player.extend = ABSURD;
    map.init(0, 0);
    EXPECT_LT(map.side(), 200);
}

TEST_F(FarmModels, ACropsStageFollowsItsAgeAtEveryTwentySecondUpdate) {
    // Four stages of 15 minutes take 900 seconds each, so age 3599 is still stage 3 and 3600 is
    // ripe. A planting time in the future counts as stage 0.
    for (const auto& [age, stage] : {std::pair{-50, 0}, {899, 0}, {900, 1}, {3599, 3}, {3600, 4}, {99999, 4}})
        EXPECT_EQ(CropItem(Record{{"item_id", "10000"}, {"plant_time", NOW - age}}).growStep, stage) << age;
    EXPECT_TRUE(CropItem(Record{{"item_id", "10000"}}).canHarvest());
    EXPECT_FALSE(CropItem(Record{{"item_id", "0"}}).hasCrop());

    CropItem crop(Record{{"item_id", "10000"}, {"plant_time", NOW - 1200}, {"positionx", 3}, {"positiony", 4}});
    EXPECT_EQ(crop.sceneIndex(), 9004);
    crop.speed();
    // The clock stands still in the loop, so the new stage comes from speed() alone. It is
    // reported once, and the further calls up to 44 stay quiet.
    for (int call = 1; call <= 44; ++call)
        EXPECT_EQ(crop.update(), call == 22) << call;
    EXPECT_EQ(crop.growStep, 3);
    // The crop was 1200 seconds old and needs 3600. With 600 left, speed() has gained 1800
    // seconds, half an hour.
    EXPECT_EQ(crop.remainTime(), 600);
}

TEST_F(FarmModels, AnAnimalIsReadyOneLifeCycleAfterItsFeed) {
    AnimalItem animal(Record{{"item_id", "80000"}});
    EXPECT_TRUE(animal.canFeed());
    animal.feed();
    // A life of 2 means two minutes, so at 119 seconds the animal still grows and at 120 it is
    // ready.
    SystemDate::setSystemTime(NOW + 119);
    EXPECT_TRUE(animal.isGrowing() && !animal.canHarvest() && !animal.canFeed());
    SystemDate::setSystemTime(NOW + 120);
    EXPECT_TRUE(animal.canHarvest() && !animal.isGrowing());
    animal.harvest();
    EXPECT_EQ(animal.getLeftTime(), -1);
    // speed() makes the animal ready even though it was not fed again after the harvest.
    animal.speed();
    EXPECT_TRUE(animal.canHarvest());
}

} // namespace
} // namespace tamblewick
