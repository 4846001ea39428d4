#include "gateway/GatewayFixture.h"
#include "gateway/account/AccountRecords.h"

namespace tamblewick {
namespace {

using C = Configrations;

class GatewayRefusal : public GatewayTest {
protected:
    Value books() { return List{accountRecord(ann()), accountRecord(bob())}; }
};

TEST_F(GatewayRefusal, OfABadEnvelope) {
    const auto purchase = json(R"({"item_id": "10000", "count": 1, "method": 1})");
    const auto sound = signedCall("ann", Routes::BUYITEM, purchase);
    auto tampered = sound;
    tampered.replace(tampered.find("10000"), 5, "10001");
    const std::pair<const char*, std::string> cases[] = {
        {"another key", signedCall("ann", Routes::BUYITEM, purchase, "another")},
        {"changed on the way", tampered},
        {"truncated", sound.substr(0, sound.size() - 1)},
        {"oversized", sound + std::string(MAX_PACKET_SIZE, ' ')},
        {"empty", ""},
        {"no record", encodeCall({Routes::REMOTE_METHOD, 5})},
        {"another method", encodeCall({"Other.method", decodeCall(sound)->argument})},
        {"another's gameuid", signedCall("ann", Routes::LOGIN, Record{{"gameuid", "1002"}})},
        {"another's gameuid in a ping", signedCall("ann", Routes::UPDATEACTIONS, Record{{"gameuid", "1002"}})},
        {"a gameuid without an account", signedCall("cy", Routes::LOGIN, Record{{"gameuid", "1001"}})},
        {"never logged in", signedCall("cy", Routes::BUYITEM, purchase)},
        {"a built-in farmer's empty uid", signedCall("", Routes::LOGIN, {})},
        {"unknown route", signedCall("ann", Routes::ACTIVATE, {})},
    };
    const auto before = books();
    for (const auto& [name, body] : cases) {
        EXPECT_EQ(send(body)["__code"], 1) << name;
        EXPECT_EQ(books(), before) << name;
    }
    EXPECT_FALSE(gateway.findAccount("1003"));
    EXPECT_EQ(send(sound), json(R"({"__code": 0, "__end_time": 1800000000})"));
    call(Routes::UPDATEACTIONS, R"({"actionId": "10001"})", "cy");
}

TEST_F(GatewayRefusal, OfWhatThePlayerMayNotDoChangesNothing) {
    arrange([](Account& account) {
        account.gem = 1;
        account.decorations = {{1, "50000"}, {2, "51003", 8, 8}, {3, "52003", 5, 5}};
        account.coin = 89;
        account.items.push_back({"14000", 1});
        account.items.push_back({"22001", 4});
    });
    const std::pair<const char*, Value> cases[] = {
        {Routes::UPDATEFAME, R"({"target_gameuid": "1002", "method": 4, "list": [{"data_id": 1}]})"},
        {Routes::UPDATEFAME, batch(10, "[]")},
        {Routes::UPDATEFAME, batch(C::HARVEST, R"([{"data_id": 1}, {"data_id": 1}])")},
        {Routes::UPDATEFAME, batch(C::HARVEST, R"([{"data_id": 4}])")},
        {Routes::UPDATEFAME, batch(C::HARVEST, R"([{"data_id": 1.5}])")},
        {Routes::UPDATEFAME, batch(C::PLANT, R"([{"data_id": 1, "item_id": "10000", "plant_time": 0}])")},
        {Routes::UPDATEFAME, batch(C::PLANT, R"([{"data_id": 3, "item_id": "10001", "plant_time": 0}])")},
        {Routes::UPDATEFAME, batch(C::PLANT, R"([{"data_id": 3, "item_id": "20001", "plant_time": 0}])")},
        {Routes::UPDATEFAME, batch(C::PLANT, R"([{"data_id": 3, "item_id": "10000", "plant_time": "soon"}])")},
        {Routes::UPDATEFAME, batch(C::SPEED, R"([{"data_id": 3}])")},
        {Routes::UPDATEFAME, batch(C::ADD_FIELD, R"([{"data_id": 1001, "positionx": 13, "positiony": 0}])")},
        {Routes::UPDATEFAME, batch(C::ADD_FIELD, R"([{"data_id": 1, "positionx": 0, "positiony": 0}])")},
        {Routes::UPDATEFAME, batch(C::MOVE, R"([{"data_id": 2, "type": "Entity", "positionx": 0, "positiony": 0}])")},
        {Routes::UPDATEFAME, batch(C::SELL, R"([{"data_id": 1, "type": "Entity"}])")},
        {Routes::UPDATEFAME,
         batch(C::BUILD, R"([{"data_id": 9, "item_id": "90000", "positionx": 0, "positiony": 0}])")},
        {Routes::SEARCHING, R"({"data_id": 2})"},
        {Routes::SEARCHING, R"({"data_id": 3})"},
        {Routes::EXTENDFARMLAND, R"({"method": 1})"},
        {Routes::EXTENDFARM, R"({"method": 2})"},
        {Routes::BUYITEM, R"({"item_id": "10000", "count": 9, "method": 1})"},
        {Routes::BUYITEM, R"({"item_id": "10000", "count": -1, "method": 1})"},
        {Routes::BUYITEM, R"({"item_id": "10000", "count": 4294967297, "method": 1})"},
        {Routes::BUYITEM, R"({"item_id": "10000", "count": 1, "method": 3})"},
        {Routes::BUYITEM, R"({"item_id": "14000", "count": 1, "method": 1})"},
        {Routes::BUYITEM, R"({"item_id": "51000", "count": 1, "method": 1})"},
        {Routes::BUYITEM, R"({"item_id": "19999", "count": 1, "method": 1})"},
        {Routes::SELLITEM, R"({"item_id": "10000", "count": 11})"},
        {Routes::SELLITEM, R"({"item_id": "14000", "count": 1})"},
        {Routes::BUYCOINS, R"({"item_id": "littleFarmCoin"})"},
        {Routes::BUYCOINS, R"({"item_id": "littleFarmGem"})"},
        {Routes::GOOGLEPAY, R"({"receipt": {"orderId": "A1", "productId": "another.game"}})"},
        {Routes::CHANGENAME, R"({"newname": "Ann"})"},
        {Routes::CREATPERSON, R"({"name": "sixteen letters!", "sex": 0})"},
        {Routes::CREATPERSON, Record{{"name", "\xFF"}, {"sex", 0}}},
        {Routes::CREATPERSON, R"({"name": "Ann", "sex": 2})"},
        {Routes::UpgradeSkill, "{}"},
        {Routes::UserSkill, R"({"speed": [1, 2, 4]})"},
        {Routes::ADD_FORMULA, R"({"id": "72001"})"},
        {Routes::ADD_FORMULA, R"({"id": "70003"})"},
        {Routes::UNLOCK_FORMULA, R"({"id": "72000", "method": 2})"},
        {Routes::CREAT_MISSIONS, R"({"missions": [{"item_id": 7, "need": "", "reward": ""}]})"},
        {Routes::CREAT_MISSIONS, R"({"missions": [{"item_id": 1, "need": "10000:-5", "reward": ""}]})"},
        {Routes::CREAT_MISSIONS, R"({"missions": [{"item_id": 1, "need": "", "reward": "gem:5"}]})"},
        {Routes::CREAT_TASK, R"({"request": "10000:90", "reward": "1:90"})"},
        {Routes::CREAT_TASK, R"({"request": "10000:50", "reward": "1:1"})"},
        {Routes::CREATPET, R"({"item_id": "100001"})"},
        {Routes::UPGRADEPETSKILL, R"({"item_id": "100000", "skill_id": "110000"})"},
        {Routes::VISITFRIEND, R"({"friend_gameuid": "999"})"},
        {Routes::HELPFRIEND, R"({"target": "1001", "speed": [4], "data_id": 1})"},
        {Routes::HELPFRIEND, R"({"target": "1002", "speed": [4]})"},
    };
    const auto before = books();
    for (const auto& [route, fields] : cases) {
        EXPECT_TRUE(refuses(route, fields)) << route << ' ' << fields;
        EXPECT_EQ(books(), before) << route << ' ' << fields;
    }
}

} // namespace
} // namespace tamblewick
