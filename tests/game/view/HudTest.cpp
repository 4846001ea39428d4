/*
 * Checks the controls that lie over the farm: their layout in several languages and screen sizes,
 * what they show as the player's data changes, and what a tap on them selects, opens or sends.
 * Tests set up the login answer and the player's records, log in, and let the slides finish before
 * they ask what is in view. An element can exist while it is parked outside the view, so sees()
 * goes by its bounds. Countdowns are checked to the second by skipping the clock.
 */
#include "game/controller/UiController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/entity/CropItem.h"
#include "game/view/FarmScene.h"
#include "game/view/component/HudBars.h"
#include "game/view/entity/CropEntity.h"
#include "game/view/entity/RanchEntity.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "game/view/panel/mission/TotalTaskPanel.h"
#include "game/view/panel/shop/BuyItemPanel.h"
#include "game/view/panel/shop/Offers.h"
#include "game/view/panel/skill/BuySkillCdPanel.h"
#include "game/view/panel/social/CommunicationPanel.h"
#include "game/view/panel/store/PayActivitiesPanel.h"
#include "game/view/panel/store/TreasurePanel.h"
#include "game/view/render/tool/EditToolsRender.h"
#include "game/view/render/tool/FarmToolsRender.h"
#include "game/view/render/tool/ToolItemRender.h"
#include "game/view/ui/EditToolsUI.h"
#include "game/view/ui/FarmToolUI.h"
#include "game/view/ui/FriendsList.h"
#include "game/view/ui/HudButtons.h"
#include "game/view/ui/SeedList.h"
#include "game/view/ui/ToolStateButton.h"
#include "support/GameFixture.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Record owned(const char* id, int count) {
    return {{"item_id", id}, {"count", count}};
}

// Id and place are fixed, so several copies in one list count as several fields but lie on the
// same spot.
Record growingField(int plantTime) {
    return {{"data_id", 1}, {"item_id", "10000"}, {"plant_time", plantTime}, {"positionx", 2}, {"positiony", 2}};
}

class HudTest : public GameFixture {
protected:
    static UiController& hud() { return UiController::instance(); }

    // A second outlasts the slides: the coin bar is halfway after 500 ms and at rest after 1000.
    void finishSlides() { screen().skip(1000); }
    Rect view() const { return Rect{0, 0, screenSize.width, screenSize.height}; }

    /// Whether any of it can be seen.
    template <class Element>
    bool sees() {
        const auto element = screen().find<Element>();
        // A hidden element may rest right against the edge of the view. Shrinking the view by 0.01
        // keeps a mere touch, or a rounding error, from counting as visible.
        return element && view().inflated(-0.01).intersects(element->globalBounds());
    }

    // The entity is passed as a plain pointer and stays null for a popup that concerns no object,
    // so something else, such as the farm, has to own it.
    void openPopup(const std::string& type, GameEntity* entity = nullptr) {
        hud().showUiTools(type, entity);
        finishSlides();
    }

    /// Expects that dialog, and closes every dialog.
    template <class Panel>
    void expectOpened() {
        // Some dialogs open only after a request has been answered, as the task list does, so
        // everything has to settle first.
        settle();
        EXPECT_TRUE(isOpen<Panel>()) << typeid(Panel).name();
        DialogController::instance().destroy();
    }

    // The index counts the tiles that exist, which can be fewer than the seeds in the list.
    Point seedTile(std::size_t index) { return screen().findAll<ToolItemRender>().at(index)->globalBounds().centre(); }

    void visit(const std::string& id, int lastHelp = 0, Record farm = {}) {
        // The id and the name replace whatever the caller's record says; farm is a copy, so the
        // caller's own record is not changed.
        farm.set("gameuid", id);
        farm.set("name", "Olive");
        // The answer has to be scripted before the visit asks for it. With a lastHelp of 0 the
        // day's wait for the next help is long over.
        server.answerNext(Routes::VISITFRIEND, {{"friend_account", farm}, {"lastHelp", lastHelp}});
        game().visitFriend(id);
        settle();
        finishSlides();
    }

    void expectWholeAndApart() {
        std::vector<Rect> taken;
        for (const auto& element : hud().UILayer()->children()) {
            const Rect box = element->globalBounds();
            // Elements that have slid out are skipped. One that shows even in part has to be
            // whole.
            if (!view().inflated(-0.01).intersects(box))
                continue;
            SCOPED_TRACE(testing::PrintToString(screen().texts(element.get())));
            EXPECT_TRUE(view().inflated(0.01).contains(box));
            // The transparent rims of neighbouring icons may overlap.
            const Rect core = box.inflated(-0.005 * screenSize.height);
            for (const Rect& other : taken)
                EXPECT_FALSE(core.intersects(other));
            taken.push_back(core);
        }
        // Boxes alone would not show a caption that is too long for its field, so each text is
        // asked whether it was cut.
        for (const auto& text : screen().findAll<TextField>(hud().UILayer().get()))
            EXPECT_FALSE(text->fit().cut) << text->text();
    }
};

TEST_F(HudTest, EveryElementIsWholeAndCoversNoOther) {
    const std::pair<const char*, Size> devices[] = {
        {"en", {1024, 768}}, {"de", {1024, 768}}, {"ru", {800, 480}}, {"zh-CN", {1280, 720}}, {"tr", {2400, 1080}}};
    for (const auto& [code, size] : devices) {
        SCOPED_TRACE(code);
        // Language, size and offer have to be set before logIn(), so that the HUD is built with
        // them.
        language = code;
        screenSize = size;
        loginAnswer = {{"treasuresActivity", Record{{"time", now() + 5000}}}};
        logIn({{"exp", 9000}, {"coin", 2000000000}, {"skill_time", now()}});
        EXPECT_TRUE(sees<TaskButton>() && sees<TreasureActivityButton>());
        // Choosing a tool brings up its badge, which is then measured along with the popups.
        useToolbar("plowIcon");
        for (const char* type : {"seed", "speed"}) {
            openPopup(type);
            expectWholeAndApart();
        }
        tap<EditToolsRender>();
        expectWholeAndApart();
        // Help given just now leaves the help button with its countdown, a longer caption to fit.
        visit("9", now());
        expectWholeAndApart();
    }
}

TEST_F(HudTest, TheBarsFollowThePlayer) {
    logIn({{"skill", "2|5"}});
    const auto exp = screen().find<ExpProgressBar>();
    const auto love = screen().find<LoveProgressBar>();
    const struct {
        // A reference only: the coin and gem bars are looked up on the spot, so the HUD has to
        // keep them alive during the loop.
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
    // The steps add up. After 25 points 15 of the level's 30 are done, 14 more make 29 of 30, and
    // one more opens level 2 at 0. Love would go from 7 to 25 but is held at a full 10. Coins and
    // gems show an amount and no progress.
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
    EXPECT_DOUBLE_EQ(coins->bounds().right(), 1024);
    for (int gain = 0; gain < 2; ++gain) {
        localPlayer().addCoin(1);
        // After half the time the bar is midway between the edge at 1024 and its resting place.
        // The second gain arrives at that very point; if it did not start over from the edge, the
        // bar would be at rest 500 ms later.
        screen().skip(500);
        EXPECT_DOUBLE_EQ(coins->x(), (1024 + rest) / 2);
    }
    screen().skip(500);
    EXPECT_DOUBLE_EQ(coins->x(), rest);
}

TEST_F(HudTest, AVisitSwapsTheElementsAndGoingHomeSwapsThemBack) {
    logIn({{"user_friend", "8"}});
    // Checks both groups of elements in either mode, so one that stays behind is noticed as well
    // as one that is missing.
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
    // The first visit begins with a tool chosen and a popup open, and expectMode() wants neither
    // the badge nor the popup to survive it.
    useToolbar("moveIcon");
    openPopup("seed");
    // The player's list names just 8, yet 2 gets no invite button either.
    for (const auto& [id, isStranger] : {std::pair{"9", true}, {"8", false}, {"2", false}}) {
        visit(id);
        // At home a gain slides the coin bar in. On a visit it must stay out of sight.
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

TEST_F(HudTest, TheWindowTileHidesAllButATuckedToolbar) {
    logIn();
    const auto toolbar = screen().find<EditToolsUI>();
    const Rect corner = toolbar->bounds();
    // Ten units in from the corner of the view, where a tucked toolbar still shows.
    const Point tuckedTile{1024 - 10, 768 - 10};
    useToolbar("moveIcon");
    useToolbar("InterfaceIcon");
    // This tap comes while the toolbar is still moving; the same tap below comes after it has
    // stopped and does bring it back.
    screen().tap(tuckedTile);
    finishSlides();
    EXPECT_EQ(game().selectTool, "");
    EXPECT_FALSE(sees<LoveProgressBar>() || sees<GemProgressBar>() || sees<MenuButton>() || sees<SkillButton>() ||
                 sees<CommunicationButton>() || screen().findByText("Tess"));
    // A tucked toolbar has its centre on the corner of the view, so a quarter of it is left to
    // touch.
    EXPECT_NEAR(toolbar->bounds().centre().distance({1024, 768}), 0, 0.01) << "a moving toolbar ignores touches";

    screen().tap(tuckedTile);
    finishSlides();
    EXPECT_EQ(toolbar->bounds(), corner);
    tap<EditToolsRender>();
    const auto window = screen().findByTexture("InterfaceIcon");
    // The window tile is grey while the other elements are hidden, and tapping it again brings
    // them back.
    EXPECT_EQ(window->parent()->filter(), Filter::grey());
    screen().tap(window);
    finishSlides();
    EXPECT_TRUE(sees<LoveProgressBar>() && sees<MenuButton>() && sees<SkillButton>() && screen().findByText("Tess"));
}

TEST_F(HudTest, AFarmLoadInTheMiddleOfHidingLeavesAWorkingHud) {
    logIn();
    const Rect corner = screen().find<EditToolsUI>()->bounds();
    useToolbar("InterfaceIcon");
    // After 300 ms the slide is still under way, so the farm load meets elements that are halfway
    // out.
    screen().skip(300);
    game().LoginFarm();
    finishSlides();
    EXPECT_TRUE(sees<MenuButton>());
    EXPECT_EQ(screen().find<EditToolsUI>()->bounds(), corner);
    // It still counts as tucked, so the first touch does not open it.
    tap<EditToolsRender>();
    finishSlides();
    // A closed toolbar consists of one tile and an open one of six, so the count tells which it
    // is.
    EXPECT_EQ(screen().findAll<EditToolsRender>().size(), 1u);
    tap<EditToolsRender>();
    EXPECT_EQ(screen().findAll<EditToolsRender>().size(), 6u);
}

TEST_F(HudTest, AToolbarTileSelectsItsToolAndClosesTheToolbar) {
    logIn();
    const std::pair<const char*, std::string> tiles[] = {
        {"plowIcon", "addFeild"}, {"moveIcon", "move"}, {"scoopIcon", "scoop"}, {"rightArrowIcon", ""}};
    // The arrow stands for no tool: it closes the toolbar like the others but leaves no badge.
    for (const auto& [icon, tool] : tiles) {
        useToolbar(icon);
        EXPECT_EQ(game().selectTool, tool);
        EXPECT_EQ(screen().findAll<ToolStateButton>().size(), tool.empty() ? 0u : 1u);
        EXPECT_EQ(screen().findAll<EditToolsRender>().size(), 1u);
    }
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(HudTest, TheBadgeCountsWhatItsToolUsesUp) {
    logIn({{"items", List{owned("10000", 3), owned("20001", 2)}}});
    const auto badgeTexts = [&] { return screen().texts(screen().find<ToolStateButton>().get()); };
    useToolbar("plowIcon");
    // For the plow the badge counts the fields that can still be laid: six with none owned, and
    // five once one is added.
    EXPECT_THAT(badgeTexts(), ElementsAre("TAP", "×6"));
    localPlayer().addCropItem(std::make_shared<CropItem>(Record{{"data_id", 1}}));
    // The TAP hint is gone after about a second, which leaves the count alone. It returns with the
    // next tool chosen.
    screen().advance(1050);
    EXPECT_THAT(badgeTexts(), ElementsAre("×5"));

    openPopup("speed");
    tap<FarmToolsRender>();
    localPlayer().deleteItem({"20001", 1});
    EXPECT_EQ(game().selectTool, "speed");
    EXPECT_THAT(badgeTexts(), ElementsAre("TAP", "×1"));

    openPopup("seed");
    screen().tap(seedTile(0));
    localPlayer().deleteItem({"10000", 1});
    EXPECT_EQ(game().selectSeed, "10000");
    EXPECT_THAT(badgeTexts(), ElementsAre("TAP", "×2"));

    tap<ToolStateButton>();
    // The joined text is empty only when both the tool and the seed have been cleared.
    EXPECT_EQ(game().selectTool + game().selectSeed, "");
    EXPECT_FALSE(isOpen<ToolStateButton>());
    EXPECT_TRUE(isOpen<SeedList>());
    EXPECT_THAT(sounds(), ElementsAre("button"));
}

TEST_F(HudTest, TheSeedListHoldsOwnedTreesThenReachedCropsThenTheNextLockedOne) {
    // With 10 points Potato and Rice are reached and Radish is the next one, shown while still
    // locked. The tree 14001 is held with a count of 0 and gets no row.
    logIn({{"exp", 10}, {"items", List{owned("14000", 1), owned("14001", 0), owned("14005", 1)}}});
    const auto listed = [&] {
        openPopup("seed");
        std::vector<std::string> names;
        for (const CropSpec* seed : screen().find<SeedList>()->items())
            names.push_back(seed->name);
        return names;
    };
    EXPECT_THAT(listed(), ElementsAre("CoconutTree", "AppleTree", "Potato", "Rice", "Radish"));
    // A tree can be owned and still be locked by its level. Choosing it gives a warning and closes
    // the list without selecting a tool.
    screen().tap(seedTile(0));
    EXPECT_EQ(screen().find<WarnnigTipPanel>()->message(), "Unlocks at level 28");
    EXPECT_EQ(game().selectTool, "");
    EXPECT_FALSE(isOpen<SeedList>());

    localPlayer().exp = 100000;
    EXPECT_EQ(listed().size(), 20u);
    EXPECT_EQ(listed().at(3), "Rice") << "the crops stand in the order in which they are reached";
    // Twenty seeds are listed but just six tiles exist, so a test can tap no more than these
    // without scrolling.
    EXPECT_EQ(screen().findAll<ToolItemRender>().size(), 6u);
}

TEST_F(HudTest, ALongPressChoosesItsSeedEvenAfterDraggingItOutOfView) {
    logIn({{"exp", 100000}, {"items", List{owned("10000", 3)}}});
    openPopup("seed");
    const Point potato = seedTile(0);
    // The finger moves and is lifted before the hold is complete, so this is neither a tap nor a
    // long press, and a further second changes nothing.
    screen().drag(potato, potato + Point{30, 0}, 2);
    screen().advance(1000);
    ASSERT_TRUE(isOpen<SeedList>()) << "a short drag chooses nothing";

    screen().press(potato);
    screen().moveTo(potato - Point{180, 0});
    // The press and the move have taken a frame each, so two frames are subtracted from the 500
    // ms. One millisecond more completes the hold.
    screen().skip(500 - 2 * TestStage::FRAME);
    EXPECT_EQ(game().selectSeed, "");
    screen().skip(1);
    EXPECT_EQ(game().selectSeed, "10000");
    EXPECT_FALSE(isOpen<SeedList>());
}

TEST_F(HudTest, TheOfferButtonStaysForAsLongAsItsOfferRuns) {
    const int end = now() + 60;
    loginAnswer = {{"treasuresActivity", Record{{"time", end}}}};
    logIn();
    // The time is read again because logging in may have used some of the 60 seconds.
    screen().skip((end - now() - 1) * 1000);
    EXPECT_THAT(screen().texts(screen().find<TreasureActivityButton>().get()), ElementsAre("00:00:01"));
    screen().skip(1000);
    EXPECT_FALSE(isOpen<TreasureActivityButton>());
    // The scripted login answer still carries the same end, which has passed by now, so the button
    // must not return.
    logIn();
    EXPECT_FALSE(isOpen<TreasureActivityButton>());

    // An end of 0 stands for an offer without a limit: the button shows, but with no countdown.
    loginAnswer = {{"treasuresActivity", Record{{"time", 0}}}};
    logIn();
    EXPECT_TRUE(sees<TreasureActivityButton>());
    EXPECT_THAT(screen().texts(screen().find<TreasureActivityButton>().get()), IsEmpty());
}

TEST_F(HudTest, OneInvitationIsOutAtATimeAndAFailureDoesNotBlockTheNext) {
    logIn();
    visit("9", 0, {{"cur_mes_dataid", 4}});
    server.refuseNext(Routes::INVITEFRIEND);
    // Holding the answers keeps the first invitation open during the second tap. Both taps click,
    // but a single request goes out.
    server.hold();
    tap<InviteButton>();
    tap<InviteButton>();
    server.release();
    settle();
    EXPECT_THAT(sounds(), ElementsAre("button", "button"));

    // Another friend's farm is visited after the refusal, and its invitation has to go out as
    // usual.
    visit("5");
    tap<InviteButton>();
    settle();
    // The data_id sent is one above the friend's cur_mes_dataid: 4 gives 5, and without that entry
    // it is 1.
    EXPECT_THAT(server.sent(Routes::INVITEFRIEND), ElementsAre(Value(Record{{"target", "9"}, {"data_id", 5}}),
                                                               Value(Record{{"target", "5"}, {"data_id", 1}})));
}

TEST_F(HudTest, EachControlOpensItsDialog) {
    loginAnswer = {{"treasuresActivity", Record{{"time", 0}}}};
    const Record coop{{"data_id", 3}, {"item_id", "90000"}, {"positionx", 8}, {"positiony", 8}};
    // Six fields use up the allowance that the badge shows as ×6 for a player without fields, so
    // the plow tile opens the land dialog in place of choosing its tool.
    logIn({{"user_fields", List(6, growingField(now()))}, {"user_ranch", List{coop}}});
    screen().tap(screen().findByTexture("addIcon"));
    expectOpened<TreasurePanel>();
    tap<TreasureActivityButton>();
    expectOpened<PayActivitiesPanel>();
    tap<CommunicationButton>();
    expectOpened<CommunicationPanel>();

    useToolbar("moveIcon");
    useToolbar("extendIcon");
    expectOpened<ExtendFarmPanel>();
    useToolbar("plowIcon");
    expectOpened<ExtendFarmLandPanel>();
    openPopup("ranchinfo", screen().find<RanchEntity>().get());
    tap<FarmToolsRender>();
    expectOpened<BuyAnimalPanel>();
    // The same kind of popup sells animals when it concerns a coop, and opens nothing for a crop.
    openPopup("ranchinfo", screen().find<CropEntity>().get());
    tap<FarmToolsRender>();
    EXPECT_FALSE(DialogController::instance().hasPanel());
    openPopup("speed");
    // No fertiliser is owned, so a tap on the tile leads to the purchase dialog and not to the
    // tool.
    EXPECT_TRUE(screen().findByText("×0"));
    tap<FarmToolsRender>();
    expectOpened<BuyItemPanel>();
    openPopup("seed");
    screen().tap(screen().findByText("Buy")->globalBounds().centre());
    expectOpened<BuyItemPanel>();
    // Going to the shop from the seed list must leave neither a tool chosen nor the popup open.
    EXPECT_EQ(game().selectTool, "");
    EXPECT_FALSE(isOpen<FarmToolUI>());
}

TEST_F(HudTest, TheTaskButtonWaitsForItsRequestAndOutlivesAFailure) {
    logIn();
    server.refuseNext(Routes::CREAT_MISSIONS);
    // Without the hold the refusal could arrive between the two taps, and the second would rightly
    // send a new request.
    server.hold();
    tap<TaskButton>();
    tap<TaskButton>();
    server.release();
    settle();
    EXPECT_EQ(server.sent(Routes::CREAT_MISSIONS).size(), 1u);
    // The second tap is ignored altogether and makes no sound, unlike a second tap on the invite
    // button.
    EXPECT_THAT(sounds(), ElementsAre("button"));
    EXPECT_FALSE(isOpen<TotalTaskPanel>());

    finishSlides();
    tap<TaskButton>();
    expectOpened<TotalTaskPanel>();
}

TEST_F(HudTest, SkillAndHelpWaitForTheLastSecondOfTheirCooldowns) {
    // The plant time is a minute ahead and a potato takes 120 seconds, so the crop is still
    // growing at the moments checked below.
    const List fields{growingField(now() + 60)};
    const auto captionOf = [&](const auto& button) { return screen().texts(button.get()).at(0); };
    // Goes to a fixed second of the calendar, however much time logging in or visiting has used.
    // That second has to lie ahead, as the difference is what gets skipped.
    const auto skipTo = [&](int second) { screen().skip(second * Milliseconds{1000} - clock.calendarTime()); };

    // The cooldown lasts 28800 seconds, or eight hours, so this one ends at START + 30.
    logIn({{"skill_time", START + 30 - 28800}, {"user_fields", fields}});
    const auto skill = screen().find<SkillButton>();
    skipTo(START + 29);
    EXPECT_EQ(captionOf(skill), "00:00:01");
    // With one second left a tap offers to buy off the wait and does not use the skill.
    screen().tap(skill);
    expectOpened<BuySkillCdPanel>();
    skipTo(START + 30);
    EXPECT_EQ(captionOf(skill), "TAP");
    screen().tap(skill);
    settle();
    EXPECT_EQ(captionOf(skill), "08:00:00");
    EXPECT_EQ(server.sent(Routes::UserSkill).size(), 1u);

    // Help waits 86400 seconds, or a day, which puts the end at START + 60. One second earlier the
    // tap must not even click.
    visit("9", START + 60 - 86400, {{"user_fields", fields}});
    const auto help = screen().find<HelpButton>();
    skipTo(START + 59);
    const auto heard = sounds();
    screen().tap(help);
    EXPECT_EQ(sounds(), heard);
    skipTo(START + 60);
    screen().tap(help);
    settle();
    EXPECT_EQ(captionOf(help), "24:00:00");
    EXPECT_EQ(server.sent(Routes::HELPFRIEND).size(), 1u);
}

TEST_F(HudTest, TheSkillButtonDoesNotHelpWhileItSlidesOutOfAVisit) {
    logIn();
    server.answerNext(Routes::VISITFRIEND, {{"friend_account", Record{{"gameuid", "1"}}}, {"lastHelp", now()}});
    game().visitFriend("1");
    // No finishSlides() follows, so the skill button is still on its way out and can be hit. The
    // tap must send neither a skill nor a help request.
    settle();
    tap<SkillButton>();
    EXPECT_THAT(server.routes(), ElementsAre(Routes::VISITFRIEND));
}

TEST_F(HudTest, ThePopupTellsOfItsObjectButNeverActsOnOneThatIsGone) {
    const Record weed{{"data_id", 5}, {"item_id", "51000"}, {"positionx", 6}, {"positiony", 6}};
    logIn({{"user_deco", List{weed}}, {"user_fields", List{growingField(now())}}});
    const auto popupTexts = [&] { return screen().texts(screen().find<FarmToolUI>().get()); };
    // The potato counts from START and takes 120 seconds, so this is the time left when the popup
    // opens.
    const int left = START + 120 - now();
    openPopup("speed", screen().find<CropEntity>().get());
    EXPECT_THAT(popupTexts(), ElementsAre("Potato", SystemDate::getTimeLeftString(left), "×0", "Speed:30minute"));

    auto view = game().currentFarm->findDecoration(5);
    openPopup("excavate", view.get());
    EXPECT_THAT(popupTexts(), ElementsAre(getString("Weed"), "×5", "Dig Up"));
    view->dispose();
    // This pointer is the last owner, so the popup does not keep the entity alive and has to
    // notice by itself that it is gone.
    EXPECT_EQ(view.use_count(), 1);
    tap<FarmToolsRender>();
    settle();
    EXPECT_THAT(server.sent(Routes::SEARCHING), IsEmpty());
    EXPECT_FALSE(isOpen<FarmToolUI>());

    // dispose() removed the view but not the weed in the player's data, so loading the farm brings
    // it back. The same popup then sends its request.
    game().LoginFarm();
    openPopup("excavate", game().currentFarm->findDecoration(5).get());
    tap<FarmToolsRender>();
    settle();
    EXPECT_EQ(server.sent(Routes::SEARCHING).size(), 1u);
}

TEST_F(HudTest, OnlyThePopupsCancelEndsMoveMode) {
    logIn({{"user_fields", List{growingField(now())}}});
    // The crop is handed over directly and no popup is opened for it yet, so the toolbar's arrow
    // leaves the move alone.
    game().currentFarm->addMoveEntity(screen().find<CropEntity>());
    useToolbar("rightArrowIcon");
    EXPECT_TRUE(game().currentFarm->movingEntity());
    openPopup("cancel");
    tap<FarmToolsRender>();
    EXPECT_FALSE(game().currentFarm->movingEntity());
}

TEST_F(HudTest, TheFriendsStripAndThePopupTakeTurnsAtTheBottom) {
    logIn();
    openPopup("seed");
    // The first tap takes the place of the seed popup, the second hides the strip, and the third
    // shows it again so that the harvest popup has something to replace.
    for (const bool shown : {true, false, true}) {
        tap<FriendButton>();
        finishSlides();
        EXPECT_EQ(sees<FriendsList>(), shown);
        EXPECT_FALSE(isOpen<FarmToolUI>());
    }
    openPopup("harvest");
    EXPECT_FALSE(isOpen<FriendsList>());
}

} // namespace
} // namespace tamblewick
