/*
 * Plays a new player's first run, from the profile dialog through tutorial steps 0 to 14 to the
 * login calendar. One group of tests taps the screen as a player would, on several screen sizes,
 * and the others report steps straight to the controller to reach the case they need. The tutorial
 * begins only after the server has accepted the profile, and a step counts only when it follows
 * the current one. Wherever the tutorial ends, by its last speech, a closed dialog or a missing
 * target, the calendar must open.
 */
#include "engine/ui/TextInput.h"
#include "game/controller/TutorialController.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/avatar/Map.h"
#include "game/model/entity/CropItem.h"
#include "game/view/FarmScene.h"
#include "game/view/panel/profile/CreatPersonPanel.h"
#include "game/view/panel/reward/LoginRewardPanel.h"
#include "game/view/panel/reward/RewardPanel.h"
#include "game/view/panel/store/PayActivitiesPanel.h"
#include "game/view/panel/store/PaymentRewardsPanel.h"
#include "game/view/panel/tutorial/TutorialArrow.h"
#include "game/view/panel/tutorial/TutorialMesPanel.h"
#include "game/view/ui/FarmToolUI.h"
#include "game/view/ui/ToolStateButton.h"
#include "support/PlayFixture.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;

class NewPlayer : public PlayFixture {
protected:
    static TutorialController& tutorial() { return TutorialController::instance(); }

    // Needs the profile dialog to be open. settle() lets the server's answer come in, and a good
    // answer starts the tutorial at step 0.
    void makeProfile() {
        write("Tess");
        tapText("confirm");
        settle();
    }

    /// Logs in with a changed starter farm, and makes the profile.
    void beginOn(const std::function<void(Account&)>& change) {
        arrange([&](Account& player) {
            player.isNew = true;
            // Makes the login reward due at once, so that the calendar has a reason to open when
            // the tutorial ends.
            player.nextLoginReward = now();
            change(player);
        });
        logIn();
        makeProfile();
    }

    // Reports each step in turn, because a report that skips a step is ignored. If the tutorial
    // ends on the way, the remaining reports change nothing.
    static void skipTo(int step) {
        for (int next = tutorial().curStep() + 1; next <= step; ++next)
            tutorial().playStep(next);
    }

    Rect arrow() {
        // Fails the test when no arrow is shown, but returns an empty rectangle so that the caller
        // can run on.
        const auto found = screen().find<TutorialArrow>();
        EXPECT_TRUE(found);
        return found ? found->globalBounds() : Rect{};
    }

    // Goes from tile coordinates to the scene and then to the screen, so the result follows the
    // farm's present position and scale.
    static Point onScreen(double x, double y) {
        return game().currentFarm->localToGlobal(Map::intance().iosToScene(x, y));
    }
};

// The parameter is the screen size. The helpers find their touch points from the arrow and the
// shown objects, so that one script fits each size.
class WholeTutorial : public NewPlayer, public testing::WithParamInterface<Size> {
protected:
    /// Takes a second, as a player would, to see what the step says.
    void expectStep(int step, std::string_view speech = "") {
        // An ASSERT in a helper leaves only the helper, which is why the test wraps its calls in
        // ASSERT_NO_FATAL_FAILURE. Without a speech given, the step must show no speech panel.
        screen().advance(1000);
        ASSERT_EQ(tutorial().curStep(), step);
        const auto panel = screen().find<TutorialMesPanel>();
        ASSERT_EQ(panel != nullptr, !speech.empty()) << step;
        if (panel) {
            EXPECT_THAT(screen().texts(panel.get()), ElementsAre(getString(speech)));
            EXPECT_NEAR(panel->globalBounds().centre().x, screenSize.width / 2, 1);
        }
    }

    /// Touches straight below the arrow, at the height of this point, which must not be far off.
    void touchBelowArrow(double y) {
        // The arrow must end above the touched point and less than a quarter of the screen height
        // away. Only the height comes from the caller; the horizontal position is the arrow's own.
        EXPECT_GT(y, arrow().bottom());
        EXPECT_LT(y, arrow().bottom() + screenSize.height / 4);
        screen().tap({arrow().centre().x, y});
    }

    void touchFarm(const EntityItem& target) {
        // Half the object's size is added to its tile position to reach its middle, and the arrow
        // must stand over that middle.
        const Point middle =
            onScreen(target.positionx + target.bound_x() / 2.0, target.positiony + target.bound_y() / 2.0);
        EXPECT_NEAR(arrow().centre().x, middle.x, 1);
        touchBelowArrow(middle.y);
    }

    void touchPopup() {
        const auto popup = screen().find<FarmToolUI>();
        ASSERT_TRUE(popup);
        // The touch point lies 70 units above the popup's lower edge, scaled like the rest of the
        // view.
        touchBelowArrow(popup->globalBounds().bottom() - 70 * Configrations::instance().ViewScale);
    }

    void touchBadge() {
        const auto badge = screen().find<ToolStateButton>();
        ASSERT_TRUE(badge);
        // Here the arrow points to the right, so the badge must begin its middle beyond the
        // arrow's right edge, and the tap takes the arrow's height.
        EXPECT_GT(badge->globalBounds().centre().x, arrow().right());
        screen().tap({badge->globalBounds().centre().x, arrow().centre().y});
    }
};

TEST_P(WholeTutorial, IsPlayedByTouchingWhereTheArrowPointsAndEndsWithTheCalendar) {
    // Must be set before logIn(), which builds the screen that the rest of the test measures.
    screenSize = GetParam();
    logIn();
    EXPECT_FALSE(isOpen<LoginRewardPanel>());
    EXPECT_EQ(game().currentFarm->scaleX(), 2);
    // A space and letters of two scripts beyond Latin must come through typing, display and
    // storing unchanged.
    write("小红 Маша");
    screen().tap(screen().findByTexture("girlIcon"));
    tapText("confirm");
    settle();
    EXPECT_FALSE(isOpen<CreatPersonPanel>());
    EXPECT_TRUE(screen().findByText("小红 Маша"));

    const auto field = localPlayer().cropItems.front();
    int step = 0;
    // Three rounds of four steps on the same field: touch the field, choose in the popup, touch
    // the field again, touch the badge. They use up steps 0 to 11, so the next one is 12.
    for (const char* speech : {"tutorTip01", "tutorTip02", "tutorTip03"}) {
        ASSERT_NO_FATAL_FAILURE(expectStep(step++, speech));
        touchFarm(*field);
        ASSERT_NO_FATAL_FAILURE(expectStep(step++));
        touchPopup();
        ASSERT_NO_FATAL_FAILURE(expectStep(step++));
        touchFarm(*field);
        ASSERT_NO_FATAL_FAILURE(expectStep(step++));
        touchBadge();
    }
    ASSERT_NO_FATAL_FAILURE(expectStep(12, "tutorTip04"));
    // The first star follows the iterator and the second the pointer stored in the list. The
    // starter farm must hold a 51000, as the search result is used unchecked.
    touchFarm(**std::ranges::find(localPlayer().decorationItems, "51000", &EntityItem::item_id));
    ASSERT_NO_FATAL_FAILURE(expectStep(13));
    touchPopup();
    screen().advance(3000);
    ASSERT_TRUE(isOpen<RewardPanel>());
    tapText("confirm");
    ASSERT_NO_FATAL_FAILURE(expectStep(14, "tutorTip05"));
    EXPECT_FALSE(isOpen<TutorialArrow>());

    // expectStep() has already taken one second, so this makes 4.9 seconds since the reward was
    // confirmed, and the next 0.2 carry it past the moment when the last speech ends.
    screen().advance(3900);
    EXPECT_TRUE(tutorial().inTutorial());
    screen().advance(200);
    EXPECT_FALSE(tutorial().inTutorial() || game().isNewer || isOpen<TutorialMesPanel>());
    EXPECT_TRUE(isOpen<LoginRewardPanel>());

    expectSameBooks();
    EXPECT_FALSE(isOpen<CreatPersonPanel>());
    EXPECT_EQ(localPlayer().name, "小红 Маша");
    EXPECT_EQ(localPlayer().sex, Configrations::CHARACTER_GIRL);
}

// Each test is named by the screen width, so the widths must differ, because names within a suite
// must be unique.
INSTANTIATE_TEST_SUITE_P(Screens, WholeTutorial, testing::Values(Size{1024, 768}, Size{1280, 720}, Size{2400, 1080}),
                         [](const auto& screen) { return std::to_string(static_cast<int>(screen.param.width)); });

TEST_F(NewPlayer, NeedsANameAndSendsItOnceAsTyped) {
    logIn();
    screen().tap({4, 400});
    tapText("confirm");
    EXPECT_TRUE(shows("warnintTip03"));

    // Sixteen spaces go in and fifteen are sent: the name is cut to fifteen characters but not
    // trimmed, and blanks count as a name.
    write(std::string(16, ' '));
    // Holds the answer back, so that the second confirm falls while the first request is still
    // open. Only one request may go out.
    server.hold();
    tapText("confirm");
    tapText("confirm");
    EXPECT_FALSE(tutorial().inTutorial());
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::CREATPERSON),
                ElementsAre(Value(Record{{"name", std::string(15, ' ')}, {"sex", 0}})));
    EXPECT_TRUE(tutorial().inTutorial());
}

TEST_F(NewPlayer, IsAskedOnceInARun) {
    logIn();
    // After a refusal nothing opens, neither the dialog again nor the calendar nor the tutorial.
    // The question returns with the next login.
    server.refuseNext(Routes::CREATPERSON);
    makeProfile();
    EXPECT_THAT(server.routes(), testing::Contains(Routes::LOGIN));
    EXPECT_FALSE(isOpen<CreatPersonPanel>() || isOpen<LoginRewardPanel>() || tutorial().inTutorial());

    logIn();
    EXPECT_TRUE(isOpen<CreatPersonPanel>());
}

TEST_F(NewPlayer, IgnoresReportsOutOfTurn) {
    logIn();
    // Before the profile is made there is no tutorial to move on, so these two reports must leave
    // it starting at step 0.
    tutorial().playStep(1);
    tutorial().playNextStep();
    makeProfile();
    // Only the number right after the current step moves it. At step 3 a repeated 3, a 5 that
    // skips ahead and an old 1 all leave it at 3.
    const std::pair<int, int> reportAndStep[] = {{2, 0}, {1, 1}, {1, 1}, {2, 2}, {3, 3}, {3, 3}, {5, 3}, {1, 3}};
    for (const auto& [report, step] : reportAndStep) {
        tutorial().playStep(report);
        EXPECT_EQ(tutorial().curStep(), step) << report;
    }
}

TEST_F(NewPlayer, SeesTheArrowLeaveItsTargetAndReturn) {
    beginOn([](Account&) {});
    const auto& field = *localPlayer().cropItems.front();
    skipTo(2);
    // In step 2 the arrow rests one arrow height above the field's top corner.
    EXPECT_NEAR(arrow().bottom() + arrow().height, onScreen(field.positionx, field.positiony).y, 0.01);

    skipTo(3);
    EXPECT_NEAR(arrow().right(), 0.85 * 1024, 0.01);
    EXPECT_NEAR(arrow().centre().y, 0.57 * 768, 0.01);
    const double tip = arrow().right();
    screen().frames();
    // One frame draws the tip back by one unit, and after forty frames in all it is at its
    // starting place again.
    EXPECT_NEAR(arrow().right(), tip - 1, 0.01);
    screen().frames(39);
    EXPECT_NEAR(arrow().right(), tip, 0.01);
}

TEST_F(NewPlayer, IsShownTheFirstOfTheCheapestWildObjects) {
    beginOn([](Account& player) {
        // The third and fourth entries are both 51000. The arrow must choose the one at (10, 0),
        // which is neither the first decoration in the list nor the last of its kind.
        player.decorations = {{1, "51002", 0, 12}, {2, "51001", 0, 0}, {3, "51000", 10, 0}, {4, "51000", 4, 12}};
    });
    skipTo(12);
    EXPECT_NEAR(arrow().centre().x, onScreen(10, 0).x, 0.01);
}

TEST_F(NewPlayer, GoesStraightToTheCalendarWhenTheFarmLacksATarget) {
    // Each number is the step whose target the change takes away. Two fields are enough for step 0
    // but not for step 4, and three are enough for step 4 but not for step 8.
    const std::pair<int, std::function<void(Account&)>> cases[] = {
        {0, [](Account& player) { player.fields.erase(player.fields.begin(), player.fields.begin() + 2); }},
        {4, [](Account& player) { player.fields.resize(2); }},
        {8, [](Account& player) { player.fields.resize(3); }},
        {12,
         [](Account& player) {
             player.decorations = {{1, "51002", 0, 12}, {2, "52000", 0, 0}};
         }},
    };
    for (const auto& [step, change] : cases) {
        SCOPED_TRACE(step);
        // A new id gives each case an account of its own, which has not yet been through the
        // tutorial.
        userId += "x";
        beginOn(change);
        skipTo(13);
        screen().frames();
        // The reports go on up to 13, but the count stays at the step that found no target.
        EXPECT_EQ(tutorial().curStep(), step);
        EXPECT_FALSE(tutorial().inTutorial() || game().isNewer);
        EXPECT_FALSE(isOpen<TutorialArrow>() || isOpen<TutorialMesPanel>());
        EXPECT_TRUE(isOpen<LoginRewardPanel>());
    }
}

TEST_F(NewPlayer, IsMovedOnByTheGemStoresDialogsAndOfferedTheCalendarOnce) {
    beginOn([](Account&) {});
    skipTo(13);
    openPanel<PaymentRewardsPanel>(200, std::vector<OwnedItem>{});
    screen().frames();
    // Confirming this dialog counts as finishing step 13, although it was not the tutorial's own
    // reward.
    tapText("confirm");
    EXPECT_EQ(tutorial().curStep(), 14);

    openPanel<PayActivitiesPanel>();
    screen().frames();
    screen().tap(screen().findByName("closeButton"));
    EXPECT_FALSE(tutorial().inTutorial());
    // Runs past the time at which step 14 would have ended by itself, to show that this does not
    // open a second calendar.
    screen().advance(6000);
    EXPECT_EQ(screen().findAll<LoginRewardPanel>().size(), 1u);
}

} // namespace
} // namespace tamblewick
