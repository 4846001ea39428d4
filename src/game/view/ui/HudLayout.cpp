/*
 * Works out where each HUD element rests and where it hides, and moves it between the two.
 * slideIn, slideOut and showAtHome take both points from trackOf, which measures the current view
 * and elements on each call, so nothing here remembers an old view size. Entrances go through
 * place, which puts the element on the layer before a tween moves it.
 */
#include "game/view/ui/HudLayout.h"

#include "game/controller/GameController.h"
#include "game/view/component/DesignView.h"

#include <algorithm>

namespace tamblewick {
namespace {

constexpr double SLIDE_SECONDS = 1;
constexpr double RAISE_SECONDS = 0.5;

} // namespace

// A width or height here covers all that the element draws, overhanging icons and captions included.
HudLayout::Track HudLayout::trackOf(Slider slider) {
    const double width = viewSize().width;
    const double height = viewSize().height;
    // An element whose drawing starts left of its origin is pushed right until it fits: with
    // bounds from -12 and x = 0 it rests at 12.
    const auto left = [](DisplayObject& element, double x, double y) {
        return Track{element, {std::max(x, -element.localBounds().x), y}, -element.width()};
    };
    const auto right = [&](DisplayObject& element, double overhang, double y) {
        return Track{element, {width - element.width() + overhang, y}, width + overhang};
    };
    // The gap is 2% of the view's height. Asking for the track below also makes that element if it
    // was not yet made.
    const auto leftAbove = [&](DisplayObject& element, Slider below) {
        return left(element, 0, trackOf(below).rest.y - element.height() - 0.02 * height);
    };

    switch (slider) {
    case Slider::Exp:
        return left(*exp, 0.03 * height, 0.03 * height);
    case Slider::Love:
        return left(*love, 0.03 * height, 0.09 * height);
    case Slider::Coin:
        return right(*coin, 0, 0.03 * height);
    case Slider::Gem:
        return right(*gem, 0.03 * height, 0.03 * height + coin->height());
    case Slider::Menu:
        return left(*menu, 0, height - menu->height());
    case Slider::Friend:
        return leftAbove(*friends, Slider::Menu);
    case Slider::Board:
        return leftAbove(*board, GameController::instance().isHomeModel() ? Slider::Friend : Slider::Menu);
    case Slider::Task:
        return left(*task, 0, 0.18 * height);
    case Slider::Skill:
        break;
    }
    return right(*skill, 0, height - toolbar->height() - skill->height());
}

// A running tween is stopped first, or it would carry the element on from its new position.
void HudLayout::place(DisplayObject& element, Point position) {
    element.stopTweens();
    element.setPosition(position);
    layer->addChild(element.shared_from_this());
}

void HudLayout::slideIn(Slider slider, bool isTween) {
    const Track track = trackOf(slider);
    place(track.element, {isTween ? track.outside : track.rest.x, track.rest.y});
    if (isTween)
        track.element.tween({.seconds = SLIDE_SECONDS, .x = track.rest.x});
}

// The element starts from wherever it is now, and stays on the layer once it is out.
void HudLayout::slideOut(Slider slider) {
    const Track track = trackOf(slider);
    track.element.stopTweens();
    track.element.tween({.seconds = SLIDE_SECONDS, .x = track.outside});
}

void HudLayout::showAtHome(Slider slider, bool isTween) {
    if (GameController::instance().isHomeModel())
        slideIn(slider, isTween);
    else
        trackOf(slider).element.removeFromParent();
}

// The content fills the space above the origin, so starting one element height below the view's
// bottom hides it fully.
void HudLayout::raise(DisplayObject& element, double x) {
    place(element, {x, viewSize().height + element.height()});
    element.tween({.seconds = RAISE_SECONDS, .y = viewSize().height - MARGIN * viewScale()});
}

// A share of 1 shows the whole toolbar and 0 none of it: with a view 800 wide and a toolbar of
// 200, 0.25 gives x = 750. Touches stay off until the slide completes.
void HudLayout::slideToolbar(double shareInView) {
    toolbar->setTouchable(false);
    toolbar->stopTweens();
    toolbar->tween({.seconds = SLIDE_SECONDS,
                    .x = viewSize().width - shareInView * toolbar->width(),
                    .y = viewSize().height - shareInView * toolbar->height(),
                    .onComplete = [&slid = *toolbar] { slid.setTouchable(true); }});
}

} // namespace tamblewick
