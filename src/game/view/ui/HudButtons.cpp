/*
 * Gives the buttons along the edges their faces and their actions. The constructors build a face
 * through setFace(), and HudControl calls press() when a touch begins. The skill and help buttons
 * both end in playSkill() of the current farm, each after checking its own countdown. The task and
 * invite buttons send requests through their own guard, so that a press during a running request
 * sends nothing more.
 */
#include "game/view/ui/HudButtons.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/TaskController.h"
#include "game/controller/UiController.h"
#include "game/controller/VoiceController.h"
#include "game/gameconfig/Configrations.h"
#include "game/service/command/friend/FriendCommands.h"
#include "game/view/FarmScene.h"
#include "game/view/component/Basics.h"
#include "game/view/component/CountdownLabel.h"
#include "game/view/panel/menu/MenuPanel.h"
#include "game/view/panel/mission/TotalTaskPanel.h"
#include "game/view/panel/skill/BuySkillCdPanel.h"
#include "game/view/panel/social/CommunicationPanel.h"
#include "game/view/panel/store/PayActivitiesPanel.h"

namespace tamblewick {
namespace {

constexpr double SIDE_MARGIN = 8;
/// How far a caption reaches up over its picture.
constexpr double CAPTION_OVERLAP = 12;

double largeSide() {
    return 1.5 * controlSide();
}

Ui<> largeTile(std::string_view texture) {
    return iconOnSkin(Skins::ITEM_FRAME, largeSide(), picture(texture), 0.13 / 0.15);
}

/// The time left, and "click" when there is none.
Ui<CountdownLabel> cooldownCaption(double size, CountdownLabel::SecondsLeft secondsLeft) {
    // The caption asks secondsLeft for its number and turns it into text here, so a value of 0 or
    // less reads as the call to click.
    return make<CountdownLabel>(deviceFont(size, Colours::WHITE), std::move(secondsLeft), [](int left) {
        return left > 0 ? SystemDate::getTimeLeftString(left) : upperCaseString("click");
    });
}

int helpCooldownLeft() {
    // The cast makes the sum a double, so adding the cooldown to the stored time cannot overflow
    // an int.
    return SystemDate::secondsUntil(static_cast<double>(currentPlayer().lastHelpedTime) + Configrations::HELP_CD);
}

/// In server seconds; 0 when there is no offer or it has no end.
double offerEnd() {
    const auto& offer = Configrations::instance().treasuresActivity;
    return offer ? offer->time : 0;
}

} // namespace

void HudButton::setFace(const WidgetPtr& picture, const WidgetPtr& caption, double margin) {
    // The negative gap pulls the caption up over the picture. The caption may be null, which
    // leaves the picture alone.
    setContent(column({picture, caption}).gap(-CAPTION_OVERLAP));
    // The width follows the picture and not the caption, so a long text does not push neighbours
    // apart: a picture of 60 with a margin of 8 gives 76. The picture must have a width set in its
    // layout, since it is read without a check.
    editLayout().width = *picture->layout().width + 2 * margin;
    scaleToView(*this);
    layoutNow();
}

void HudButton::setFace(std::string_view texture, std::string_view key) {
    setFace(icon(texture, controlSide()), deviceLabel(upperCaseString(key), TextSize::CAPTION, Colours::WHITE),
            SIDE_MARGIN);
}

MenuButton::MenuButton() {
    setFace("menuIcon", "menu");
}

void MenuButton::press() {
    GameController::instance().resetTools();
    openExclusivePanel<MenuPanel>();
    playButtonSound();
}

FriendButton::FriendButton() {
    setFace("socialIcon", "friend");
}

void FriendButton::press() {
    playButtonSound();
    UiController::instance().resetFriendsBut();
}

CommunicationButton::CommunicationButton() {
    setFace("WallIcon", "board");
}

void CommunicationButton::press() {
    TaskController::instance().finishCurrentOrderByNpc(currentPlayer());
    openPanel<CommunicationPanel>();
    playButtonSound();
}

TaskButton::TaskButton() {
    setFace(iconOnSkin(Skins::ITEM_FRAME, controlSide(), picture("taskIcon"), 0.8), nullptr, SIDE_MARGIN);
}

void TaskButton::press() {
    // A press while the last request is out is dropped without a sound.
    if (isCommanding())
        return;
    // The panel opens from the callback and not from the press, so it waits for initTask() to
    // report back.
    TaskController::instance().initTask(request_.until([] { openPanel<TotalTaskPanel>(); }));
    playButtonSound();
}

SkillButton::SkillButton() {
    setFace(icon("skillRainIcon", controlSide()),
            cooldownCaption(TextSize::CAPTION, [] { return localPlayer().skillCooldownLeft(); }), 0);
}

void SkillButton::press() {
    // It is still sliding out when a visit begins, and there it would help, whatever the help's countdown says.
    if (!GameController::instance().isHomeModel())
        return;
    // During the cooldown the press leads to the panel for ending it; otherwise the farm plays the
    // skill.
    if (localPlayer().skillCooldownLeft() > 0)
        openPanel<BuySkillCdPanel>();
    else
        GameController::instance().currentFarm->playSkill();
    playButtonSound();
}

TreasureActivityButton::TreasureActivityButton() {
    WidgetPtr countdown;
    // Without an end time there is no countdown and no need for a check in each frame. This is
    // decided once, when the button is made.
    if (offerEnd() != 0) {
        countdown = make<CountdownLabel>(deviceFont(TextSize::SMALL, Colours::WHITE),
                                         [] { return SystemDate::secondsUntil(offerEnd()); });
        wantEnterFrame(true);
    }
    setFace(largeTile("GiftIcon"), countdown, 0);
}

void TreasureActivityButton::press() {
    playButtonSound();
    openPanel<PayActivitiesPanel>();
}

void TreasureActivityButton::enterFrame() {
    // The end is read anew in each frame, as the offer can change or go. The test for 0 keeps an
    // offer without an end from counting as one that is long over.
    if (offerEnd() != 0 && offerEnd() <= SystemDate::systemTimeS())
        UiController::instance().removeActivityBut();
}

HomeButton::HomeButton() {
    setFace("homeIcon", "home");
}

void HomeButton::press() {
    playButtonSound();
    // No id is passed, which leads back to the player's own farm.
    GameController::instance().visitFriend();
}

HelpButton::HelpButton() {
    setFace(largeTile("skillRainIcon"), cooldownCaption(TextSize::SMALL, helpCooldownLeft), SIDE_MARGIN);
}

bool HelpButton::canHelp() {
    // This reads the player whose farm is on view, so the answer changes with each visit.
    return helpCooldownLeft() <= 0;
}

void HelpButton::press() {
    if (!canHelp())
        return;
    playButtonSound();
    GameController::instance().currentFarm->playSkill();
}

InviteButton::InviteButton() {
    setFace(icon("socialIcon", largeSide()), label(getString("invite"), TextSize::BODY, Colours::WHITE), SIDE_MARGIN);
}

void InviteButton::press() {
    playButtonSound();
    // The message id is taken only when the invitation is really sent, so a press that is dropped
    // uses none up. The callback has nothing to do; it is there so that the guard learns of the
    // answer.
    if (!isCommanding())
        InviteFriend{currentPlayer().gameuid, currentPlayer().takeMessageId(), request_.until([] {})};
}

} // namespace tamblewick
