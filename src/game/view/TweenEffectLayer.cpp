/*
 * Runs two sorts of effect: icons that fly to a point and labels that float a short way from where
 * they start. A flight fits the icon to the common size, moves it by two tweens of equal length,
 * and on arrival removes it and runs a callback, which for crops starts a star at the bag. The
 * stars are stepped by afterDraw, one frame for each draw, while tweens drive the rest.
 */
#include "game/view/TweenEffectLayer.h"

#include "engine/core/Random.h"
#include "engine/display/MovieClip.h"
#include "game/Game.h"
#include "game/controller/FieldController.h"
#include "game/view/Theme.h"
#include "game/view/component/DesignView.h"

#include <algorithm>

namespace tamblewick {
namespace {

constexpr double SECONDS = 2;
constexpr double LABEL_TRAVEL = 30;
constexpr double STAR_SCATTER = 15;

double iconSide() {
    return 30 * viewScale();
}

/// Scales an icon to the common size, about its centre.
void fitIcon(DisplayObject& icon) {
    // Measured in the icon's own units, so an earlier scale does not matter. The longer side
    // decides: at a view scale of 1, a 60 by 120 icon is scaled by 0.25 to 15 by 30. The 1.0
    // prevents a division by zero for an empty icon.
    const Rect bounds = icon.localBounds();
    icon.alignPivot();
    icon.setScale(iconSide() / std::max({bounds.width, bounds.height, 1.0}));
}

} // namespace

// The bag is taken to be 50 units in from the bottom left corner of the view as it is at
// construction.
TweenEffectLayer::TweenEffectLayer() : bagPoint_{50, viewSize().height - 50} {
    wantAfterDraw(true);
}

void TweenEffectLayer::addTweenCrop(const std::shared_ptr<DisplayObject>& display, Point startPoint, double delay) {
    fly(display, startPoint, bagPoint_, delay, guard([this] { burstStar(); }));
}

void TweenEffectLayer::addTweenFacItem(const std::shared_ptr<DisplayObject>& display, Point startPoint, double delay) {
    fly(display, startPoint, {0, viewSize().height}, delay, [] {});
}

void TweenEffectLayer::fly(const std::shared_ptr<DisplayObject>& icon, Point start, Point target, double delay,
                           Callback onArrival) {
    // Has to come before the tweens, since the final scale is twice the fitted one.
    fitIcon(*addChild(icon));
    // The pivot is the icon's centre, so lifting it by half a side puts a full-height icon with
    // its bottom edge on the start point.
    icon->setPosition(start - Point{0, iconSide() / 2});
    icon->tween({.seconds = SECONDS, .delay = delay, .x = target.x});
    // The sideways move has a tween of its own because only the vertical one is to swing past its
    // ends, which bends the path. Both have the same length and delay, and this one alone reports
    // the arrival.
    icon->tween({.seconds = SECONDS,
                 .delay = delay,
                 .easing = Easing::EaseInOutBack,
                 .y = target.y,
                 .scale = 2 * icon->scaleX(),
                 .rotation = 360,
                 .onComplete = [&arrived = *icon, onArrival = std::move(onArrival)] {
                     // Held by reference, so the icon is not kept alive by its own tween.
                     arrived.removeFromParent();
                     onArrival();
                 }});
}

void TweenEffectLayer::burstStar() {
    // Up to 15 units either way on each axis, so that stars of crops arriving together do not lie
    // exactly on one another.
    const auto scatter = [] { return Random::instance().between(-STAR_SCATTER, STAR_SCATTER); };
    const auto star = add<MovieClip>(Game::assets().getTextures("starExplodeEffect"));
    star->setTouchable(false);
    star->alignPivot();
    star->setPosition(bagPoint_ + Point{scatter(), scatter()});
    starArr_.push_back(star);
}

void TweenEffectLayer::afterDraw() {
    for (auto star = starArr_.begin(); star != starArr_.end(); ++star) {
        const int next = (*star)->currentFrame() + 1;
        // A clip of 5 frames ends when next reaches 5, after frame 4 has been shown.
        if (next >= (*star)->frameCount()) {
            removeChild(*star);
            starArr_.erase(star);
            // The erase makes the iterator invalid, so the loop ends here. Later stars go on at
            // the next draw.
            return;
        }
        (*star)->setCurrentFrame(next);
    }
}

void TweenEffectLayer::showExpAddEffect(int addExp, Point startPoint) {
    floatLabel(std::make_shared<Image>(Game::assets().getTexture("expIcon")), " +" + std::to_string(addExp), startPoint,
               -LABEL_TRAVEL, 2);
}

void TweenEffectLayer::showFeedEffect(const std::shared_ptr<DisplayObject>& display, Point startPoint) {
    floatLabel(display, " ×1", startPoint, LABEL_TRAVEL, 1);
}

// The y axis points down, so a negative sink makes the label rise. The growth is its scale at the
// end.
void TweenEffectLayer::floatLabel(const std::shared_ptr<DisplayObject>& icon, std::string text, Point start,
                                  double sink, double growth) {
    const double side = iconSide();
    const auto label = add<Sprite>();
    label->setTouchable(false);
    fitIcon(*label->addChild(icon));
    const auto amount = label->addChild(FieldController::createSingleLineDynamicField(
        10 * side, side, std::move(text), Colours::BLACK, TextSize::SMALL, true));
    TextFormat outlined = amount->format();
    outlined.outline = Colours::WHITE;
    amount->setFormat(outlined);
    // Shrinks the field from its width of ten icons to the text itself, before its height and the
    // label's pivot are worked out from it.
    amount->setAutoSize(AutoSize::Both);
    // The icon is centred on the origin, so the text begins at half a side, level with the icon's
    // middle.
    amount->setPosition(side / 2, -amount->height() / 2);
    // With the pivot at the bottom centre, the label grows upwards and to both sides of its point.
    label->alignPivot(0.5, 1);
    label->setPosition(start);
    label->tween({.seconds = SECONDS, .y = start.y + sink, .scale = growth, .onComplete = [&done = *label] {
                      done.removeFromParent();
                  }});
}

} // namespace tamblewick
