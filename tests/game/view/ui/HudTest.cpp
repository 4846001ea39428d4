/*
 * Checks the HUD as a whole: that its elements fit on different screens and in different
 * languages, that its bars follow the player, and that hiding, visiting and loading the farm leave
 * the right elements in view. Positions are measured, mostly on a screen of 1024 by 768, both at
 * rest and in the middle of a slide. The order of taps and waits matters, because a toolbar on the
 * move ignores touches and a farm load can interrupt a slide.
 */
#include "game/view/component/HudBars.h"
#include "game/view/render/tool/EditToolsRender.h"
#include "game/view/ui/EditToolsUI.h"
#include "game/view/ui/FarmToolUI.h"
#include "game/view/ui/FriendsList.h"
#include "game/view/ui/HudButtons.h"
#include "game/view/ui/HudFixture.h"
#include "game/view/ui/ToolStateButton.h"

namespace tamblewick {
namespace {

// Pairs languages with screen shapes and fills the HUD: a ten-digit coin balance, a running offer,
// a skill on cooldown and a tool in hand. The layout is then checked with each popup, with the
// open toolbar and during a visit.
TEST_F(HudTest, EveryElementIsWholeAndCoversNoOther) {
    const std::pair<const char*, Size> devices[] = {
        {"en", {1024, 768}}, {"de", {1024, 768}}, {"ru", {800, 480}}, {"zh-CN", {1280, 720}}, {"tr", {2400, 1080}}};
    for (const auto& [code, size] : devices) {
        SCOPED_TRACE(code);
        // Language and size have to be set before the login that builds the HUD.
        language = code;
        screenSize = size;
        loginAnswer = {{"treasuresActivity", Record{{"time", now() + 5000}}}};
        logIn({{"exp", 9000}, {"coin", 2000000000}, {"skill_time", now()}});
        EXPECT_TRUE(sees<TaskButton>() && sees<TreasureActivityButton>());
        useToolbar("plowIcon");
        for (const char* type : {"seed", "speed"}) {
            openPopup(type);
            expectWholeAndApart();
        }
        tap<EditToolsRender>();
        expectWholeAndApart();
        visit("9", now());
        expectWholeAndApart();
    }
}

// The steps add up, so their order matters. Experience starts at 0 and level n begins at 10·n²: 25
// points are halfway from 10 to 40, 39 give 29/30, and 40 are level 2 with an empty bar.
TEST_F(HudTest, TheBarsFollowThePlayer) {
    logIn({{"skill", "2|5"}});
    const auto exp = screen().find<ExpProgressBar>();
    const auto love = screen().find<LoveProgressBar>();
    const struct {
        GreenProgressBar& bar;
        void (GamePlayer::*add)(std::int64_t);
        int change;
        const char* comment;
        double progress;
    } steps[] = {
        {*exp, &GamePlayer::addExp, 25, "1", 0.5},
        {*exp, &GamePlayer::addExp, 14, "1", 29.0 / 30},
        {*exp, &GamePlayer::addExp, 1, "2", 0},
        {*love, &GamePlayer::addLove, 7, "7", 0.7},
        {*love, &GamePlayer::addLove, 18, "10", 1},
        {*screen().find<CoinProgressBar>(), &GamePlayer::addCoin, -1, "999", 0},
        {*screen().find<GemProgressBar>(), &GamePlayer::changeGem, 5, "25", 0},
    };
    // Each step calls its player method through a member pointer; the bar must have changed
    // without a frame in between.
    for (const auto& step : steps) {
        (localPlayer().*step.add)(step.change);
        EXPECT_EQ(step.bar.comment(), step.comment);
        EXPECT_DOUBLE_EQ(step.bar.progress(), step.progress);
    }
}

TEST_F(HudTest, EveryGainSlidesItsBarInAnew) {
    logIn();
    const auto coins = screen().find<CoinProgressBar>();
    const double rest = coins->x();
    // The bar rests at the right edge of the screen, so a slide from outside starts at 1024.
    EXPECT_DOUBLE_EQ(coins->bounds().right(), 1024);
    for (int gain = 0; gain < 2; ++gain) {
        localPlayer().addCoin(1);
        screen().skip(500);
        // Half a slide is over. On the second pass a bar that had merely gone on with its first
        // slide would already be at rest, so the halfway point proves that it started again.
        EXPECT_DOUBLE_EQ(coins->x(), (1024 + rest) / 2);
    }
    screen().skip(500);
    EXPECT_DOUBLE_EQ(coins->x(), rest);
}

// Three visits follow each other without a return home. Only the farm of "9" offers an invitation:
// "8" is in the player's friend list, and "2" is not treated as a stranger either.
TEST_F(HudTest, AVisitSwapsTheElementsAndGoingHomeSwapsThemBack) {
    logIn({{"user_friend", "8"}});
    // All elements of the home group must be in view together, or all of the visit group; only the
    // message button belongs to both.
    const auto expectMode = [&](bool home) {
        EXPECT_THAT((std::array{sees<ExpProgressBar>(), sees<CoinProgressBar>(), sees<MenuButton>(),
                                sees<FriendButton>(), sees<TaskButton>(), sees<SkillButton>(), sees<EditToolsUI>()}),
                    testing::Each(home));
        EXPECT_THAT((std::array{sees<HomeButton>(), sees<HelpButton>(), sees<FriendsList>()}), testing::Each(!home));
        EXPECT_TRUE(sees<CommunicationButton>());
        EXPECT_FALSE(sees<ToolStateButton>() || sees<FarmToolUI>());
        EXPECT_TRUE(screen().findByText(home ? "Tess" : "Olive"));
    };
    expectMode(true);
    // A tool in hand and an open popup must both be gone once the visit begins.
    useToolbar("moveIcon");
    openPopup("seed");
    for (const auto& [id, isStranger] : {std::pair{"9", true}, {"8", false}, {"2", false}}) {
        visit(id);
        // A gain makes the coin bar slide in at home; during a visit it must stay out of view.
        localPlayer().addCoin(5);
        finishSlides();
        expectMode(false);
        EXPECT_EQ(sees<InviteButton>(), isStranger) << id;
    }
    tap<HomeButton>();
    settle();
    finishSlides();
    expectMode(true);
}

// The window tile drops the tool in hand, moves the other elements away and tucks the toolbar into
// the corner.
TEST_F(HudTest, TheWindowTileHidesAllButATuckedToolbar) {
    logIn();
    const auto toolbar = screen().find<EditToolsUI>();
    const Rect corner = toolbar->bounds();
    // Ten units from the corner, a point that still hits the toolbar when only a part of it is on
    // the screen.
    const Point tuckedTile{1024 - 10, 768 - 10};
    useToolbar("moveIcon");
    useToolbar("InterfaceIcon");
    // Comes before the slide has ended, so it must not bring the toolbar back.
    screen().tap(tuckedTile);
    finishSlides();
    EXPECT_EQ(game().selectTool, "");
    EXPECT_FALSE(sees<LoveProgressBar>() || sees<GemProgressBar>() || sees<MenuButton>() || sees<SkillButton>() ||
                 sees<CommunicationButton>() || screen().findByText("Tess"));
    // Tucked means centred on the screen's corner, which leaves a quarter of the toolbar to touch.
    EXPECT_NEAR(toolbar->bounds().centre().distance({1024, 768}), 0, 0.01) << "a moving toolbar ignores touches";

    // Now that the toolbar rests, the same touch returns it to its old place. The window tile is
    // grey while the HUD is hidden, and touching it brings the rest back.
    screen().tap(tuckedTile);
    finishSlides();
    EXPECT_EQ(toolbar->bounds(), corner);
    tap<EditToolsRender>();
    const auto window = screen().findByTexture("InterfaceIcon");
    EXPECT_EQ(window->parent()->filter(), Filter::grey());
    screen().tap(window);
    finishSlides();
    EXPECT_TRUE(sees<LoveProgressBar>() && sees<MenuButton>() && sees<SkillButton>() && screen().findByText("Tess"));
}

TEST_F(HudTest, AFarmLoadInTheMiddleOfHidingLeavesAWorkingHud) {
    logIn();
    const Rect corner = screen().find<EditToolsUI>()->bounds();
    useToolbar("InterfaceIcon");
    screen().skip(300);
    // Builds the farm anew 300 ms into the one-second slide. The elements must return to their
    // places and not stay where the broken slide left them.
    game().LoginFarm();
    finishSlides();
    EXPECT_TRUE(sees<MenuButton>());
    EXPECT_EQ(screen().find<EditToolsUI>()->bounds(), corner);
    // It still counts as tucked, so the first touch does not open it.
    tap<EditToolsRender>();
    finishSlides();
    // A closed toolbar consists of one tile and an open one of six, so the count tells its state.
    EXPECT_EQ(screen().findAll<EditToolsRender>().size(), 1u);
    tap<EditToolsRender>();
    EXPECT_EQ(screen().findAll<EditToolsRender>().size(), 6u);
}

} // namespace
} // namespace tamblewick
