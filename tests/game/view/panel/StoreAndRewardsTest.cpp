/*
 * Checks the gem store, the daily login calendar, the level-up dialog and their rewards by driving
 * the real panels with taps and a controlled clock. Most tests run against a scripted server:
 * logIn sets up the player, answers are queued before the tap that asks for them, and settle lets
 * the replies take effect. Holding the server keeps a request unanswered, which exposes double
 * taps and late answers. The last test plays against the gateway instead and compares its accounts
 * with the client's. A plain logIn gives 20 gems and 1000 coins, on which many expected totals
 * rest.
 */
#include "game/PlatForm.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/SystemDate.h"
#include "game/service/command/payment/PaymentCommands.h"
#include "game/view/component/HudBars.h"
#include "game/view/panel/reward/LevelUpPanel.h"
#include "game/view/panel/reward/LoginRewardPanel.h"
#include "game/view/panel/reward/RewardPanel.h"
#include "game/view/panel/shop/BuyItemPanel.h"
#include "game/view/panel/store/PayActivitiesPanel.h"
#include "game/view/panel/store/PaymentRewardsPanel.h"
#include "game/view/panel/store/TreasurePanel.h"
#include "game/view/render/reward/LoginRewardRender.h"
#include "support/PlayFixture.h"

namespace tamblewick {
namespace {

using namespace testing;

Value reward(const char* id, int count) {
    return Record{{"id", id}, {"count", count}};
}

/// What the tests of this file do, against a scripted server or the gateway.
template <class Fixture>
class Dialogs : public Fixture {
protected:
    // Puts a new panel on the stage and runs frames, so that its children can be found and tapped
    // when this returns. The base class is a template parameter, so its members are reached
    // through this->; without it the compiler would not look them up there.
    template <class Panel>
    void open() {
        DialogController::instance().showPanel(std::make_shared<Panel>(), true);
        this->screen().frames();
    }

    // Returns an empty list when no such panel is open, so a test that expects the absence of some
    // text should also check that the list is not empty.
    template <class Panel>
    std::vector<std::string> textsOf() {
        const auto panel = this->screen().template find<Panel>();
        return panel ? this->screen().texts(panel.get()) : std::vector<std::string>();
    }

    // Taps the share button, waits 300 ms for the phone's sheet and answers it. Pass "sheetCancel"
    // to decline; the default agrees, and settle then lets the reward request and its reply run.
    void share(std::string_view answer = "sheetConfirm") {
        this->tapText("getFaceReward");
        this->screen().advance(300);
        this->tapNamed(answer);
        this->settle();
    }
};

using GemStore = Dialogs<GameFixture>;
using LoginCalendar = Dialogs<GameFixture>;
using LevelUp = Dialogs<GameFixture>;
using RewardsInPlay = Dialogs<PlayFixture>;

// The packs cost 10 and 100 gems, so each pair of cases stands one gem below the price and exactly
// on it.
TEST_F(GemStore, SellsACoinPackOnlyToWhoHadTheGemsWhenItOpened) {
    const std::tuple<const char*, int, int> cases[] = {
        {"littleFarmCoin", 9, 0}, {"littleFarmCoin", 10, 1}, {"largeFarmCoin", 99, 0}, {"largeFarmCoin", 100, 1}};
    for (const auto& [pack, gems, requests] : cases) {
        logIn({{"gem", gems}});
        open<TreasurePanel>();
        // Gems that arrive after the store has opened must not unlock a pack: with 9 at opening
        // nothing is sent, although the player now has 1009.
        localPlayer().changeGem(1000);
        // While the answer is held back, the second tap finds the first deal still pending and
        // must not send another request.
        server.hold();
        tapNamed(pack);
        tapNamed(pack);
        server.release();
        settle();
        EXPECT_EQ(server.sent(Routes::BUYCOINS), List(requests, Record{{"item_id", pack}})) << gems;
        // A sale closes the store, while a tap on a locked pack leaves it open.
        EXPECT_EQ(isOpen<TreasurePanel>(), requests == 0);
    }
}

// From 1000 coins and 20 gems, the change of +10000 and -10 must give 11000 and 10, even though
// the panel that sent the request is gone by then.
TEST_F(GemStore, AppliesAnAnswerThatComesAfterTheBackdropClosedIt) {
    logIn();
    open<TreasurePanel>();
    server.hold();
    server.answerNext(Routes::BUYCOINS, {{"change", Record{{"coin", 10000}, {"gem", -10}}}});
    tapNamed("littleFarmCoin");
    // A point near the screen's corner lies outside the dialog, so this tap lands on the backdrop
    // and closes it.
    screen().tap(Point{5, 5});
    EXPECT_FALSE(isOpen<TreasurePanel>());
    server.release();
    settle();
    EXPECT_EQ(localPlayer().coin, 11000);
    EXPECT_EQ(localPlayer().gem, 10);
    EXPECT_TRUE(shows("buyTip01"));
}

// Starts a deal, closes its dialog, opens the store again and taps a pack, all before the first
// answer. With 15 gems the pack looks affordable at that moment, but either deal leaves fewer than
// the 10 it costs.
TEST_F(GemStore, OneOpenedAgainBeforeADealIsAnsweredWaitsForItsNewTerms) {
    // Goes through the plus icon of the gem bar, as a player would, and not through open.
    const auto openStore = [this] {
        screen().tap(screen().findByTexture("addIcon", screen().find<GemProgressBar>().get()));
        screen().frames();
    };
    // One way to spend gems before the store is opened again, with the coin pack requests and the
    // gems that must result.
    struct Case {
        const char* deal;
        std::function<void()> make;
        std::size_t coinPacksSent;
        int gemsLeft;
    };
    const Case cases[] = {
        {"a coin pack",
         [&] {
             openStore();
             tapNamed("littleFarmCoin");
         },
         1, 5},
        {"six speed-ups in the quick shop",
         [&] {
             openPanel<BuyItemPanel>("20001");
             screen().frames();
             // The quantity starts at one, so five more make six. At one gem each, 15 gems become
             // 9.
             for (int more = 0; more < 5; ++more)
                 tapText("+");
             tapNamed("gemButton");
         },
         0, 9},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.deal);
        logIn({{"gem", 15}});
        // Only the first case uses this answer, since the quick shop sends no coin pack request.
        server.answerNext(Routes::BUYCOINS, {{"change", Record{{"coin", 10000}, {"gem", -10}}}});
        server.hold();
        given.make();
        screen().tap(Point{5, 5});
        openStore();
        // This tap falls while the earlier deal is pending, so it must add nothing to the count of
        // requests below.
        tapNamed("littleFarmCoin");
        server.release();
        settle();
        EXPECT_THAT(server.sent(Routes::BUYCOINS), SizeIs(given.coinPacksSent));
        EXPECT_EQ(localPlayer().gem, given.gemsLeft);
        const auto pack = screen().findByName<Button>("littleFarmCoin");
        EXPECT_TRUE(pack && !pack->isEnabled()) << "the pack stands locked in the open store";
    }
}

TEST_F(GemStore, ShowsDollarPricesAndSellsNoGemsOnTheDesktop) {
    logIn();
    open<TreasurePanel>();
    EXPECT_THAT(textsOf<TreasurePanel>(), IsSupersetOf({"US$ 2", "US$ 10", "×200", "×1100", "×10000", "×100000"}));
    // A gem pack costs real money. Without a phone the tap gives a warning, and the store stays
    // open.
    tapNamed("largeFarmGem");
    EXPECT_TRUE(shows("warningPay"));
    EXPECT_TRUE(isOpen<TreasurePanel>());
}

// The gem field of an answer is the new total, not a gain: 220 against the 20 held is shown as
// ×200. Other rewards are added to what the player has.
TEST_F(GemStore, CreditsWhatAVerificationGrants) {
    struct Case {
        Record answer;
        int gem, coin, exp, speedItems;
        std::vector<std::string> counts; ///< in the dialog
    };
    // A total of 0 means nothing was granted, so even the 5 coins listed beside it are ignored. A
    // single "item" is credited without a reward dialog. In the last case the 50 gems are already
    // part of 270, so the dialog shows one ×250 and no separate gem entry.
    const Case cases[] = {
        {{{"gem", 0}, {"items", List{reward("coin", 5)}}}, 20, 1000, 0, 0, {}},
        {{{"gem", 220}, {"item", reward("20001", 2)}}, 220, 1000, 0, 2, {}},
        {{{"gem", 220}, {"items", List{}}}, 220, 1000, 0, 0, {"×200"}},
        {{{"gem", 220}, {"items", List{reward("coin", 500), reward("exp", 8), reward("20001", 3), reward("x", 1)}}},
         220,
         1500,
         8,
         3,
         {"×200", "×500", "×8", "×3", "×1"}},
        {{{"gem", 270}, {"items", List{reward("gem", 50), reward("coin", 5)}}}, 270, 1005, 0, 0, {"×250", "×5"}},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(toJson(given.answer));
        logIn();
        bool thanked = false;
        server.answerNext(Routes::GOOGLEPAY, given.answer);
        // Only the second callback matters here; it must run for each answer that grants
        // something.
        VertifyGooglePayCommand{{}, [&] { thanked = true; }, [] {}, [](bool) {}};
        settle();

        const GamePlayer& player = localPlayer();
        EXPECT_EQ(std::tuple(player.gem, player.coin, player.exp, player.getOwnedItem("20001").count),
                  std::tuple(given.gem, given.coin, given.exp, given.speedItems));
        // Gems go to the balance and must never also land among the owned items.
        EXPECT_EQ(player.getOwnedItem("gem").count, 0);
        // The balance stays at 20 only in the first case, so this expects thanks in all the
        // others.
        EXPECT_EQ(thanked, given.gem != 20);
        auto counts = textsOf<PaymentRewardsPanel>();
        // Keeps just the amounts, so the titles and names in the dialog do not matter here.
        std::erase_if(counts, [](const std::string& text) { return !text.starts_with("×"); });
        EXPECT_EQ(counts, given.counts);
    }
}

TEST_F(GemStore, CountsTheTimedOfferDownAndClosesItAtItsEnd) {
    const int end = START + 4000;
    loginAnswer = {{"treasuresActivity", Record{{"time", end}, {"largeFarmGem", List{reward("coin", 700)}}}}};
    logIn();
    // Moves the clock to 3725 seconds before the end, which is 1 hour, 2 minutes and 5 seconds:
    // the 01:02:05 expected below.
    screen().skip(1000LL * (end - 3725 - SystemDate::systemTimeS()));
    open<PayActivitiesPanel>();
    EXPECT_THAT(textsOf<PayActivitiesPanel>(), ElementsAre("Treasure Store", "Left Time : 01:02:05", "Gem", "×200",
                                                           "US$ 2 ", "Gem", "×1100", "Coin", "×700", "US$ 10 "));
    // Of the 3725 seconds 3723 pass, so two are left and the panel must still be open; the next
    // two close it.
    screen().skip(3'723'000);
    EXPECT_TRUE(isOpen<PayActivitiesPanel>());
    screen().skip(2000);
    EXPECT_FALSE(isOpen<PayActivitiesPanel>());

    // An end time of 0 stands for an offer without an end: it shows no countdown and does not
    // close after a minute.
    Configrations::instance().treasuresActivity->time = 0;
    open<PayActivitiesPanel>();
    screen().skip(60'000);
    // The check for a non-empty list is needed because Each also passes on no texts at all, as
    // when the panel has closed.
    EXPECT_THAT(textsOf<PayActivitiesPanel>(), AllOf(Not(IsEmpty()), Each(Not(HasSubstr("Left Time")))));
}

// The title joins the time at which the next reward is due and the number of days claimed. Five
// seconds past due opens the calendar, unless the player is new; 600 seconds ahead does not.
TEST_F(LoginCalendar, OpensAfterALoginOnlyForAReturningPlayerWithADayDue) {
    const std::tuple<int, bool, bool> cases[] = {{-5, false, true}, {-5, true, false}, {600, false, false}};
    for (const auto& [wait, isNew, opens] : cases) {
        loginAnswer = {{"is_new", isNew}};
        logIn({{"title", std::to_string(now() + wait) + ":0"}});
        EXPECT_EQ(isOpen<LoginRewardPanel>(), opens);
    }
}

// Three days are claimed, so days 1 to 3 carry the tick and day 4 counts down. Day 8 shows only
// its number and rewards.
TEST_F(LoginCalendar, TurnsItsCountdownIntoAButtonThatClaimsOnce) {
    logIn({{"title", std::to_string(now() + 7200) + ":3"}});
    open<LoginRewardPanel>();
    const auto days = screen().findAll<LoginRewardRender>();
    ASSERT_THAT(days, SizeIs(8));
    for (int day = 1; day <= 8; ++day)
        EXPECT_EQ(screen().findByTexture("okIcon", days[day - 1].get()) != nullptr, day <= 3) << day;
    // Only the start of the time is compared, because frames have already run off the full two
    // hours.
    EXPECT_THAT(screen().texts(days[3].get()), ElementsAre("4", "×4", "×600", StartsWith("01:59:")));
    EXPECT_THAT(screen().texts(days[7].get()), ElementsAre("8", "×8", "×1000"));

    screen().skip(7'200'000);
    settle();
    // Two taps on one unanswered claim must lead to a single request.
    server.hold();
    tapText("get");
    tapText("get");
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::GETLOGINREWARDS), SizeIs(1));
    // The answer had no title, so the calendar that replaces this one offers the same day.
    EXPECT_FALSE(days[3]->isOnStage());
    EXPECT_THAT(screen().findAll<LoginRewardPanel>(), SizeIs(1));
    EXPECT_TRUE(shows("get"));
}

// Declining the share sheet must send nothing. Agreeing credits the 5 gems to the balance, 20 to
// 25, and not as an owned item, and the reward dialog takes the calendar's place.
TEST_F(LoginCalendar, CreditsAShareRewardThatIsACurrency) {
    onPhone = true;
    logIn();
    open<LoginRewardPanel>();
    share("sheetCancel");
    EXPECT_THAT(server.sent(Routes::GETFACEREWARD), IsEmpty());

    server.answerNext(Routes::GETFACEREWARD, {{"reward", reward("gem", 5)}});
    share();
    EXPECT_THAT(server.sent(Routes::GETFACEREWARD), ElementsAre(Record{{"type", "login"}}));
    EXPECT_EQ(localPlayer().gem, 25);
    EXPECT_EQ(localPlayer().getOwnedItem("gem").count, 0);
    EXPECT_FALSE(isOpen<LoginRewardPanel>());
    EXPECT_THAT(textsOf<RewardPanel>(), ElementsAre(getString("seachTip01"), "Gem", "×5", "Confirm"));
    tapText("confirm");
    EXPECT_FALSE(isOpen<RewardPanel>());
}

// A level starts at 10 times its square in experience, so 250 points reach level 5 and 360 reach
// level 6. Level 500 unlocks nothing, which must leave the list of pictures empty.
TEST_F(LevelUp, ReplacesEveryDialogAndShowsWhatTheNewLevelUnlocks) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {5, {"CarrotIcon", "extendIcon"}}, {6, {"CornIcon", "plowIcon"}}, {500, {}}};
    for (const auto& [level, unlocked] : cases) {
        logIn();
        open<TreasurePanel>();
        localPlayer().addExp(10 * level * level);
        screen().frames();
        EXPECT_FALSE(isOpen<TreasurePanel>());
        EXPECT_THAT(textsOf<LevelUpPanel>(), Contains("Level:" + std::to_string(level)));
        std::vector<std::string> pictures;
        // The search is limited to the "unlocks" container, and the name filter drops its images
        // that are not icons.
        for (const auto& image : screen().findAll<Image>(screen().findByName("unlocks").get()))
            if (image->texture().name().ends_with("Icon"))
                pictures.push_back(image->texture().name());
        EXPECT_EQ(pictures, unlocked);
    }
}

TEST_F(LevelUp, AsksForAnAdvertAsEverySecondFarmBuildDoesButNotAfterAShare) {
    onPhone = true;
    logIn({{"exp", 10}});
    Owner advertService;
    int adverts = 0;
    advertService.listen(PlatForm::instance().advertWanted, [&](int type) { adverts += type == 2; });
    // Calls for an advert come with the second and fourth of these builds, hence 0, 1, 1, 2.
    for (const int expected : {0, 1, 1, 2}) {
        game().LoginFarm();
        EXPECT_EQ(adverts, expected);
    }

    open<LevelUpPanel>();
    tapNamed("closeButton");
    EXPECT_EQ(adverts, 3);

    // Leaving by a share must not ask for an advert. The count is not read here, but the final 3
    // would be too high if it did.
    open<LevelUpPanel>();
    share();
    EXPECT_THAT(server.sent(Routes::GETFACEREWARD), ElementsAre(Record{{"type", "levelup"}}));
    EXPECT_FALSE(DialogController::instance().hasPanel());

    // With this flag set neither closing the panel nor building the farm asks for an advert. Two
    // builds are needed, as a single one might be the turn that asks for none.
    Configrations::instance().AD_BANNER = true;
    open<LevelUpPanel>();
    tapNamed("closeButton");
    game().LoginFarm();
    game().LoginFarm();
    EXPECT_EQ(adverts, 3);
}

// Ten gems pay for exactly one coin pack, and the reward time a minute in the past makes the
// calendar open by itself after the login.
TEST_F(RewardsInPlay, AClaimAShareAndACoinPackAreInTheGatewaysBooks) {
    onPhone = true;
    arrange([&](Account& player) {
        player.gem = 10;
        player.coin = 0;
        player.nextLoginReward = now() - 60;
        player.loginStreak = 2;
    });
    logIn();
    // Read before the claim, because the account may own some already and only the gain of 4 is
    // checked.
    const int speedItems = localPlayer().getOwnedItem("20001").count;
    tapText("get");
    settle();
    // The account had claimed two days, so this claim makes it three.
    EXPECT_EQ(localPlayer().loginIndex, 3);
    share();
    tapText("confirm");
    open<TreasurePanel>();
    tapNamed("littleFarmCoin");
    settle();

    EXPECT_EQ(localPlayer().getOwnedItem("20001").count, speedItems + 4);
    // The pack brings 10000 coins, and the other 500 come from the claim and the share.
    EXPECT_EQ(localPlayer().coin, 10500);
    EXPECT_EQ(localPlayer().gem, 0);
    expectSameBooks();
}

} // namespace
} // namespace tamblewick
