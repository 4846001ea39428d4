/*
 * Shows, hides and places the parts of the HUD, which live in a `HudLayout` together with the
 * layer they sit on. `refresh` sets up the whole HUD for a farm and chooses the buttons by whether
 * it is the local player's own; `setUI` slides the HUD in or out without a new layer. Both finish
 * by clearing the tool badge and the popup. Closing the popup also reaches into the current farm
 * to end a move, so several plain show and hide calls affect the farm too.
 */
#include "game/controller/UiController.h"

#include "game/controller/FieldController.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/SystemDate.h"
#include "game/view/FarmScene.h"
#include "game/view/Theme.h"
#include "game/view/component/DesignView.h"
#include "game/view/component/PlayerViews.h"
#include "game/view/ui/HudLayout.h"

namespace tamblewick {
namespace {

using Slider = HudLayout::Slider;

// In milliseconds, as `after` takes them; the tween below needs seconds, hence the division by
// 1000.
constexpr Milliseconds BADGE_FADE = 500;

bool isHome() {
    return GameController::instance().isHomeModel();
}

std::shared_ptr<TextField> createNameText() {
    auto field =
        FieldController::createNoFontField(0.2 * viewSize().width, 0.03 * viewSize().height, "", Colours::WHITE);
    // The format is changed as a copy and handed back whole. Without wrapping, a long name stays
    // on one line.
    TextFormat format = field->format();
    format.outline = Colours::outlineOf(format.colour);
    format.wrap = false;
    field->setFormat(std::move(format));
    return field;
}

} // namespace

UiController::UiController() : hud_(std::make_unique<HudLayout>()) {}

// Defined here, where `HudLayout` is a complete type, as deleting it through a `unique_ptr`
// requires.
UiController::~UiController() = default;

const std::shared_ptr<Sprite>& UiController::UILayer() const {
    return hud_->layer;
}

void UiController::refresh(std::shared_ptr<Sprite> layer) {
    // Must come first, because the name field is added to this layer.
    hud_->layer = std::move(layer);
    showNameBarsAndMenu();
    if (isHome()) {
        showEditUiTools();
        showTaskButton();
        hideFriendList();
        hideHomeButton();
        showSkillButton();
        hideHelpBut();
        hideInviteBut();
        showFriendButton();
        showActivityBut();
    } else {
        // Frees the bottom right corner, where the invite button may go.
        hud_->toolbar.takeOff();
        hideTaskButton();
        showHomeButton();
        showFriendList();
        hideSkillButton();
        showHelpBut();
        // Someone who is a friend already gets no invitation.
        if (localPlayer().isFriend(currentPlayer().gameuid))
            hideInviteBut();
        else
            showInviteBut();
        hideFriendButton();
        removeActivityBut();
    }
    showCommunicationButton();
    hideToolStateButton();
    hideUiTools();
}

void UiController::setUI(bool showing) {
    UI_Showing = showing;
    if (showing) {
        showNameBarsAndMenu();
        // These four and the five parts handled by `showNameBarsAndMenu` are the nine that the
        // other branch slides out.
        for (const Slider slider : {Slider::Friend, Slider::Board, Slider::Task, Slider::Skill})
            hud_->slideIn(slider);
        reShowEditUiTools();
        showActivityBut();
    } else {
        hud_->name->setVisible(false);
        for (const Slider slider : {Slider::Exp, Slider::Love, Slider::Coin, Slider::Gem, Slider::Menu, Slider::Friend,
                                    Slider::Board, Slider::Task, Slider::Skill})
            hud_->slideOut(slider);
        // Puts the toolbar back at its full place before it slides, and so has to precede
        // `slideToolbar`.
        showEditUiTools();
        isEditToolShowing = false;
        hud_->slideToolbar(0.5);
    }
    hideToolStateButton();
    hideUiTools();
}

void UiController::showNameBarsAndMenu() {
    configNameText();
    configExpBar();
    configCoinBar();
    configGemBar();
    configLoveBar();
    hud_->showAtHome(Slider::Menu);
}

void UiController::configNameText() {
    // The field is made on the first call and reused after that. It must be made visible each
    // time, since `setUI` may have hidden it.
    auto& name = hud_->name;
    if (!name)
        name = hud_->layer->addChild(createNameText());
    name->setText(plainName(currentPlayer().name));
    name->setVisible(true);
}

void UiController::configExpBar(bool isTween) {
    // The bar takes in the new values before it is shown; the other three bars follow the same
    // order.
    hud_->exp->refresh();
    hud_->showAtHome(Slider::Exp, isTween);
}

void UiController::configCoinBar(bool isTween) {
    hud_->coin->refresh();
    hud_->showAtHome(Slider::Coin, isTween);
}

void UiController::configGemBar(bool isTween) {
    hud_->gem->refresh();
    hud_->showAtHome(Slider::Gem, isTween);
}

void UiController::configLoveBar(bool isTween) {
    hud_->love->refresh();
    hud_->showAtHome(Slider::Love, isTween);
}

void UiController::showEditUiTools(bool open) {
    hideUiTools();
    EditToolsUI& toolbar = *hud_->toolbar;
    toolbar.show(open);
    toolbar.setTouchable(true);
    // Placed after `show`, so that the size read here is that of the state just chosen. A toolbar
    // of 300 by 80 on a view of 1000 by 600 goes to (700, 520).
    hud_->place(toolbar, {viewSize().width - toolbar.width(), viewSize().height - toolbar.height()});
}

void UiController::reShowEditUiTools() {
    isEditToolShowing = true;
    hud_->slideToolbar(1);
}

void UiController::showUiTools(const std::string& type, GameEntity* entity) {
    hideFriendList();
    // Has to run before the popup is shown, since it calls `hideUiTools` and would take the popup
    // away again.
    showEditUiTools();
    hud_->popup->show(type, entity);
    hud_->raise(*hud_->popup, viewSize().width / 2);
}

void UiController::hideUiTools() {
    hud_->popup.takeOff();
    // The popup holds the way out of move mode, so whatever closes it puts back what the player was holding.
    if (const auto& farm = GameController::instance().currentFarm)
        farm->removeMoveEntity();
}

void UiController::showToolStateButton(const std::string& type, const Texture& texture) {
    // Removes any earlier badge, so that one at most is on screen.
    hideToolStateButton();
    const auto badge = hud_->badge = std::make_shared<ToolStateButton>();
    badge->show(type, texture);
    hud_->place(*badge, {viewSize().width - HudLayout::MARGIN, viewSize().height / 2});
    badge->setAlpha(0.5);
    badge->tween({.seconds = BADGE_FADE / 1000.0, .alpha = 1});
    // The badge may be gone when the timer fires, for instance after the tool was dropped, so it
    // is looked up then.
    after(BADGE_FADE, [this] {
        if (hud_->badge)
            hud_->badge->hideTip();
    });
}

void UiController::hideToolStateButton() {
    // The member is cleared before the badge is destroyed, and a call without a badge does
    // nothing.
    if (const auto badge = std::exchange(hud_->badge, nullptr))
        badge->destroy();
}

void UiController::showToolStateEffect() {
    if (hud_->badge)
        hud_->badge->playEffect();
}

void UiController::showFriendList() {
    hideUiTools();
    // Shown anew even when it is on the layer already, but raised only when it is not. A width of
    // 0.7 from 0.15 leaves 0.15 of the view on the other side.
    hud_->strip->show(0.7 * viewSize().width);
    if (!hud_->strip.isOnLayer())
        hud_->raise(*hud_->strip, 0.15 * viewSize().width);
}

void UiController::hideFriendList() {
    hud_->strip.takeOff();
}

void UiController::resetFriendsBut() {
    if (hud_->strip.isOnLayer())
        hideFriendList();
    else
        showFriendList();
}

void UiController::showActivityBut() {
    const auto& offer = Configrations::instance().treasuresActivity;
    // A time of 0 means that the offer has no end. The button hangs below the task button, which
    // must therefore be in place first: with its bottom at 200 and a scale of 2, the offer goes to
    // 240.
    if (offer && (offer->time == 0 || offer->time >= SystemDate::systemTimeS()))
        hud_->place(*hud_->offer, {HudLayout::MARGIN, hud_->task->bounds().bottom() + 20 * viewScale()});
}

void UiController::removeActivityBut() {
    hud_->offer.takeOff();
}

void UiController::showCommunicationButton() {
    // At home the board button slides in; on another farm it is set straight down at the resting
    // point of the same track.
    if (isHome())
        hud_->slideIn(Slider::Board);
    else
        hud_->place(*hud_->board, hud_->trackOf(Slider::Board).rest);
}

void UiController::showSkillButton() {
    hud_->slideIn(Slider::Skill);
}

void UiController::hideSkillButton() {
    hud_->slideOut(Slider::Skill);
}

void UiController::showFriendButton() {
    hud_->slideIn(Slider::Friend);
}

void UiController::hideFriendButton() {
    hud_->slideOut(Slider::Friend);
}

void UiController::showTaskButton() {
    hud_->slideIn(Slider::Task);
}

void UiController::hideTaskButton() {
    hud_->slideOut(Slider::Task);
}

void UiController::showInviteBut() {
    InviteButton& invite = *hud_->invite;
    // Sits in the corner that the toolbar uses at home, raised by the margin.
    hud_->place(invite, {viewSize().width - invite.width(), viewSize().height - invite.height() - HudLayout::MARGIN});
}

void UiController::hideInviteBut() {
    hud_->invite.takeOff();
}

void UiController::showHelpBut() {
    hud_->place(*hud_->help, {viewSize().width - hud_->help->width(), viewSize().height / 2});
}

void UiController::hideHelpBut() {
    hud_->help.takeOff();
}

void UiController::showHomeButton() {
    hud_->place(*hud_->home, {0, viewSize().height - hud_->home->height() - HudLayout::MARGIN});
}

void UiController::hideHomeButton() {
    hud_->home.takeOff();
}

} // namespace tamblewick
