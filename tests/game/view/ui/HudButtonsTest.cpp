/*
 * Checks that each button of the HUD opens its dialog or sends its request, and that countdowns,
 * pending requests and visits limit what a tap does. The tests log in on a scripted server, tap
 * the buttons and then look at the requests sent, the sounds played and the panels open. Tests of
 * repeated taps hold the server, so that the second tap meets an unanswered request. Time is moved
 * by hand to the second before and the second at which a state must change.
 */
#include "game/view/ui/HudButtons.h"
#include "game/view/entity/CropEntity.h"
#include "game/view/entity/RanchEntity.h"
#include "game/view/panel/mission/TotalTaskPanel.h"
#include "game/view/panel/shop/BuyItemPanel.h"
#include "game/view/panel/shop/Offers.h"
#include "game/view/panel/skill/BuySkillCdPanel.h"
#include "game/view/panel/social/CommunicationPanel.h"
#include "game/view/panel/store/PayActivitiesPanel.h"
#include "game/view/panel/store/TreasurePanel.h"
#include "game/view/render/tool/FarmToolsRender.h"
#include "game/view/ui/FarmToolUI.h"
#include "game/view/ui/HudFixture.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The offer shows 00:00:01 with one second left and is gone a second later, also after a new
// login. An end time of 0 means no end: the button is there but has no text.
TEST_F(HudTest, TheOfferButtonStaysForAsLongAsItsOfferRuns) {
    const int end = now() + 60;
    loginAnswer = {{"treasuresActivity", Record{{"time", end}}}};
    logIn();
    // The remaining time is worked out from the current clock, because logging in may have used
    // some of it.
    screen().skip((end - now() - 1) * 1000);
    EXPECT_THAT(screen().texts(screen().find<TreasureActivityButton>().get()), ElementsAre("00:00:01"));
    screen().skip(1000);
    EXPECT_FALSE(isOpen<TreasureActivityButton>());
    logIn();
    EXPECT_FALSE(isOpen<TreasureActivityButton>());

    loginAnswer = {{"treasuresActivity", Record{{"time", 0}}}};
    logIn();
    EXPECT_TRUE(sees<TreasureActivityButton>());
    EXPECT_THAT(screen().texts(screen().find<TreasureActivityButton>().get()), IsEmpty());
}

// The request names the message after the friend's latest one: 4 leads to data_id 5, and a farm
// that reports none gets 1.
TEST_F(HudTest, OneInvitationIsOutAtATimeAndAFailureDoesNotBlockTheNext) {
    logIn();
    visit("9", 0, {{"cur_mes_dataid", 4}});
    server.refuseNext(Routes::INVITEFRIEND);
    server.hold();
    tap<InviteButton>();
    // This tap makes its sound but sends nothing, since the first invitation is still out.
    tap<InviteButton>();
    server.release();
    settle();
    EXPECT_THAT(sounds(), ElementsAre("button", "button"));

    // The refused invitation must have released the button, or this second request would be
    // missing.
    visit("5");
    tap<InviteButton>();
    settle();
    EXPECT_THAT(server.sent(Routes::INVITEFRIEND), ElementsAre(Value(Record{{"target", "9"}, {"data_id", 5}}),
                                                               Value(Record{{"target", "5"}, {"data_id", 1}})));
}

// Each expectOpened also closes the dialogs, so a step starts with none left from the step before.
TEST_F(HudTest, EachControlOpensItsDialog) {
    loginAnswer = {{"treasuresActivity", Record{{"time", 0}}}};
    const Record coop{{"data_id", 3}, {"item_id", "90000"}, {"positionx", 8}, {"positiony", 8}};
    // Six fields use up the number a new player may plow, so the plow tile leads to a dialog for
    // more land.
    logIn({{"user_fields", List(6, growingField(now()))}, {"user_ranch", List{coop}}});
    screen().tap(screen().findByTexture("addIcon"));
    expectOpened<TreasurePanel>();
    tap<TreasureActivityButton>();
    expectOpened<PayActivitiesPanel>();
    tap<CommunicationButton>();
    expectOpened<CommunicationPanel>();

    // Takes a tool in hand first; by the end of the test no tool may be selected.
    useToolbar("moveIcon");
    useToolbar("extendIcon");
    expectOpened<ExtendFarmPanel>();
    useToolbar("plowIcon");
    expectOpened<ExtendFarmLandPanel>();
    openPopup("ranchinfo", screen().find<RanchEntity>().get());
    tap<FarmToolsRender>();
    expectOpened<BuyAnimalPanel>();
    // The same popup on a crop instead of a ranch offers no animals, so its tile must open
    // nothing.
    openPopup("ranchinfo", screen().find<CropEntity>().get());
    tap<FarmToolsRender>();
    EXPECT_FALSE(DialogController::instance().hasPanel());
    openPopup("speed");
    // With no speed-ups owned, a touch on the tile leads to the shop and does not select the tool.
    EXPECT_TRUE(screen().findByText("×0"));
    tap<FarmToolsRender>();
    expectOpened<BuyItemPanel>();
    openPopup("seed");
    screen().tap(screen().findByText("Buy")->globalBounds().centre());
    expectOpened<BuyItemPanel>();
    EXPECT_EQ(game().selectTool, "");
    EXPECT_FALSE(isOpen<FarmToolUI>());
}

// Unlike the invite button, this one makes no sound on the second tap while its request is
// pending. After the refusal it must work again.
TEST_F(HudTest, TheTaskButtonWaitsForItsRequestAndOutlivesAFailure) {
    logIn();
    server.refuseNext(Routes::CREAT_MISSIONS);
    server.hold();
    tap<TaskButton>();
    tap<TaskButton>();
    server.release();
    settle();
    EXPECT_EQ(server.sent(Routes::CREAT_MISSIONS).size(), 1u);
    EXPECT_THAT(sounds(), ElementsAre("button"));
    EXPECT_FALSE(isOpen<TotalTaskPanel>());

    finishSlides();
    tap<TaskButton>();
    expectOpened<TotalTaskPanel>();
}

// The stored times are set back by the length of the cooldown, 28800 seconds for the skill and
// 86400 for help, so that they end at START + 30 and START + 60.
TEST_F(HudTest, SkillAndHelpWaitForTheLastSecondOfTheirCooldowns) {
    // Planted a minute ahead, the crop is still growing when the skill and the help are used.
    const List fields{growingField(now() + 60)};
    const auto captionOf = [&](const auto& button) { return screen().texts(button.get()).at(0); };
    // Takes an absolute time in seconds and skips what is left until then, so the targets must
    // come in rising order.
    const auto skipTo = [&](int second) { screen().skip(second * Milliseconds{1000} - clock.calendarTime()); };

    logIn({{"skill_time", START + 30 - 28800}, {"user_fields", fields}});
    const auto skill = screen().find<SkillButton>();
    skipTo(START + 29);
    EXPECT_EQ(captionOf(skill), "00:00:01");
    // One second early, a tap offers to buy off the rest of the cooldown and does not use the
    // skill.
    screen().tap(skill);
    expectOpened<BuySkillCdPanel>();
    skipTo(START + 30);
    EXPECT_EQ(captionOf(skill), "TAP");
    screen().tap(skill);
    settle();
    EXPECT_EQ(captionOf(skill), "08:00:00");
    EXPECT_EQ(server.sent(Routes::UserSkill).size(), 1u);

    visit("9", START + 60 - 86400, {{"user_fields", fields}});
    const auto help = screen().find<HelpButton>();
    skipTo(START + 59);
    // The early tap on help must do nothing at all, so the sounds before and after it are
    // compared.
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
    // The visit helper would wait for the slides to finish; here the skill button must still be on
    // its way out when it is tapped.
    server.answerNext(Routes::VISITFRIEND, {{"friend_account", Record{{"gameuid", "1"}}}, {"lastHelp", now()}});
    game().visitFriend("1");
    settle();
    tap<SkillButton>();
    // The visit is the only request allowed: the tap must send neither a skill nor a help request.
    EXPECT_THAT(server.routes(), ElementsAre(Routes::VISITFRIEND));
}

TEST_F(HudTest, AVisitBringsBackEveryButtonItOffersThoughTheHudWasHidden) {
    logIn();
    useToolbar("InterfaceIcon");
    // Stops part of the way through hiding, so the visit has to bring in buttons that are still
    // moving.
    screen().skip(300);
    // A message on the visited farm, which its dialog must show.
    const Record note{{"gameuid", "9"}, {"f_gameuid", "21"}, {"data_id", 1}, {"type", 0}, {"message", "See you soon"}};
    visit("9", 0, {{"user_message", List{note}}});
    EXPECT_TRUE(sees<HomeButton>() && sees<HelpButton>() && sees<InviteButton>() && sees<CommunicationButton>());
    tap<CommunicationButton>();
    settle();
    ASSERT_TRUE(isOpen<CommunicationPanel>());
    EXPECT_TRUE(screen().findByText("See you soon"));
}

} // namespace
} // namespace tamblewick
