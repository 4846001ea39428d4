/*
 * Checks the screens for skill upgrades, the skill cooldown, achievements and version news. Most
 * tests set fields of the local player directly, show a page, tap a price or button and compare
 * the requests and the new state. Answers are often held back so that repeated taps and reopened
 * pages meet a request that is still open. One test runs the same steps against an arranged
 * account, to show that client and server reckon alike.
 */
#include "game/model/gameSpec/SpecController.h"
#include "game/view/panel/achieve/AchievePanel.h"
#include "game/view/panel/news/AdvertPanel.h"
#include "game/view/panel/skill/BuySkillCdPanel.h"
#include "game/view/panel/skill/SkillPanel.h"
#include "game/view/panel/store/TreasurePanel.h"
#include "game/view/render/achieve/AchieveListRender.h"
#include "game/view/ui/HudButtons.h"
#include "support/PlayFixture.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

template <class Page>
void showPage(TestStage& screen) {
    // Each call builds a new page from the player's present state; the frames after it are needed
    // before texts can be found and tapped.
    DialogController::instance().showPanel(make<Page>().size(880, 522), true);
    screen.frames();
}

class ProgressTest : public GameFixture {
protected:
    void SetUp() override { logIn(); }

    /// Taps twice while the answer is held back.
    void tapTwice(std::string_view text, DisplayObject* root = nullptr) {
        // The server stays on hold when this returns, so a test can act while the request is open.
        // It has to call answer() afterwards, or no reply arrives.
        server.hold();
        screen().tap(screen().findByText(text, root));
        screen().tap(screen().findByText(text, root));
    }
    void answer() {
        server.release();
        settle();
    }

    std::vector<std::string> texts(const std::shared_ptr<DisplayObject>& root) { return screen().texts(root.get()); }
};

using SkillPageTest = ProgressTest;

TEST_F(SkillPageTest, UpgradesOnlyWithBothTheLoveAndTheCoins) {
    // The first two rows each miss one condition by 1, and the third meets both exactly. The
    // requests are counted over the whole loop, so the row that succeeds has to come last.
    for (const auto& [love, coin, requests] : {std::tuple{29, 2000, 0u}, {30, 1999, 0u}, {30, 2000, 1u}}) {
        localPlayer().skillData = SkillData("3|5");
        localPlayer().love = love;
        localPlayer().coin = coin;
        showPage<SkillPanel>(screen());
        tapText("upgrade");
        settle();
        EXPECT_THAT(server.sent(Routes::UpgradeSkill), SizeIs(requests)) << love << " love, " << coin << " coins";
    }
    EXPECT_EQ(localPlayer().skillData.text(), "3|5") << "an answer without a skill keeps the old one";
}

TEST_F(SkillPageTest, AnUpgradeSpendsAllTheLoveAndTheOldLevelsCoins) {
    // The 25 love are shown as 10/10, capped at what the level needs, but all of them are spent:
    // 0/30 remains. The coins pay the old level's price, 1500 - 1000 = 500, and are then set
    // against the new price of 2000.
    localPlayer().love = 25;
    localPlayer().coin = 1500;
    showPage<SkillPanel>(screen());
    EXPECT_THAT(screen().texts(), IsSupersetOf({"Skill Upgrade Request:", "10/10", "1500/1000", "×2", "×5"}));
    server.answerNext(Routes::UpgradeSkill, {{"skill", "3|5"}});
    // Three taps fall into the time before the answer, two on this page and one on a newly opened
    // one. Together they may send one request.
    tapTwice("Upgrade");
    showPage<SkillPanel>(screen()); // as when the menu is opened again
    tapText("upgrade");
    answer();
    EXPECT_THAT(server.sent(Routes::UpgradeSkill), SizeIs(1));
    EXPECT_THAT(screen().texts(), IsSupersetOf({"0/30", "500/2000", "×3", "×5"}));
}

class SkillCooldownTest : public ProgressTest {
protected:
    DisplayObject* open(int secondsLeft, int gems) {
        // A full cooldown lasts 28800 seconds, so the start is placed to leave exactly the wanted
        // rest: with 3601 left, the skill was used 25199 seconds ago. The returned pointer is
        // valid only while the dialog lives, so it must be fetched again after closing.
        localPlayer().skill_time = now() - 28800 + secondsLeft;
        localPlayer().gem = gems;
        const auto dialog = openPanel<BuySkillCdPanel>();
        screen().frames();
        return dialog.get();
    }
};

TEST_F(SkillCooldownTest, ChargesThePriceThatWasSentEvenAfterItFellAndTheDialogClosed) {
    // The price is one gem for each hour begun: 3601 seconds cost 2, and a second later 3600 cost
    // 1. The request went out at 2, so 2 is charged, and the tap at the lower price in the second
    // dialog sends nothing.
    DisplayObject* dialog = open(3601, 2);
    EXPECT_THAT(screen().texts(dialog), IsSupersetOf({"01:00:01", "Cost you :"}));
    tapTwice("2", dialog);
    screen().skip(1000);
    EXPECT_THAT(screen().texts(dialog), IsSupersetOf({"01:00:00", "1"}));
    screen().tap(Point{5, 400});
    EXPECT_FALSE(isOpen<BuySkillCdPanel>());
    dialog = openPanel<BuySkillCdPanel>().get();
    screen().frames();
    screen().tap(screen().findByText("1", dialog));
    answer();
    EXPECT_THAT(server.sent(Routes::BuySkillCD), ElementsAre(Record{{"gem", 2}}));
    EXPECT_EQ(localPlayer().gem, 0);
    // The purchase takes a whole cooldown off the 3600 seconds that were left, so the rest turns
    // negative.
    EXPECT_EQ(localPlayer().skillCooldownLeft(), 3600 - 28800);
}

TEST_F(SkillCooldownTest, TooFewGemsLeadToTheStore) {
    // A full cooldown of 28800 seconds costs 8, one more than the player has.
    screen().tap(screen().findByText("8", open(28800, 7)));
    settle();
    EXPECT_FALSE(isOpen<BuySkillCdPanel>());
    EXPECT_TRUE(isOpen<TreasurePanel>());
    EXPECT_THAT(server.sent(Routes::BuySkillCD), IsEmpty());
}

TEST_F(SkillCooldownTest, ClosesWhenTheCooldownEnds) {
    open(2, 20);
    screen().skip(1000);
    EXPECT_TRUE(isOpen<BuySkillCdPanel>());
    screen().skip(1000);
    EXPECT_FALSE(isOpen<BuySkillCdPanel>());
}

class AchievementsTest : public ProgressTest {
protected:
    void SetUp() override {
        logIn();
        // An achievement is tied to an item by the end of its id, as 30005 is to crop 10005 and
        // 35002 to animal 80002. No crop matches 30003, so it must not be listed. 30005 stands
        // before 30000 to show that the list does not follow the order of the file.
        SpecController::instance().initXml(R"(<database>
          <Group id="Crop">
            <Crop item_id="10000" name="Potato"/><Crop item_id="10005" name="Cabbage"/>
            <Crop item_id="14000" name="AppleTree"/>
          </Group>
          <Group id="Animal"><Animal item_id="80002" name="Pig"/></Group>
          <Group id="AchieveItem">
            <AchieveItem item_id="30005" type="Crop" levels="10|50" rewards="1|2"/>
            <AchieveItem item_id="30003" type="Crop" levels="10" rewards="1"/>
            <AchieveItem item_id="30000" type="Crop" levels="10|50|100" rewards="1|2|3"/>
            <AchieveItem item_id="34000" type="Tree" levels="20" rewards="4"/>
            <AchieveItem item_id="35002" type="Animal" levels="5|6" rewards="7|8"/>
          </Group>
        </database>)");
    }

    std::shared_ptr<AchieveListRender> firstRow() { return screen().findAll<AchieveListRender>().at(0); }
    std::vector<std::string> listed() { return texts(screen().find<DataList<const AchieveItemSpec*>>()); }
};

TEST_F(AchievementsTest, EachTabListsTheAchievementsOfItsKnownItems) {
    // Each part belongs to one tab and each digit to one item, giving the levels claimed. The
    // sixth digit of the first part stands for item 10005, so Cabbage has one level and is on its
    // way to 50. The 7 exceeds the tree's single level and simply shows as finished. The total of
    // 9 is the sum of the digits, 1 + 7 + 1.
    localPlayer().achieve = "000001|7|001";
    localPlayer().actionVec = {{"30005", 49}, {"34000", 21}, {"35002", 6}};
    showPage<AchievePanel>(screen());
    EXPECT_TRUE(screen().findByText("×9"));
    EXPECT_THAT(listed(), ElementsAre("Potato", "0/10", "×1", "Cabbage", "49/50", "×2"));
    screen().tap(screen().findByText("×2"));
    EXPECT_THAT(server.requests, IsEmpty()) << "one harvest is missing";
    tapText("tree");
    EXPECT_THAT(listed(), ElementsAre("Apple Tree", "Max 21"));
    tapText("animal");
    EXPECT_THAT(listed(), ElementsAre("Pig", "6/6", "×8"));

    // An answer that cannot be read as achievements must leave the old ones in place.
    server.answerNext(Routes::GETACHIEVE, {{"achieve", "nonsense"}});
    screen().tap(screen().findByText("×8"));
    settle();
    EXPECT_THAT(server.sent(Routes::GETACHIEVE), ElementsAre(Record{{"id", "35002"}, {"step", 2}}));
    EXPECT_EQ(localPlayer().achieve, "000001|7|001");
}

TEST_F(AchievementsTest, LevelsAreClaimedOneByOneAndPayWhatTheServerSays) {
    localPlayer().actionVec = {{"30000", 120}};
    showPage<AchievePanel>(screen());
    for (int step = 1; step <= 3; ++step) {
        // Clearing the list lets each round check its own request alone. The answers pay 10 gems
        // each although the row offers 1, 2 and 3, so 30 of the final 50 come from the server's
        // figures.
        server.requests.clear();
        server.answerNext(Routes::GETACHIEVE, {{"gem", 10}, {"achieve", std::to_string(step) + "||"}});
        tapTwice("×" + std::to_string(step), firstRow().get());
        answer();
        EXPECT_THAT(server.sent(Routes::GETACHIEVE), ElementsAre(Record{{"id", "30000"}, {"step", step}}));
    }
    EXPECT_EQ(localPlayer().gem, 50);
    EXPECT_THAT(texts(firstRow()), ElementsAre("Potato", "Max 120"));
    const auto isMark = [](const auto& image) { return image->texture().name() == "expIcon"; };
    EXPECT_EQ(std::ranges::count_if(screen().findAll<Image>(firstRow().get()), isMark), 3);
    EXPECT_TRUE(screen().findByText("×0")) << "the total waits for the next opening";
}

using ProgressPlayTest = PlayFixture;

TEST_F(ProgressPlayTest, TheGatewayAgreesOnACooldownAnUpgradeAndAnAchievement) {
    // The amounts cover each step just once: 8 gems for the full cooldown, and enough love and
    // coins for the first upgrade. The 30 harvests reach the first level at 10, whose gem is the
    // one left at the end, 8 - 8 + 1.
    arrange([this](Account& player) {
        player.skillTime = now();
        player.gem = 8;
        player.love = 12;
        player.coin = 1200;
        player.harvests = {{"30000", 30}};
    });
    logIn();
    screen().tap(screen().find<SkillButton>());
    screen().tap(screen().findByText("8", screen().find<BuySkillCdPanel>().get()));
    settle();
    EXPECT_FALSE(isOpen<BuySkillCdPanel>());
    EXPECT_LE(localPlayer().skillCooldownLeft(), 0);

    showPage<SkillPanel>(screen());
    tapText("upgrade");
    settle();
    showPage<AchievePanel>(screen());
    screen().tap(screen().findByText("×1", screen().findAll<AchieveListRender>().at(0).get()));
    settle();
    EXPECT_EQ(localPlayer().skillLevel(), 1);
    EXPECT_EQ(localPlayer().gem, 1);
    expectSameBooks();
}

class VersionNewsTest : public GameFixture {
protected:
    void startWith(std::vector<std::string> news) {
        // The news has to be set after the launch and before the login completes, which the six
        // seconds allow for. A failed assertion here only leaves this helper, not the test that
        // called it.
        launch();
        game().setVersionMes(std::move(news));
        screen().advance(6000);
        ASSERT_TRUE(game().localPlayer);
    }
};

TEST_F(VersionNewsTest, GreetsAReturningPlayerOnceInARun) {
    startWith({"1", "2"});
    ASSERT_TRUE(isOpen<AdvertPanel>());
    EXPECT_THAT(screen().texts(screen().find<AdvertPanel>().get()),
                ElementsAre("Version Update :", "1", "versionTip1", "2", "versionTip2", "Confirm"));
    tapText("confirm");
    EXPECT_FALSE(isOpen<AdvertPanel>());
    game().visitFriend();
    settle();
    EXPECT_FALSE(isOpen<AdvertPanel>());
}

TEST_F(VersionNewsTest, StaysAwayWithoutNewsAndFromANewPlayer) {
    startWith({});
    EXPECT_FALSE(isOpen<AdvertPanel>());
    // The changed login answer takes effect with the second launch. This time there is news, so
    // only the new player can be the reason that the panel stays away.
    loginAnswer.set("is_new", true);
    startWith({"1"});
    ASSERT_TRUE(game().isNewer);
    EXPECT_FALSE(isOpen<AdvertPanel>());
}

} // namespace
} // namespace tamblewick
