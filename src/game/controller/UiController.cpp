#include "game/controller/UiController.h"

#include "game/controller/FieldController.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/SystemDate.h"
#include "game/view/Theme.h"
#include "game/view/component/HudBars.h"
#include "game/view/component/PlayerViews.h"
#include "game/view/ui/EditToolsUI.h"
#include "game/view/ui/FarmToolUI.h"
#include "game/view/ui/FriendsList.h"
#include "game/view/ui/HudButtons.h"
#include "game/view/ui/ToolStateButton.h"

#include <algorithm>

namespace tamblewick {
namespace {

constexpr double SLIDE_SECONDS = 1;
constexpr double RAISE_SECONDS = 0.5;
constexpr Milliseconds BADGE_FADE = 500;
/// Kept between some of the elements and the view's edge, in screen pixels at any scale.
constexpr double MARGIN = 10;

Size view() {
    return {Configrations::instance().ViewPortWidth, Configrations::instance().ViewPortHeight};
}

double viewScale() {
    return Configrations::instance().ViewScale;
}

bool isHome() {
    return GameController::instance().isHomeModel();
}

/// An element that is made when it is first used.
template <class Element>
class OnDemand {
public:
    Element& operator*() {
        if (!element_)
            element_ = std::make_shared<Element>();
        return *element_;
    }
    Element* operator->() { return &**this; }

    bool isOnLayer() const { return element_ && element_->parent(); }
    void takeOff() {
        if (element_)
            element_->removeFromParent();
    }

private:
    std::shared_ptr<Element> element_;
};

std::shared_ptr<TextField> createNameText() {
    auto field = FieldController::createNoFontField(0.2 * view().width, 0.03 * view().height, "", Colours::WHITE);
    TextFormat format = field->format();
    format.outline = Colours::outlineOf(format.colour);
    format.wrap = false;
    field->setFormat(std::move(format));
    return field;
}

} // namespace

struct UiController::Elements {
    std::shared_ptr<TextField> name;
    OnDemand<ExpProgressBar> exp;
    OnDemand<LoveProgressBar> love;
    OnDemand<CoinProgressBar> coin;
    OnDemand<GemProgressBar> gem;
    OnDemand<MenuButton> menu;
    OnDemand<FriendButton> friends;
    OnDemand<CommunicationButton> board;
    OnDemand<TaskButton> task;
    OnDemand<SkillButton> skill;
    OnDemand<TreasureActivityButton> offer;
    OnDemand<HomeButton> home;
    OnDemand<HelpButton> help;
    OnDemand<InviteButton> invite;
    OnDemand<EditToolsUI> toolbar;
    OnDemand<FarmToolUI> popup;
    OnDemand<FriendsList> strip;
    std::shared_ptr<ToolStateButton> badge;
};

/// Where an element rests, and the x at which it is out of the view.
struct UiController::Track {
    DisplayObject& element;
    Point rest;
    double outside;
};

UiController::UiController() : elements_(std::make_unique<Elements>()) {}

UiController::~UiController() = default;

// A width or height here covers all that the element draws, overhanging icons and captions included.
UiController::Track UiController::trackOf(Slider slider) {
    const double width = view().width;
    const double height = view().height;
    const auto left = [](DisplayObject& element, double x, double y) {
        return Track{element, {std::max(x, -element.localBounds().x), y}, -element.width()};
    };
    const auto right = [&](DisplayObject& element, double overhang, double y) {
        return Track{element, {width - element.width() + overhang, y}, width + overhang};
    };
    const auto leftAbove = [&](DisplayObject& element, Slider below) {
        return left(element, 0, trackOf(below).rest.y - element.height() - 0.02 * height);
    };

    Elements& hud = *elements_;
    switch (slider) {
    case Slider::Exp:
        return left(*hud.exp, 0.03 * height, 0.03 * height);
    case Slider::Love:
        return left(*hud.love, 0.03 * height, 0.09 * height);
    case Slider::Coin:
        return right(*hud.coin, 0, 0.03 * height);
    case Slider::Gem:
        return right(*hud.gem, 0.03 * height, 0.03 * height + hud.coin->height());
    case Slider::Menu:
        return left(*hud.menu, 0, height - hud.menu->height());
    case Slider::Friend:
        return leftAbove(*hud.friends, Slider::Menu);
    case Slider::Board:
        return leftAbove(*hud.board, isHome() ? Slider::Friend : Slider::Menu);
    case Slider::Task:
        return left(*hud.task, 0, 0.18 * height);
    case Slider::Skill:
        break;
    }
    return right(*hud.skill, 0, height - hud.toolbar->height() - hud.skill->height());
}

void UiController::place(DisplayObject& element, Point position) {
    element.stopTweens();
    element.setPosition(position);
    layer_->addChild(element.shared_from_this());
}

void UiController::slideIn(Slider slider, bool isTween) {
    const Track track = trackOf(slider);
    place(track.element, {isTween ? track.outside : track.rest.x, track.rest.y});
    if (isTween)
        track.element.tween({.seconds = SLIDE_SECONDS, .x = track.rest.x});
}

void UiController::slideOut(Slider slider) {
    const Track track = trackOf(slider);
    track.element.stopTweens();
    track.element.tween({.seconds = SLIDE_SECONDS, .x = track.outside});
}

void UiController::showAtHome(Slider slider, bool isTween) {
    if (isHome())
        slideIn(slider, isTween);
    else
        trackOf(slider).element.removeFromParent();
}

void UiController::raise(DisplayObject& element, double x) {
    place(element, {x, view().height + element.height()});
    element.tween({.seconds = RAISE_SECONDS, .y = view().height - MARGIN * viewScale()});
}

void UiController::refresh(std::shared_ptr<Sprite> layer) {
    layer_ = std::move(layer);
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
        elements_->toolbar.takeOff();
        hideTaskButton();
        showHomeButton();
        showFriendList();
        hideSkillButton();
        showHelpBut();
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
        for (const Slider slider : {Slider::Friend, Slider::Board, Slider::Task, Slider::Skill})
            slideIn(slider);
        reShowEditUiTools();
        showActivityBut();
    } else {
        elements_->name->setVisible(false);
        for (const Slider slider : {Slider::Exp, Slider::Love, Slider::Coin, Slider::Gem, Slider::Menu, Slider::Friend,
                                    Slider::Board, Slider::Task, Slider::Skill})
            slideOut(slider);
        showEditUiTools();
        isEditToolShowing = false;
        slideToolbar(0.5);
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
    showAtHome(Slider::Menu);
}

void UiController::configNameText() {
    auto& name = elements_->name;
    if (!name)
        name = layer_->addChild(createNameText());
    name->setText(plainName(currentPlayer().name));
    name->setVisible(true);
}

void UiController::configExpBar(bool isTween) {
    elements_->exp->refresh();
    showAtHome(Slider::Exp, isTween);
}

void UiController::configCoinBar(bool isTween) {
    elements_->coin->refresh();
    showAtHome(Slider::Coin, isTween);
}

void UiController::configGemBar(bool isTween) {
    elements_->gem->refresh();
    showAtHome(Slider::Gem, isTween);
}

void UiController::configLoveBar(bool isTween) {
    elements_->love->refresh();
    showAtHome(Slider::Love, isTween);
}

void UiController::showEditUiTools(bool open) {
    hideUiTools();
    EditToolsUI& toolbar = *elements_->toolbar;
    toolbar.show(open);
    toolbar.setTouchable(true);
    place(toolbar, {view().width - toolbar.width(), view().height - toolbar.height()});
}

void UiController::reShowEditUiTools() {
    isEditToolShowing = true;
    slideToolbar(1);
}

void UiController::slideToolbar(double shareInView) {
    EditToolsUI& toolbar = *elements_->toolbar;
    toolbar.setTouchable(false);
    toolbar.stopTweens();
    toolbar.tween({.seconds = SLIDE_SECONDS,
                   .x = view().width - shareInView * toolbar.width(),
                   .y = view().height - shareInView * toolbar.height(),
                   .onComplete = guard([this] { elements_->toolbar->setTouchable(true); })});
}

void UiController::showUiTools(const std::string& type, GameEntity* entity) {
    hideFriendList();
    showEditUiTools();
    elements_->popup->show(type, entity);
    raise(*elements_->popup, view().width / 2);
}

void UiController::hideUiTools() {
    elements_->popup.takeOff();
}

void UiController::showToolStateButton(const std::string& type, const Texture& texture) {
    hideToolStateButton();
    const auto badge = elements_->badge = std::make_shared<ToolStateButton>();
    badge->show(type, texture);
    place(*badge, {view().width - MARGIN, view().height / 2});
    badge->setAlpha(0.5);
    badge->tween({.seconds = BADGE_FADE / 1000.0, .alpha = 1});
    after(BADGE_FADE, [this] {
        if (elements_->badge)
            elements_->badge->hideTip();
    });
}

void UiController::hideToolStateButton() {
    if (const auto badge = std::exchange(elements_->badge, nullptr))
        badge->destroy();
}

void UiController::showToolStateEffect() {
    if (elements_->badge)
        elements_->badge->playEffect();
}

void UiController::showFriendList() {
    hideUiTools();
    elements_->strip->show(0.7 * view().width);
    if (!elements_->strip.isOnLayer())
        raise(*elements_->strip, 0.15 * view().width);
}

void UiController::hideFriendList() {
    elements_->strip.takeOff();
}

void UiController::resetFriendsBut() {
    if (elements_->strip.isOnLayer())
        hideFriendList();
    else
        showFriendList();
}

void UiController::showActivityBut() {
    const auto& offer = Configrations::instance().treasuresActivity;
    if (offer && (offer->time == 0 || offer->time >= SystemDate::systemTimeS()))
        place(*elements_->offer, {MARGIN, elements_->task->bounds().bottom() + 20 * viewScale()});
}

void UiController::removeActivityBut() {
    elements_->offer.takeOff();
}

void UiController::showCommunicationButton() {
    if (isHome())
        slideIn(Slider::Board);
    else
        elements_->board->setY(trackOf(Slider::Board).rest.y);
}

void UiController::showInviteBut() {
    InviteButton& invite = *elements_->invite;
    place(invite, {view().width - invite.width(), view().height - invite.height() - MARGIN});
}

void UiController::hideInviteBut() {
    elements_->invite.takeOff();
}

void UiController::showHelpBut() {
    place(*elements_->help, {view().width - elements_->help->width(), view().height / 2});
}

void UiController::hideHelpBut() {
    elements_->help.takeOff();
}

void UiController::showHomeButton() {
    place(*elements_->home, {0, view().height - elements_->home->height() - MARGIN});
}

void UiController::hideHomeButton() {
    elements_->home.takeOff();
}

} // namespace tamblewick
