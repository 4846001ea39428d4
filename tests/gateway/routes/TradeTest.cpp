/*
 * Puts the gateway's trade through its paces: shop purchases, paid receipts, the factory queue,
 * missions, orders between players, login rewards and achievements. The tests prepare a stored
 * account, send requests through call or refuses, move the clock with wait, and compare the answer
 * or the account as it stands afterwards. Within a test the clock and the accounts carry on from
 * step to step, so the expected numbers build on one another and the order of calls matters.
 * Several tests send the same request twice to check that it pays once.
 */
#include "gateway/GatewayFixture.h"

namespace tamblewick {
namespace {

using GatewayTrade = GatewayTest;

// Reads the result back through a login, so a case checks what was stored and not merely what was
// answered. The coins and gems are changes against the start, while shown is the full JSON
// expected under key.
TEST_F(GatewayTrade, ChargesWhatTheClientsDialogsCharge) {
    struct Case {
        const char* route;
        const char* fields;
        int coins;
        int gems;
        const char* key;
        const char* shown;
    };
    // The first case buys 7 at 40 coins, which costs 280 and raises the 5 held to 12. Selling all
    // 5 leaves an entry with count 0. Creating a task takes its reward of 160 coins from the owner
    // at once. The new name holds quotes and an emoji, which must come back unchanged.
    const Case cases[] = {
        {Routes::BUYITEM, R"({"item_id": "10017", "count": 7, "method": 1})", -280, 0, "items",
         R"([{"item_id": "10017", "count": 12}])"},
        {Routes::BUYITEM, R"({"item_id": "14000", "count": 2, "method": 2})", 0, -20, "items",
         R"([{"item_id": "10017", "count": 5}, {"item_id": "14000", "count": 2}])"},
        {Routes::SELLITEM, R"({"item_id": "10017", "count": 5})", 20, 0, "items", R"([{"item_id":"10017","count":0}])"},
        {Routes::BUYCOINS, R"({"item_id": "littleFarmCoin"})", 10000, -10, "gem", "10"},
        {Routes::EXTENDFARM, R"({"method": 2})", 0, -4, "extend", "1"},
        {Routes::EXTENDFARMLAND, R"({"method": 1})", -20, 0, "crop_extend", "1"},
        {Routes::EXPAND_FACTORY_TILE, R"({"method": 2})", 0, -3, "user_factory",
         R"({"formulas": "", "workTime": 0, "workTimeIndex": 0, "expand": 1, "other": "0"})"},
        {Routes::UNLOCK_FORMULA, R"({"id": "72002", "method": 2})", 0, -4, "user_factory",
         R"({"formulas": "", "workTime": 0, "workTimeIndex": 0, "expand": 0, "other": "0:2"})"},
        {Routes::CHANGENAME, R"({"newname": "'); DROP 中文😀 \""})", 0, -2, "name", R"("'); DROP 中文😀 \"")"},
        {Routes::CHANGESEX, R"({"newsex": 1})", 0, -2, "sex", "1"},
        {Routes::CREAT_TASK, R"({"npc": 0, "request": "10000:80|10017:20", "reward": "1:160"})", -160, 0, "user_task",
         R"({"my_order": "0;10000:80|10017:20;1:160;1800000000"})"},
    };
    auto start = ann();
    start.exp = 10;
    start.items = {{"10017", 5}};
    for (const auto& [route, fields, coins, gems, key, shown] : cases) {
        SCOPED_TRACE(route);
        // Without this the costs would add up from case to case and the item counts would depend
        // on the order of the table.
        gateway.save(start);
        call(route, fields);
        const auto account = logIn();
        EXPECT_EQ(account["coin"], start.coin + coins);
        EXPECT_EQ(account["gem"], start.gem + gems);
        EXPECT_EQ(account[key], json(shown));
    }
}

TEST_F(GatewayTrade, AReceiptIsCreditedOnceWithTheBonusThatWasOffered) {
    const Value receipt = R"({"receipt": {"orderId": "A1", "productId": "tamblewick.littlefarmgem"}})";
    // Read before paying, because the bonus is compared with what this login offered.
    const auto offer = call(Routes::LOGIN)["treasuresActivity"];
    const auto first = call(Routes::GOOGLEPAY, receipt);
    EXPECT_EQ(first["gem"], 220);
    EXPECT_EQ(first["items"], offer["littleFarmGem"]);
    // The repeated receipt is answered with the balance alone, 20 + 200 = 220 gems, and no items.
    // Bob's answer shows the 20 gems he had, so an order id is spent for him as well as for ann.
    EXPECT_EQ(call(Routes::GOOGLEPAY, receipt), json(R"({"gem": 220})"));
    EXPECT_EQ(call(Routes::GOOGLEPAY, receipt, "bob"), json(R"({"gem": 20})"));
    EXPECT_EQ(ann().coin, 2500);

    // A credit that fails half-way does not use the receipt up.
    const Value large = R"({"receipt": {"orderId": "A2", "productId": "brisel_farm.largefarmgem"}})";
    // At INT_MAX there is no room for the coins of this credit, so it is refused. Afterwards the
    // same receipt must still pay, 220 + 1100 = 1320 gems; had it been used up, the answer would
    // stay at 220.
    arrange([](Account& account) { account.coin = INT_MAX; });
    EXPECT_TRUE(refuses(Routes::GOOGLEPAY, large));
    arrange([](Account& account) { account.coin = 0; });
    EXPECT_EQ(call(Routes::GOOGLEPAY, large)["gem"], 1320);
}

TEST_F(GatewayTrade, TheFactoryWorksThroughItsQueueAndIdlesWhenItIsDone) {
    arrange([](Account& account) { account.items = {{"10000", 100}, {"10017", 5}}; });
    const Value potatoes = R"({"id": "71000"})";
    call(Routes::ADD_FORMULA, potatoes);
    call(Routes::ADD_FORMULA, R"({"id": "71017"})");
    EXPECT_EQ(call(Routes::HARVEST_FORMULA)["addItems"], List{});

    // One second short of the 30 that the potatoes take, the harvest already succeeds. The next
    // formula is dated 1800000030, when the first was due, and not by the moment of the harvest.
    wait(29);
    EXPECT_EQ(call(Routes::HARVEST_FORMULA), json(R"({"exp": 1, "addItems": [{"id": "25000", "count": 1}], "formula":
        {"formulas": "71017", "workTime": 1800000030, "workTimeIndex": 0, "expand": 0, "other": "0"}})"));

    // This is second 1000. Formula 71017 is finished but not collected, hence index 1, and as the
    // queue had run dry the new potatoes start now.
    wait(971);
    const auto queue = call(Routes::ADD_FORMULA, potatoes)["formula"];
    EXPECT_EQ(queue["workTimeIndex"], 1);
    EXPECT_EQ(queue["workTime"], START + 1000);
    // The uncollected 71017 still takes a slot: with the potatoes queued above, three more make
    // five, and a sixth entry is refused.
    for (int slot = 3; slot <= 5; ++slot)
        call(Routes::ADD_FORMULA, potatoes);
    EXPECT_TRUE(refuses(Routes::ADD_FORMULA, potatoes));

    // In 60 seconds two of the four potato formulas finish, so two stay queued. Ingredients are
    // taken on queuing: five potato formulas at 5 each bring 10000 from 100 to 75, although three
    // were collected.
    wait(60);
    EXPECT_EQ(call(Routes::HARVEST_FORMULA)["formula"]["formulas"], "71000:71000");
    EXPECT_EQ(itemListText(ann().items), "10000:75|10017:0|25000:3|25017:1");
    EXPECT_EQ(ann().exp, 4);
}

TEST_F(GatewayTrade, MissionsStandFourHoursAndPayWhatTheirTextSays) {
    const auto compose = [&](int slot, const char* need) {
        const MissionData mission{"1001", slot, need, "1:55|2:13|3:1|20002:2"};
        return call(Routes::CREAT_MISSIONS, Record{{"missions", List{mission.toRecord()}}})["new_task"].list();
    };
    compose(4, "10000:11");
    compose(1, "10000:9|10017:5");
    // Slot 4 is still taken, so this easier need is dropped and 10000:11 stays. Ann holds 10 of
    // them, one too few, which is why finishing is refused.
    const auto missions = compose(4, "10000:1");
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[1]["need"], "10000:11");
    EXPECT_EQ(missions[1]["freshTime"], START + 4 * HOUR);
    EXPECT_TRUE(refuses(Routes::FINISH_MISSION, R"({"item_id": 4})"));

    // Three seconds past the four hours, slot 1 can still be finished. It adds 55 coins to 500 and
    // takes 9 of the 10 and 5 of the 5 items held.
    wait(4 * HOUR + 3);
    call(Routes::FINISH_MISSION, R"({"item_id": 1})");
    const auto account = ann();
    EXPECT_EQ(std::tuple(account.coin, account.exp, account.love), std::tuple(555, 13, 1));
    EXPECT_EQ(itemListText(account.items), "10000:1|10017:0|20001:5|20002:2");
    // The old mission of slot 4 has run out, so the new one takes its place. Five hours later ann
    // still holds the single 10000 it needs, so the refusal comes from its age.
    EXPECT_EQ(compose(4, "10000:1").at(0)["need"], "10000:1");
    wait(5 * HOUR);
    EXPECT_TRUE(refuses(Routes::FINISH_MISSION, R"({"item_id": 4})"));
}

TEST_F(GatewayTrade, AnOrderIsFilledOnceByACharacterOrAVisitor) {
    const Value order = R"({"npc": 0, "request": "10017:4", "reward": "1:16"})";
    call(Routes::CREAT_TASK, order);
    EXPECT_TRUE(refuses(Routes::CREAT_TASK, order));
    // The second tap must add nothing: 5 + 4 = 9. Once filled, the order makes room for another.
    for (int tap = 0; tap < 2; ++tap)
        call(Routes::FINISH_MYORDER, R"({"isNpc": 1, "f_gameuid": "1001", "mes_id": 1})");
    EXPECT_EQ(held("10017"), 9);

    const Value trade = R"({"isNpc": 0, "f_gameuid": "1001", "mes_id": 3})";
    call(Routes::CREAT_TASK, order);
    // Ann cannot fill her own order as a visitor. Bob can, once: he gives 4 of his 5 and earns 16
    // coins on top of 500, while ann goes from 9 to 13.
    EXPECT_TRUE(refuses(Routes::FINISH_MYORDER, trade));
    for (int tap = 0; tap < 2; ++tap)
        call(Routes::FINISH_MYORDER, trade, "bob");
    EXPECT_EQ(held("10017"), 13);
    EXPECT_EQ(countOf(bob().items, "10017"), 1);
    EXPECT_EQ(bob().coin, 516);
    ASSERT_EQ(ann().board.size(), 1u);
    EXPECT_EQ(ann().board[0].type, Configrations::MESSTYPE_ORDER);
}

TEST_F(GatewayTrade, TheLoginStreakWrapsAfterDayEightAndBreaksAfterAMissedDay) {
    // The title is a time of ten digits, a colon and the streak, so the streak begins at character
    // 11.
    const auto streak = [&] { return logIn()["title"].toText().substr(11); };
    for (int day = 1; day <= 8; ++day) {
        const auto claim = call(Routes::GETLOGINREWARDS);
        EXPECT_EQ(claim["coin"], 200 + 100 * day);
        EXPECT_EQ(claim["reward"]["count"], day);
        EXPECT_TRUE(refuses(Routes::GETLOGINREWARDS));
        EXPECT_EQ(streak(), std::to_string(day));
        wait(DAY);
    }
    // Days 1 to 8 pay 300 up to 1000, together 8 * 200 + 100 * 36 = 5200.
    EXPECT_EQ(ann().coin, 500 + 5200);
    EXPECT_EQ(streak(), "0");
    call(Routes::GETLOGINREWARDS);

    // The client's clock reaches midnight a second before the gateway's.
    wait(toInt(ann().nextLoginReward) - START - 8 * DAY - 1);
    EXPECT_EQ(call(Routes::GETLOGINREWARDS)["coin"], 400);
    wait(2);
    EXPECT_TRUE(refuses(Routes::GETLOGINREWARDS));
    // By now the next reward has been due for more than a day, so the run is broken and day 1 pays
    // 300 again.
    wait(2 * DAY);
    EXPECT_EQ(call(Routes::GETLOGINREWARDS)["coin"], 300);
}

TEST_F(GatewayTrade, AchievementsAndSharesPayOnce) {
    arrange([](Account& account) { account.harvests = {{"35002", 100}}; });
    const auto step = [](int number) { return Record{{"id", "35002"}, {"step", number}}; };
    // The harvests suffice for step 2, as it is accepted further down; here it is refused because
    // step 1 has not been claimed.
    EXPECT_TRUE(refuses(Routes::GETACHIEVE, step(2)));
    EXPECT_EQ(call(Routes::GETACHIEVE, step(1)), json(R"({"gem": 1, "achieve": "||001"})"));
    EXPECT_EQ(call(Routes::GETACHIEVE, step(1)), json(R"({"gem": 0, "achieve": "||001"})"));
    call(Routes::GETACHIEVE, step(2));
    EXPECT_TRUE(refuses(Routes::GETACHIEVE, step(3)));
    EXPECT_EQ(ann().gem, 22);

    const auto pays = [&](const char* type) {
        return call(Routes::GETFACEREWARD, Record{{"type", type}}) != json("{}");
    };
    // Both must pay the first time and neither the second. In these forms the checks pass only if
    // both requests were sent, despite the short circuit.
    EXPECT_TRUE(pays("login") && pays("levelup"));
    EXPECT_FALSE(pays("login") || pays("levelup"));
    wait(DAY);
    EXPECT_TRUE(pays("login") && !pays("levelup"));
    EXPECT_EQ(itemListText(ann().items), "10000:10|10017:5|20001:7|20002:1");
}

} // namespace
} // namespace tamblewick
