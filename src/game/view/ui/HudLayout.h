#pragma once

#include "game/view/component/HudBars.h"
#include "game/view/ui/EditToolsUI.h"
#include "game/view/ui/FarmToolUI.h"
#include "game/view/ui/FriendsList.h"
#include "game/view/ui/HudButtons.h"
#include "game/view/ui/ToolStateButton.h"

namespace tamblewick {

class TextField;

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

/// The HUD's elements, and the ways in which they come and go. `UiController` decides which are shown.
class HudLayout {
public:
    /// Kept between some of the elements and the view's edge, in screen pixels at any scale.
    static constexpr double MARGIN = 10;

    /// The elements that slide in from a side of the view.
    enum class Slider { Exp, Love, Coin, Gem, Menu, Friend, Board, Task, Skill };

    /// Where an element rests, and the x at which it is out of the view.
    struct Track {
        DisplayObject& element;
        Point rest;
        double outside;
    };

    std::shared_ptr<Sprite> layer;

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

    Track trackOf(Slider slider);
    /// Puts an element on top of the layer, at rest.
    void place(DisplayObject& element, Point position);
    void slideIn(Slider slider, bool isTween = true);
    void slideOut(Slider slider);
    /// Slides in at home, and leaves the layer on a visit.
    void showAtHome(Slider slider, bool isTween = true);
    /// Slides an element whose content stands above its origin up from below the view.
    void raise(DisplayObject& element, double x);
    /// Moves the toolbar until this share of its width and height is in the view.
    void slideToolbar(double shareInView);
};

} // namespace tamblewick
