/*
 * Runs the tutorial as a walk through the `STEPS` table, with `curStep_` as the index. Reports
 * from the farm and the HUD arrive through `playStep` or `playNextStep`, which advance the index
 * and let `configStep` place the arrow and the speech on the HUD layer. Every ending goes through
 * `outTutorial`, whether the steps are done, the farewell has run out or a target is missing. The
 * farm, the HUD layer and the local player must exist before it begins.
 */
#include "game/controller/TutorialController.h"

#include "engine/core/Trace.h"
#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/UiController.h"
#include "game/gameconfig/LanguageController.h"
#include "game/model/avatar/Map.h"
#include "game/model/entity/CropItem.h"
#include "game/view/FarmScene.h"
#include "game/view/component/DesignView.h"
#include "game/view/panel/reward/LoginRewardPanel.h"
#include "game/view/panel/tutorial/TutorialArrow.h"
#include "game/view/panel/tutorial/TutorialMesPanel.h"

#include <algorithm>

namespace tamblewick {
namespace {

constexpr Milliseconds FAREWELL = 5000;
// In design pixels.
constexpr double SPEECH_TOP = 20;
constexpr double TOOL_MENU_HEIGHT = 180;

enum class Target { RipeField, EmptyField, GrowingField, WildObject, ToolMenu, ToolBadge, None };

// A step's place in the table is its number. Without a speech key, the step takes the speech of
// the one before off the screen.
struct Step {
    Target target;
    const char* speech = nullptr;
};

// clang-format off
constexpr Step STEPS[TutorialController::totalStep + 1] = {
    {Target::RipeField, "tutorTip01"},    {Target::ToolMenu}, {Target::RipeField},    {Target::ToolBadge},
    {Target::EmptyField, "tutorTip02"},   {Target::ToolMenu}, {Target::EmptyField},   {Target::ToolBadge},
    {Target::GrowingField, "tutorTip03"}, {Target::ToolMenu}, {Target::GrowingField}, {Target::ToolBadge},
    {Target::WildObject, "tutorTip04"},   {Target::ToolMenu},
    {Target::None, "tutorTip05"},
};
// clang-format on

template <class Predicate>
const EntityItem* firstField(Predicate matches) {
    // The pointer is borrowed from the player's list, so it is used at once and not kept.
    const auto& fields = localPlayer().cropItems;
    const auto found = std::ranges::find_if(fields, matches);
    return found == fields.end() ? nullptr : found->get();
}

/// Of those that are dug up for coins.
const EntityItem* cheapestWildObject() {
    // The strict comparison keeps the first of several equally cheap objects.
    const EntityItem* cheapest = nullptr;
    for (const auto& item : localPlayer().decorationItems)
        if (item->isWild() && item->itemspec->coinPrice > 0 &&
            (!cheapest || item->itemspec->coinPrice < cheapest->itemspec->coinPrice))
            cheapest = item.get();
    return cheapest;
}

/// Pans the camera to an object, and gives the point of the screen that lies so far above its top tile.
std::optional<Point> bringIntoView(const EntityItem* item, double rise) {
    if (!item)
        return std::nullopt;
    FarmScene& farm = *GameController::instance().currentFarm;
    const Point top = Map::intance().iosToScene(item->positionx, item->positiony);
    // The pan comes before the conversion, because it changes where the tile lies on the screen.
    farm.foucesOn(top);
    return farm.localToGlobal(top) - Point{0, rise};
}

/// Where on the screen the arrow's tip belongs; nothing when the farm has no such object.
std::optional<Point> locate(Target target, double arrowHeight) {
    switch (target) {
    case Target::RipeField:
        return bringIntoView(firstField(&CropItem::canHarvest), arrowHeight);
    case Target::EmptyField:
        return bringIntoView(firstField(std::not_fn(&CropItem::hasCrop)), arrowHeight / 2);
    case Target::GrowingField:
        return bringIntoView(firstField(&CropItem::canSpeed), arrowHeight / 2);
    case Target::WildObject:
        return bringIntoView(cheapestWildObject(), arrowHeight);
    case Target::ToolMenu:
        // On a view 1280 high at a scale of 2, the tip lies at 1280 - 360 = 920.
        return Point{viewSize().width / 2, viewSize().height - TOOL_MENU_HEIGHT * viewScale()};
    case Target::ToolBadge:
        return Point{0.85 * viewSize().width, 0.57 * viewSize().height};
    case Target::None:
        break;
    }
    return std::nullopt;
}

} // namespace

void TutorialController::beginTutorial() {
    // The flag and both views must be set before `configStep`, which measures the arrow and may
    // end the tutorial at once; `outTutorial` does nothing while the flag is down.
    inTutorial_ = true;
    arrow_ = std::make_shared<TutorialArrow>();
    speech_ = std::make_shared<TutorialMesPanel>();
    configStep();
}

void TutorialController::playStep(int step) {
    // At step 4 only a report of 5 advances; a repeated 3 is just traced.
    if (step == curStep_ + 1)
        playNextStep();
    else if (inTutorial_)
        trace("error");
}

void TutorialController::playNextStep() {
    if (!inTutorial_)
        return;
    ++curStep_;
    configStep();
}

void TutorialController::configStep() {
    // Guards the table index: advancing from step 14 gives 15, which has no entry.
    if (curStep_ > totalStep)
        return outTutorial();
    const Step& step = STEPS[curStep_];
    Sprite& hud = *UiController::instance().UILayer();

    if (step.target == Target::None) {
        arrow_->removeFromParent();
    } else if (const auto tip = locate(step.target, arrow_->height())) {
        using enum TutorialArrow::Direction;
        hud.addChild(arrow_)->pointAt(*tip, step.target == Target::ToolBadge ? Right : Down);
    } else {
        // Returns at once, since `outTutorial` has cleared the speech that the lines below use.
        return outTutorial();
    }

    if (step.speech) {
        hud.addChild(speech_)->talk(getString(step.speech));
        speech_->setPosition((viewSize().width - speech_->width()) / 2, SPEECH_TOP * viewScale());
    } else {
        speech_->removeFromParent();
    }

    // The last step waits for no report. If the player moves on sooner, the timer finds the
    // tutorial over and changes nothing.
    if (curStep_ == totalStep)
        after(FAREWELL, [this] { outTutorial(); });
}

void TutorialController::outTutorial() {
    // Lowering the flag first lets the clean-up run once, though several paths lead here.
    if (!std::exchange(inTutorial_, false))
        return;
    std::exchange(arrow_, nullptr)->dispose();
    std::exchange(speech_, nullptr)->dispose();
    // The login held back its reward while `isNewer` was set, so the reward is offered here
    // instead.
    GameController::instance().isNewer = false;
    if (localPlayer().canGetLoginReward())
        openPanel<LoginRewardPanel>();
}

} // namespace tamblewick
