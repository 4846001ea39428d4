/*
 * Covers the weeds that grow wild on the farm: digging them up, what the find brings and how often
 * a new one springs up. The server's answer decides both the cost and the reward, and while it is
 * awaited no second dig goes out. A find belongs to the player's home even if another farm is on
 * screen by then. The time of the last weed is kept in a small file, which the last test writes
 * and reads itself.
 */
#include "engine/core/Files.h"
#include "engine/remoting/Bytes.h"
#include "game/service/LocalFiles.h"
#include "game/view/FarmFixture.h"
#include "game/view/panel/reward/RewardPanel.h"
#include "game/view/panel/shop/BuyItemPanel.h"
#include "game/view/panel/store/TreasurePanel.h"
#include "game/view/render/tool/FarmToolsRender.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(Farm, DiggingIsPaidForAndRewardedAsTheServerSays) {
    logIn({{"coin", 4}, {"user_deco", List{object(1001, WEED, 2, 2), object(1002, WEED, 8, 8)}}});
    // Four coins are not enough, so a panel opens and no request leaves. Five are enough.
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
    // The answer charges gems although coins were checked: a start of 20, less 3, plus 10, gives
    // 27. The second call sent nothing.
    EXPECT_EQ(localPlayer().gem, 27);
    EXPECT_EQ(ownerOf(2, 2), nullptr);
    EXPECT_TRUE(isOpen<RewardPanel>());
}

TEST_F(Farm, NothingIsDugUpWhileADealIsOut) {
    // Digging by hand takes two steps: a tap on the weed, then, a second later, a tap on the tool
    // that has appeared.
    const auto digUp = [this](int x, int y) {
        screen().tap(at(x, y));
        screen().advance(1000);
        tap<FarmToolsRender>();
    };
    // The deal that is out: the digging up of another weed, or a purchase in the quick shop.
    for (const bool digsFirst : {true, false}) {
        SCOPED_TRACE(digsFirst);
        logIn({{"user_deco", List{object(1001, WEED, 2, 2), object(1002, WEED, 8, 8)}}});
        server.hold();
        if (digsFirst) {
            digUp(2, 2);
        } else {
            openPanel<BuyItemPanel>(FERTILISER);
            screen().frames();
            tapNamed("gemButton");
            screen().tap(Point{5, 5});
        }
        digUp(8, 8);
        server.release();
        settle();
        // The list holds one request for weed 1001 if a dig was out, and is empty if it was a
        // purchase. Weed 1002 is missing from it in either case.
        EXPECT_EQ(server.sent(Routes::SEARCHING), List(digsFirst ? 1 : 0, Record{{"data_id", 1001}}));
        EXPECT_TRUE(ownerOf(8, 8));

        if (isOpen<RewardPanel>())
            tapText("confirm");
        // The earlier deal is settled, so the same weed can now be dug up.
        digUp(8, 8);
        settle();
        EXPECT_EQ(server.sent(Routes::SEARCHING).back(), Value(Record{{"data_id", 1002}}));
        EXPECT_FALSE(ownerOf(8, 8));
    }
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
        // The books change the same way in both rounds: 1000 - 5 = 995, and the well takes the
        // weed's place. Only the drawing differs, as a friend's farm shows neither the well nor
        // the home potato.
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
    // The file holds the time in whole seconds as four bytes.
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
    // The hour is 3600 seconds: 3598 is too soon and 3601 is enough. Three bytes are too short to
    // hold a time and do not stop a weed. The two logins still ask only once between them.
    EXPECT_EQ(weedsAskedFor(saved(now() - 3598)), 0u);
    EXPECT_EQ(weedsAskedFor("abc"), 1u);
    server.answerNext(Routes::CREATWEED, {{"weed", object(1001, WEED, 3, 4)}});
    EXPECT_EQ(weedsAskedFor(saved(now() - 3601)), 1u);
    EXPECT_NEAR(static_cast<double>(ByteReader(readFile(path).value()).whole(4)), now(), 1);
    EXPECT_THAT(localPlayer().decorationItems, SizeIs(1));
    // The weed stands at (3, 4) and covers (4, 5) too.
    EXPECT_TRUE(ownerOf(4, 5) && ownerOf(4, 5)->isWild());

    writeFile(path, "");
    server.requests.clear();
    // A visit to a friend's farm asks for no weed.
    visitFriend();
    EXPECT_THAT(server.sent(Routes::CREATWEED), IsEmpty());
}

} // namespace
} // namespace tamblewick
