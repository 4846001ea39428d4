#include "gateway/GatewayFixture.h"

#include <set>

namespace tamblewick {
namespace {

using C = Configrations;
using GatewayFarm = GatewayTest;

// The starter farm's fields.
constexpr int EMPTY = 2, TREE = 4;

TEST_F(GatewayFarm, ANewAccountCanPlayTheTutorialAndIsNewUntilItsProfileIsMade) {
    const auto first = call(Routes::LOGIN, {}, "cy");
    EXPECT_EQ(first["is_new"], true);
    EXPECT_EQ(first["user_account"]["gameuid"], "1003");
    EXPECT_EQ(first["user_account"]["user_factory"]["formulas"], "");
    EXPECT_GT(first["treasuresActivity"]["time"].toInt(), START + DAY);

    call(Routes::CREATPERSON, R"({"name": "fifteen letters", "sex": 1})");
    act(C::HARVEST, R"([{"data_id": 1}, {"data_id": 2}])");
    act(C::PLANT, R"([{"data_id": 3, "item_id": "10000", "plant_time": 1800000000}])");
    act(C::SPEED, R"([{"data_id": 4}])");
    act(C::ADD_FIELD, R"([{"data_id": 1001, "positionx": 12, "positiony": 0}])");
    auto account = ann();
    random.script = {0};
    call(Routes::SEARCHING, Record{{"data_id", findBy(account.decorations, &Account::Object::itemId, "51000")->id}});

    const auto again = call(Routes::LOGIN, R"({"gameuid": "1001"})");
    const auto& record = again["user_account"];
    EXPECT_EQ(again["is_new"], false);
    EXPECT_EQ(record["name"], "fifteen letters");
    EXPECT_EQ(record["exp"], 2);
    EXPECT_EQ(record["coin"], 500 - 5 + 30);
    EXPECT_EQ(record["items"], json(R"([{"item_id": "10000", "count": 13}, {"item_id": "10017", "count": 5},
                                        {"item_id": "20001", "count": 4}])"));
    EXPECT_EQ(record["user_actions"], json(R"([{"action_id": "30000", "count": 2}])"));
    EXPECT_EQ(record["user_fields"].list().at(0)["item_id"], "0");
    EXPECT_EQ(record["user_fields"].list().at(3)["plant_time"], START - 1800);
    EXPECT_EQ(record["user_fields"].list().at(5)["positionx"], 12);
    EXPECT_TRUE(refuses(Routes::CREATPERSON, R"({"name": "a free rename", "sex": 0})"));
    EXPECT_TRUE(refuses(Routes::UPDATEFAME, batch(C::ADD_FIELD, R"([{"data_id":1002,"positionx":0,"positiony":8}])")));
}

TEST_F(GatewayFarm, EveryFarmThatIsLaidOutFitsItsFenceAndKeepsGrowing) {
    for (const char* gameuid : {"1001", "1", "2", "3", "4", "5", "6", "7", "8"}) {
        SCOPED_TRACE(gameuid);
        const auto farm = gateway.findAccount(gameuid).value();
        std::set<std::pair<int, int>> taken;
        const auto claim = [&](int left, int top, int width, int depth) {
            EXPECT_LE(std::max(left + width, top + depth), farm.side());
            for (int tile = 0; tile < width * depth; ++tile)
                EXPECT_TRUE(taken.insert({left + tile % width, top + tile / width}).second) << left << ',' << top;
        };
        for (const auto& field : farm.fields)
            claim(field.x, field.y, 2, 2);
        for (const auto& objects : {farm.decorations, farm.ranches})
            for (const auto& [id, itemId, x, y] : objects)
                claim(x, y, specs.getItemSpec(itemId)->bound_x, specs.getItemSpec(itemId)->bound_y);
        EXPECT_LE(std::ssize(farm.fields), farm.fieldAllowance());
    }

    wait(400 * DAY + 1234);
    for (const char* gameuid : {"1", "2", "5"}) {
        const auto visit = call(Routes::VISITFRIEND, Record{{"friend_gameuid", gameuid}});
        const auto isGrowing = [&](const Value& field) {
            return clock.calendarTime() / 1000 - field["plant_time"].toInt() <
                   specs.getItemSpec<CropSpec>(field["item_id"].toText())->totleGrowTime;
        };
        EXPECT_GE(std::ranges::count_if(visit["friend_account"]["user_fields"].list(), isGrowing), 5) << gameuid;
    }
}

TEST_F(GatewayFarm, AcceptsActionsThatArriveLateOrTwice) {
    logIn();
    wait(25);
    act(C::PLANT, R"([{"data_id": 3, "item_id": "10017", "plant_time": 1800000001}])");
    EXPECT_EQ(ann().fields[EMPTY].plantTime, START + 1);
    act(C::SPEED, R"([{"data_id": 3}, {"data_id": 3}])");
    EXPECT_EQ(ann().fields[EMPTY].plantTime, START + 1 - 3600);
    EXPECT_EQ(held("20001"), 3);

    // The first harvest is reported 25 seconds late, and the second, twenty minutes after it, at once.
    wait(600);
    act(C::HARVEST, R"([{"data_id": 5}])");
    EXPECT_TRUE(refuses(Routes::UPDATEFAME, batch(C::HARVEST, R"([{"data_id": 5}])")));
    wait(1200 - 25);
    act(C::HARVEST, R"([{"data_id": 5}])");
    EXPECT_EQ(held("24000"), 20);
    EXPECT_EQ(ann().fields[TREE].itemId, "14000");

    act(C::HARVEST, R"([{"data_id": 1}])");
    act(C::PLANT, R"([{"data_id": 1, "item_id": "10000", "plant_time": 5}])");
    EXPECT_EQ(ann().fields[0].plantTime, START - 60);
}

TEST_F(GatewayFarm, TheSkillCoolsDownIsBoughtOffAndIsUpgraded) {
    call(Routes::UserSkill, R"({"speed": [4]})");
    EXPECT_EQ(ann().fields[3].plantTime, START - 300);
    wait(HOUR + 5);
    EXPECT_TRUE(refuses(Routes::UserSkill, R"({"speed": [4]})"));
    EXPECT_TRUE(refuses(Routes::BuySkillCD, R"({"gem": 6})"));
    call(Routes::BuySkillCD, R"({"gem": 8})");
    EXPECT_EQ(ann().gem, 12);
    EXPECT_EQ(logIn()["skill_time"], START - 8 * HOUR);
    call(Routes::UserSkill, R"({"speed": [4]})");

    arrange([](Account& account) { account.love = 25, account.coin = 3500; });
    EXPECT_EQ(call(Routes::UpgradeSkill)["skill"], "3|5");
    EXPECT_EQ(ann().love, 0);
    arrange([](Account& account) { account.love = 30; });
    EXPECT_EQ(call(Routes::UpgradeSkill)["skill"], "3|6");
    EXPECT_EQ(ann().coin, 500);
}

TEST_F(GatewayFarm, WeedsGrowEvenWhereTheClientPloughsMeanwhileAndObjectsMoveAndGo) {
    const Value weed = R"({"data_id": 1001, "x": 2, "y": 8})";
    EXPECT_EQ(call(Routes::CREATWEED, weed)["weed"],
              json(R"({"gameuid": "1001", "data_id": 1001, "item_id": "51000", "positionx": 2, "positiony": 8})"));
    EXPECT_EQ(call(Routes::CREATWEED, weed), json("{}"));
    act(C::ADD_FIELD, R"([{"data_id": 1001, "positionx": 2, "positiony": 8}])");
    act(C::BUILD, R"([{"data_id": 1002, "item_id": "52000", "positionx": 0, "positiony": 0}])");
    act(C::MOVE, R"([{"data_id": 1001, "type": "Crop", "positionx": 3, "positiony": 9},
                     {"data_id": 1002, "type": "Entity", "positionx": 13, "positiony": 5}])");
    act(C::SELL, R"([{"data_id": 1001, "type": "Entity"}, {"data_id": 1, "type": "Crop"}])");

    const auto account = ann();
    EXPECT_FALSE(account.hasObject(1001));
    EXPECT_EQ(account.decorations.back().x, 13);
    EXPECT_EQ(account.fields.front().id, 2);
    EXPECT_EQ(account.fields.back().y, 9);
}

TEST_F(GatewayFarm, DiggingChargesItsPriceAndYieldsEveryKindOfFind) {
    struct Case {
        const char* dug;
        double draw;
        const char* cost;
        OwnedItem find;
    };
    const Case cases[] = {
        {"51000", 0.25, R"({"id": "coin", "count": -5})", {"exp", 3}},
        {"51002", 0.45, R"({"id": "gem", "count": -1})", {"20001", 3}},
        {"51000", 0.65, R"({"id": "coin", "count": -5})", {"26005", 1}},
        {"51000", 0.75, R"({"id": "coin", "count": -5})", {"14000", 1}},
        {"51001", 0.95, R"({"id": "coin", "count": -40})", {"52002", 1}},
    };
    for (const auto& [dug, draw, cost, find] : cases) {
        arrange([id = dug](Account& account) { account.decorations = {{7, id, 3, 4}}; });
        random.script = {draw, 0.99};
        const auto answer = call(Routes::SEARCHING, R"({"data_id": 7})");
        EXPECT_EQ(answer["cost"], json(cost));
        EXPECT_EQ(OwnedItem::fromRecord(answer["reward"]), find);
        EXPECT_EQ(answer["hasDeco"], !ann().decorations.empty());
    }
    EXPECT_EQ(logIn()["user_deco"],
              json(R"([{"gameuid": "1001", "data_id": 7, "item_id": "52002", "positionx": 3, "positiony": 4}])"));
    EXPECT_EQ(itemListText(ann().items), "10000:10|10017:5|20001:8|26005:1|14000:1");
    EXPECT_EQ(ann().coin, 445);
    EXPECT_EQ(ann().gem, 19);
    EXPECT_EQ(ann().exp, 3);
}

TEST_F(GatewayFarm, RanchesAreBoughtByLevelFilledFedAndCollected) {
    const auto coop = [](int id) -> Value {
        return Record{{"ranch", Record{{"data_id", id}, {"item_id", "90000"}, {"positionx", 0}, {"positiony", 8}}},
                      {"animal", Record{{"data_id", id}, {"item_id", "80000"}, {"house_id", id}}}};
    };
    arrange([](Account& account) { account.exp = 90, account.coin = 2000, account.items = {{"21000", 2}}; });
    EXPECT_EQ(call(Routes::CREATRANCH, coop(1001))["change"], json(R"({"type": "coin", "number": -150})"));
    EXPECT_TRUE(refuses(Routes::CREATRANCH, coop(1002)));
    arrange([](Account& account) { account.exp = 1440; });
    EXPECT_EQ(call(Routes::CREATRANCH, coop(1002))["change"]["number"], -900);

    const Value hen = R"({"item_id": "80000", "house_id": 1001, "method": 1})";
    EXPECT_TRUE(refuses(Routes::BUYANIMAL, R"({"item_id": "80001", "house_id": 1001, "method": 1})"));
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(call(Routes::BUYANIMAL, hen)["animal"]["data_id"], id);
    EXPECT_TRUE(refuses(Routes::BUYANIMAL, hen));
    EXPECT_EQ(ann().coin, 2000 - 150 - 900 - 3 * 80);

    act(C::MOVE, R"([{"data_id": 1002, "type": "Ranch", "positionx": 10, "positiony": 10}])");
    act(C::FEEDANIMAL, R"([{"data_id": 1001}])");
    EXPECT_TRUE(refuses(Routes::UPDATEFAME, batch(C::FEEDANIMAL, R"([{"data_id": 1001}])")));
    EXPECT_TRUE(refuses(Routes::UPDATEFAME, batch(C::HARVESTANIMAL, R"([{"data_id": 1001}])")));
    EXPECT_TRUE(refuses(Routes::UPDATEFAME, batch(C::HARVESTANIMAL, R"([{"data_id": 1}])")));
    wait(20 * 60 - 3);
    act(C::HARVESTANIMAL, R"([{"data_id": 1001}])");
    const auto account = ann();
    EXPECT_EQ(itemListText(account.items), "21000:1|22000:2");
    EXPECT_EQ(itemListText(account.harvests), "35000:1");
    EXPECT_EQ(account.exp, 1442);
    EXPECT_EQ(account.animals.front().feedTime, 0);
    EXPECT_EQ(account.ranches.back().x, 10);
}

TEST_F(GatewayFarm, PetsAreAdoptedOnceAndTrainedAndTheCaretakerKeepsItsInterval) {
    arrange([](Account& account) {
        account.items = {{"20002", 45}};
        account.animals = {{1, "80001", 9, START}, {2, "80001", 9, START}, {3, "80001", 9, 0}};
    });
    EXPECT_EQ(call(Routes::CREATPET, R"({"item_id": "100000"})")["pet"]["skillLevel"], "110000:0|110002:0");
    EXPECT_EQ(call(Routes::CREATPET, R"({"item_id": "100000"})"), json("{}"));
    call(Routes::CREATPET, R"({"item_id": "100002"})");
    const Value quietDays = R"({"item_id": "100000", "skill_id": "110002"})";
    EXPECT_EQ(call(Routes::UPGRADEPETSKILL, quietDays)["skill"], "110000:0|110002:1");
    EXPECT_EQ(call(Routes::UPGRADEPETSKILL, quietDays), json("{}"));
    for (int level = 1; level <= 2; ++level)
        call(Routes::UPGRADEPETSKILL, R"({"item_id": "100002", "skill_id": "110003"})");
    EXPECT_EQ(held("20002"), 45 - 15 - 20 - 2 - 4);

    const auto looksAfter = [&](int animal) {
        random.script = {0};
        return call(Routes::PETLOOKAFTER, Record{{"item_id", "100002"}, {"animal_id", animal}})["type"].isTruthy();
    };
    EXPECT_TRUE(looksAfter(1));
    act(C::HARVESTANIMAL, R"([{"data_id": 1}])");
    EXPECT_FALSE(looksAfter(2));
    wait(25 * 60);
    EXPECT_FALSE(looksAfter(3));
    wait(25 * 60);
    EXPECT_TRUE(looksAfter(2));
}

} // namespace
} // namespace tamblewick
