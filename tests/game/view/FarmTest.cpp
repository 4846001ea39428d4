#include "engine/core/Files.h"
#include "engine/display/Stage.h"
#include "engine/remoting/Bytes.h"
#include "game/controller/AnimalController.h"
#include "game/model/avatar/Map.h"
#include "game/service/LocalFiles.h"
#include "game/view/FarmScene.h"
#include "game/view/TweenEffectLayer.h"
#include "game/view/effect/RainEffect.h"
#include "game/view/entity/AnimalEntity.h"
#include "game/view/entity/BeaEntity.h"
#include "game/view/entity/BirdEntity.h"
#include "game/view/entity/CropEntity.h"
#include "game/view/entity/RanchEntity.h"
#include "game/view/entity/StandAnimalEntity.h"
#include "game/view/panel/factory/FactoryPanel.h"
#include "game/view/panel/reward/RewardPanel.h"
#include "game/view/panel/shop/Offers.h"
#include "game/view/panel/store/TreasurePanel.h"
#include "support/PlayFixture.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* POTATO = "10000";
constexpr const char* APPLE_TREE = "14000";
constexpr const char* APPLE = "24000";
constexpr const char* FERTILISER = "20001";
constexpr const char* CHICKEN_FEED = "21000";
constexpr const char* EGG = "22000";
constexpr const char* FACTORY = "50000";
constexpr const char* WEED = "51000";
constexpr const char* WELL = "52003";
constexpr const char* CHICKEN = "80000";
constexpr const char* COOP = "90000";
constexpr int LONG_AGO = 1;

std::shared_ptr<GameEntity> ownerOf(int x, int y) {
    return Map::intance().getTileByIos(x, y)->owner.lock();
}

int countOf(std::string_view id) {
    return localPlayer().getOwnedItem(id).count;
}

Record object(int id, const char* item, int x, int y) {
    return {{"gameuid", "7"}, {"data_id", id}, {"item_id", item}, {"positionx", x}, {"positiony", y}};
}

Record field(int id, const char* crop, int x, int y, int planted = LONG_AGO) {
    Record record = object(id, crop, x, y);
    record.set("plant_time", planted);
    return record;
}

Record chicken(int id, int coop, int fed) {
    return {{"data_id", id}, {"item_id", CHICKEN}, {"house_id", coop}, {"feedTime", fed}};
}

List stock(const char* id, int count) {
    return {Record{{"item_id", id}, {"count", count}}};
}

void holdNewCoop() {
    homeFarm()->addMoveEntity(makeEntity<RanchEntity>(std::make_shared<EntityItem>(Record{{"item_id", COOP}})));
}

struct Farm : GameFixture {
    /// The batches so far, each as its action type and its entry ids: "4: 1001 1002".
    std::vector<std::string> batches() {
        std::vector<std::string> lines;
        for (const Value& batch : server.sent(Routes::UPDATEFAME)) {
            lines.push_back(batch["method"].toText() + ":");
            for (const Value& action : batch["list"].list())
                lines.back() += " " + action["data_id"].toText();
        }
        return lines;
    }

    void setOutForFriend(List fields = {}) {
        server.answerNext(Routes::VISITFRIEND, {{"friend_account", Record{{"gameuid", "9"}, {"user_fields", fields}}}});
        game().visitFriend("9");
    }

    void visitFriend(List fields = {}) {
        setOutForFriend(std::move(fields));
        settle();
    }

    std::size_t flyingCount(std::string_view texture) {
        return std::ranges::count_if(screen().findAll<Image>(game().effectLayer.get()),
                                     [&](const auto& image) { return image->texture().name().starts_with(texture); });
    }

    bool farmShows(std::string_view texture) { return screen().findByTexture(texture, &farm()) != nullptr; }
};

TEST_F(Farm, TheCameraPansAfterFiftyUnitsAndAlwaysCoversTheView) {
    screenSize = {1280, 720};
    logIn();
    EXPECT_EQ(farm().position(), (Point{-325, -162.5}));

    screen().press({600, 300});
    screen().moveTo({649, 300});
    screen().moveTo({650, 300});
    EXPECT_EQ(farm().x(), -325);
    screen().moveTo({670, 290});
    EXPECT_EQ(farm().position(), (Point{-305, -172.5}));
    screen().moveTo({1200, 0});
    EXPECT_EQ(farm().position(), (Point{0, -325}));

    // A touch that is lost leaves no drag behind.
    screen().stage().fingers().cancelAll();
    screen().drag({600, 300}, {560, 300});
    EXPECT_EQ(farm().x(), 0);

    const Point middle = Map::intance().iosToScene(7, 7);
    farm().foucesOn(middle);
    screen().pinch({400, 300}, 100, 300);
    EXPECT_EQ(farm().scaleX(), 2);
    EXPECT_LT(farm().localToGlobal(middle).distance({640, 360}), 1e-6);
    for (int notch = 0; notch < 60; ++notch)
        screen().wheel({600, 300}, -0.25);
    EXPECT_NEAR(farm().scaleX(), 0.7, 0.011);
    EXPECT_TRUE(farm().globalBounds().contains(Rect{0.1, 0.1, 1279, 719}));
}

TEST_F(Farm, IsDrawnBackToFrontAndLeavesOutWhatTheDataLacks) {
    logIn({{"user_deco", List{object(1001, WELL, 9, 9), object(2000, "59999", 12, 0), object(1002, WELL, 0, 9)}},
           {"user_ranch", List{object(1003, COOP, 4, 4)}},
           {"user_animal", List{chicken(1001, 1003, 0), chicken(1500, 77, 0)}},
           {"user_fields", List{field(1001, POTATO, 4, 2), field(1002, "19999", 12, 12)}}});
    std::vector<std::string> drawn;
    for (const auto& image : screen().findAll<Image>(&farm()))
        if (const std::string& name = image->texture().name(); name.find('/') == name.npos)
            drawn.push_back(name);
    EXPECT_THAT(drawn, ElementsAre("bgCell", "FieldLand", "FieldLand", "PotatoStatic4", "ChickenCoop", "Well", "Well",
                                   "AngryIcon"));
    EXPECT_TRUE(
        std::ranges::is_sorted(screen().findAll<GameEntity>(farm().entityLayer.get()), {}, &GameEntity::sceneIndex));
    EXPECT_THAT(farm().entitiesOf<AnimalEntity>(), SizeIs(1));
    EXPECT_EQ(farm().maxAnimalId, 1500);
    EXPECT_EQ(farm().maxDecId, 2001) << "the unknown object's id, and one for a weed";

    for (const char* tool : {"seed", "speed", "harvest", ""}) {
        game().selectTool = tool;
        game().selectSeed = POTATO;
        screen().tap(at(12, 12));
        EXPECT_EQ(game().selectTool, tool);
    }
    flush();
    EXPECT_THAT(batches(), IsEmpty());
}

TEST_F(Farm, ASwipeIsOneBatchAndAnotherKindOfActionSendsItAtOnce) {
    logIn({{"exp", 100},
           {"user_fields", List{field(1001, POTATO, 0, 4), field(1002, POTATO, 2, 4), field(1003, APPLE_TREE, 4, 4),
                                field(1004, POTATO, 6, 4, START), field(1005, POTATO, 8, 4)}}});
    screen().tap(at(0, 4));
    screen().skip(500);
    tapText("harvest");
    screen().drag(at(0, 4), at(9, 4), 20);
    EXPECT_EQ(countOf(POTATO), 6);
    EXPECT_EQ(countOf(APPLE), 10);
    EXPECT_EQ(localPlayer().exp, 107);
    EXPECT_EQ(localPlayer().getActionItem("30000").count, 3);
    EXPECT_TRUE(farmShows("AppleTreeStatic0") && farmShows("TreeLand") && !farmShows("PotatoStatic4"));
    EXPECT_EQ(flyingCount("AppleIcon"), 10u);
    EXPECT_THAT(batches(), IsEmpty());

    game().selectTool = "seed";
    game().selectSeed = POTATO;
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
    for (const Point place : {at(7, 6), at(7, 7), at(6, 7)})
        screen().moveTo(place);
    EXPECT_EQ(countOf(FERTILISER), 3);
    for (const Point place : {at(11, 6), at(11, 7), at(7, 7), at(6, 7)})
        screen().moveTo(place);
    screen().release();
    EXPECT_EQ(countOf(FERTILISER), 2);

    // On a grown tree's crown, over tiles that are not its own; but not in the empty air over a sapling.
    const Point crown = at(6, 6) - Point{0, 40};
    screen().tap(crown - Point{0, 35});
    EXPECT_EQ(countOf(FERTILISER), 2);
    localPlayer().cropItems[0]->growStep = 2;
    ownerOf(6, 6)->surface->setCurrentFrame(2);
    screen().tap(crown);
    screen().tap(at(6, 6));
    EXPECT_EQ(countOf(FERTILISER), 0);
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
    screen().tap(at(6, 6));
    for (const Point place : {at(7, 6), at(7, 7), at(9, 7)})
        screen().hover(place);
    EXPECT_EQ(countOf(FERTILISER), 3);
    screen().hover(at(7, 7));
    EXPECT_EQ(countOf(FERTILISER), 2);
}

TEST_F(Farm, WhatIsHeldFollowsAMouseAndIsPutDownByAClick) {
    logIn({{"user_fields", List{field(1001, POTATO, 0, 0)}}});
    game().selectTool = "harvest";
    holdNewCoop();
    screen().hover(at(1, 1));
    screen().hover(at(5, 6));
    screen().tap(at(5, 6));
    EXPECT_TRUE(ownerOf(5, 6) && ownerOf(8, 9));
    EXPECT_EQ(countOf(POTATO), 0);
}

TEST_F(Farm, PloughingNeedsAFreeBlockAndStopsAtTheAllowance) {
    logIn({{"user_deco", List{object(1001, WELL, 4, 1)}}, {"user_fields", List{field(1200, "0", 0, 10)}}});
    game().selectTool = "addFeild";
    const Point camera = farm().position();
    screen().tap(at(13, 5));
    screen().drag(at(0, 0), at(13, 0), 26);
    EXPECT_TRUE(isOpen<ExtendFarmLandPanel>());
    EXPECT_EQ(game().selectTool, "");
    std::vector<int> columns;
    for (const auto& crop : localPlayer().cropItems)
        columns.push_back(crop->positionx);
    EXPECT_THAT(columns, ElementsAre(0, 0, 2, 6, 8, 10));
    EXPECT_LT(farm().position().distance(camera), 100);
    settle();
    EXPECT_THAT(batches(), ElementsAre("1: 1201 1202 1203 1204 1205"));
}

TEST_F(Farm, AMovedObjectIsPutDownOnlyWhereThereIsRoom) {
    logIn({{"user_deco", List{object(1001, WELL, 2, 2), object(1002, WEED, 8, 8)}}});
    const auto well = ownerOf(2, 2);
    game().selectTool = "move";
    screen().tap(at(8, 8));
    EXPECT_TRUE(shows("warnintTip02"));

    screen().drag(at(2, 2), at(7, 7));
    EXPECT_EQ(well->filter(), Filter::glow(0xFF0000));
    EXPECT_EQ(farm().movingEntity(), well);
    farm().removeMoveEntity();
    EXPECT_EQ(well->position(), Map::intance().iosToScene(4, 4));
    EXPECT_EQ(ownerOf(3, 3), well);

    screen().press(at(2, 2));
    screen().moveTo(at(3, 3));
    EXPECT_EQ(well->filter(), Filter::glow(0x66FF33));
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

TEST_F(Farm, DiggingIsPaidForAndRewardedAsTheServerSays) {
    logIn({{"coin", 4}, {"user_deco", List{object(1001, WEED, 2, 2), object(1002, WEED, 8, 8)}}});
    ownerOf(2, 2)->searching();
    EXPECT_TRUE(isOpen<TreasurePanel>());
    DialogController::instance().destroy();

    localPlayer().coin = 5;
    server.answerNext(Routes::SEARCHING, parseJson(R"({"cost": {"id": "gem", "count": -3},
        "reward": {"id": "gem", "count": 10}})")
                                             ->record());
    ownerOf(2, 2)->searching();
    ownerOf(2, 2)->searching();
    settle();
    EXPECT_THAT(server.sent(Routes::SEARCHING), ElementsAre(Record{{"data_id", 1001}}));
    EXPECT_EQ(localPlayer().gem, 27);
    EXPECT_EQ(ownerOf(2, 2), nullptr);
    EXPECT_TRUE(isOpen<RewardPanel>());
}

TEST_F(Farm, AFindReachesTheHomeFarmWhateverWasLoadedMeanwhile) {
    for (const bool leavesHome : {false, true}) {
        logIn({{"user_deco", List{object(1001, WEED, 8, 8)}}, {"user_fields", List{field(1001, POTATO, 0, 0)}}});
        server.answerNext(Routes::SEARCHING, parseJson(R"({"cost": {"id": "coin", "count": -5}, "hasDeco": true,
            "reward": {"id": "52003", "count": 1}})")
                                                 ->record());
        if (leavesHome)
            setOutForFriend();
        else
            game().start();
        ownerOf(8, 8)->searching();
        settle();
        EXPECT_EQ(localPlayer().coin, 995);
        ASSERT_THAT(localPlayer().decorationItems, SizeIs(1));
        EXPECT_EQ(localPlayer().decorationItems[0]->item_id, WELL);
        EXPECT_EQ(farmShows("Well"), !leavesHome);
        EXPECT_EQ(farmShows("PotatoStatic4"), !leavesHome);
        EXPECT_FALSE(farmShows("Weed"));
    }
}

TEST_F(Farm, AWeedSpringsUpAtMostOnceAnHour) {
    logIn();
    const std::string path = dataFile("__weed.txt");
    const auto saved = [](int second) {
        std::string bytes;
        appendWhole(bytes, second, 4);
        return bytes;
    };
    const auto weedsAskedFor = [&](const std::string& file) {
        writeFile(path, file);
        server.requests.clear();
        // As after a failed batch, two logins are under way at once.
        game().start();
        game().start();
        settle();
        return server.sent(Routes::CREATWEED).size();
    };
    EXPECT_EQ(weedsAskedFor(saved(now() - 3598)), 0u);
    EXPECT_EQ(weedsAskedFor("abc"), 1u);
    server.answerNext(Routes::CREATWEED, {{"weed", object(1001, WEED, 3, 4)}});
    EXPECT_EQ(weedsAskedFor(saved(now() - 3601)), 1u);
    EXPECT_NEAR(static_cast<double>(ByteReader(readFile(path).value()).whole(4)), now(), 1);
    EXPECT_THAT(localPlayer().decorationItems, SizeIs(1));
    EXPECT_TRUE(ownerOf(4, 5) && ownerOf(4, 5)->isWild());

    writeFile(path, "");
    server.requests.clear();
    visitFriend();
    EXPECT_THAT(server.sent(Routes::CREATWEED), IsEmpty());
}

TEST_F(Farm, ATapOnARanchCollectsOrElseFeedsOrElseTellsTheTime) {
    logIn({{"exp", 100},
           {"items", stock(CHICKEN_FEED, 1)},
           {"user_ranch", List{object(1001, COOP, 4, 4)}},
           {"user_animal", List{chicken(1001, 1001, 0), chicken(1002, 1001, LONG_AGO)}}});
    EXPECT_TRUE(farmShows("AngryIcon") && farmShows("EggIcon"));
    screen().tap(at(5, 5));
    EXPECT_EQ(game().selectTool, "harvestanimal");
    EXPECT_EQ(countOf(EGG), 2);
    EXPECT_EQ(countOf(CHICKEN_FEED), 1);
    EXPECT_EQ(localPlayer().getActionItem("35000").count, 1);
    EXPECT_FALSE(farmShows("EggIcon"));

    screen().tap(at(4, 7));
    EXPECT_EQ(game().selectTool, "feedanimal");
    screen().tap(at(4, 7));
    EXPECT_TRUE(isOpen<FactoryPanel>());
    DialogController::instance().destroy();

    localPlayer().addItem({CHICKEN_FEED, 1});
    screen().tap(at(4, 7));
    screen().tap(at(4, 7));
    EXPECT_FALSE(farmShows("AngryIcon"));
    EXPECT_TRUE(shows("info"));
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
    EXPECT_FALSE(isOpen<AnimalEntity>() || farmShows("AngryIcon"));
    screen().release();
    std::vector<Point> places;
    for (const auto& animal : screen().findAll<AnimalEntity>())
        places.push_back(animal->position());
    const Map& map = Map::intance();
    EXPECT_THAT(places, testing::UnorderedElementsAre(map.iosToScene(10, 10), map.iosToScene(10, 11),
                                                      map.iosToScene(11, 10), map.iosToScene(11, 11)));
    EXPECT_TRUE(farmShows("AngryIcon"));
}

TEST_F(Farm, TheAnimalOutsideOffersTheLowestRanchNotYetOwned) {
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
    EXPECT_FALSE(farm().movingEntity() || coop->canGetMore());
    screen().release();
    EXPECT_TRUE(farmShows("AngryIcon") && isOpen<StandAnimalEntity>());
    EXPECT_EQ(localPlayer().coin, 1000);

    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::CREATRANCH), ElementsAre(*parseJson(R"({
        "ranch": {"data_id": 1002, "item_id": "90000", "positionx": 5, "positiony": 6},
        "animal": {"data_id": 1001, "item_id": "80000", "house_id": 1002}})")));
    EXPECT_EQ(localPlayer().coin, 850);
    EXPECT_TRUE(coop->canGetMore() && !isOpen<StandAnimalEntity>());
}

TEST_F(Farm, ANewRanchIsThereOnceAfterAFarmLoadThatOvertookItsAnswer) {
    for (const bool byLogin : {false, true}) {
        logIn();
        server.hold();
        if (byLogin)
            game().start();
        holdNewCoop();
        screen().drag(at(0, 0), at(5, 6));
        if (!byLogin)
            game().LoginFarm();
        server.release();
        settle();
        EXPECT_THAT(localPlayer().userRanchItems, SizeIs(1));
        EXPECT_THAT(farm().entitiesOf<RanchEntity>(), ElementsAre(ownerOf(8, 9)));
        EXPECT_THAT(farm().entitiesOf<AnimalEntity>(), SizeIs(1));
    }
}

/// Seven growing trees, a ripe crop and an empty field.
List orchard(int planted) {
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
    EXPECT_TRUE(shows("skillTip03"));
    EXPECT_EQ(localPlayer().skill_time, 0);

    logIn({{"user_fields", orchard(START)}});
    farm().playSkill();
    farm().playSkill();
    EXPECT_NEAR(localPlayer().skill_time, now(), 1);
    settle();
    ASSERT_THAT(server.sent(Routes::UserSkill), SizeIs(1));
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
    EXPECT_THAT(plantedAt(START - 1800), SizeIs(5));
    EXPECT_EQ(server.sent(Routes::HELPFRIEND).at(0)["data_id"], 1);
    ASSERT_THAT(currentPlayer().user_mes_vec, SizeIs(1));
    EXPECT_EQ(currentPlayer().user_mes_vec[0].f_gameuid, "7");
    EXPECT_EQ(flyingCount("loveIcon"), 1u);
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

TEST_F(Farm, BeesAndBirdsComeAndGoAndNoToolTouchesThem) {
    logIn({{"exp", 10}, {"user_fields", List{field(1001, POTATO, 6, 6)}}});
    const auto sendOut = [&](double luck) {
        screen().random().script = {luck};
        for (int tick = 0; tick < 502 && !screen().random().script.empty(); ++tick)
            AnimalController::instance().tick();
    };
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
    const std::weak_ptr<FarmScene> oldFarm = game().currentFarm;
    const std::weak_ptr<GameEntity> oldField = ownerOf(6, 6);
    visitFriend();
    screen().release();
    screen().skip(20000);
    EXPECT_TRUE(oldFarm.expired() && oldField.expired());
    EXPECT_THAT(farm().entityDic, IsEmpty());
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
    use("", at(0, 0), at(4, 5));
    use("", at(5, 6), at(5, 6));
    ownerOf(12, 0)->searching();
    expectSameBooks();
    EXPECT_THAT(stored().fields, SizeIs(4));
    EXPECT_EQ(countOf(APPLE), 10);
    EXPECT_TRUE(ownerOf(0, 4) && !ownerOf(0, 12) && !ownerOf(0, 0));
    EXPECT_TRUE(localPlayer().animalItems.at(0)->isGrowing());

    DialogController::instance().destroy();
    screen().tap(at(11, 11));
    EXPECT_TRUE(isOpen<FactoryPanel>());
}

} // namespace
} // namespace tamblewick
