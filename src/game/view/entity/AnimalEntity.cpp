/*
 * Shows an animal's state as a motion and a tip, and plays out its harvest and feeding. `refresh`
 * chooses the motion from the model, while `update` watches for produce to become ready and puts
 * up a tip that is due. The tips live in the scene's effect layer and not in this view, so they
 * have to be taken down separately. Place and depth both come from the ranch, which must outlive
 * the calls made here.
 */
#include "game/view/entity/AnimalEntity.h"

#include "engine/core/Random.h"
#include "engine/display/NineSliceImage.h"
#include "game/Game.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/view/FarmScene.h"
#include "game/view/Theme.h"
#include "game/view/TweenEffectLayer.h"
#include "game/view/entity/RanchEntity.h"

namespace tamblewick {
namespace {

constexpr std::string_view PRODUCE = "Produce";
constexpr double EATING_CHANCE = 0.3;

std::shared_ptr<Sprite> productTip(const Texture& product) {
    auto tip = std::make_shared<Sprite>();
    const auto back = tip->add<NineSliceImage>(Game::assets().getTexture(Skins::TOOL_TILE));
    back->setSize({40, 50});
    back->setBorderScale(0.5);
    const auto icon = tip->add<Image>(product);
    icon->setSize({30, 30});
    icon->setPosition(5, 10);
    return tip;
}

} // namespace

void AnimalEntity::initialise() {
    // The base step calls `refresh` and `configPosition`, and the latter takes a place from the
    // ranch, so the animal joins the ranch first.
    ranch_.lock()->addAnimal(sharedAs<AnimalEntity>());
    GameEntity::initialise();
}

double AnimalEntity::sceneIndex() const {
    const auto ranch = ranch_.lock();
    // The ranch's key is shifted by a hundredth of the height difference: 30 units above the
    // ranch's point gives its key less 0.3. Among one ranch's animals the lower one is thus drawn
    // in front.
    return ranch->item->sceneIndex() + (y() - ranch->y()) / 100;
}

void AnimalEntity::configPosition() {
    setPosition(ranch_.lock()->takeAnimalPlace());
}

void AnimalEntity::refresh() {
    if (animalItem().canHarvest())
        setMotion(PRODUCE);
    else
        setMotion(Random::instance().next() < EATING_CHANCE ? "Eat" : "Stand");
    // `showTips` only adds, so a tip that no longer fits the state must go first.
    removeTips();
    // While the view is being made it is not on stage yet; its first tip then comes from `update`.
    if (isOnStage() && GameController::instance().isHomeModel())
        showTips();
}

void AnimalEntity::update() {
    if (!GameController::instance().isHomeModel())
        return;
    // `refresh` sets the produce motion, so this branch is taken once per ripening and not on
    // every frame.
    if (motion_ != PRODUCE && animalItem().canHarvest())
        refresh();
    else
        showTips();
}

void AnimalEntity::setMotion(std::string_view motion) {
    // Asking for the motion that is already shown leaves the running clip alone.
    if (motion_ == motion)
        return;
    motion_ = motion;
    playMotion(motion);
}

void AnimalEntity::showTips() {
    // Makes the tip on first need and reuses it later. One that already has a parent is left as it
    // is, which keeps the call from `update` on every frame cheap.
    const auto show = [this](std::shared_ptr<DisplayObject>& tip, const auto& make) {
        if (!tip)
            tip = make();
        if (tip->parent())
            return;
        tip->alignPivot(0.5, 1);
        tip->setPosition(pictureBounds().origin() - Point{0, 10});
        sceneEffectLayer().addChild(tip);
    };
    // Hunger goes before produce: an animal that can be fed gets no new produce tip, even in the
    // produce motion.
    if (animalItem().canFeed())
        show(hungryTip_, [] { return std::make_shared<Image>(Game::assets().getTexture("AngryIcon")); });
    else if (motion_ == PRODUCE)
        show(productTip_, [this] { return productTip(iconOf(item->animalSpec()->produce)); });
}

void AnimalEntity::removeTips() {
    for (const auto& tip : {hungryTip_, productTip_})
        if (tip)
            tip->removeFromParent();
}

Point AnimalEntity::labelPoint() const {
    return scene()->localToGlobal({x(), pictureBounds().y - 30});
}

void AnimalEntity::harvest() {
    const AnimalItemSpec& kind = *item->animalSpec();
    // The model changes first, so that `refresh` picks the motion and tip from the state after the
    // harvest.
    animalItem().harvest();
    refresh();
    flyToBag(kind.produce, kind.pCount);
    stageEffectLayer().showExpAddEffect(kind.exp, labelPoint());
    currentPlayer().addExp(kind.exp);
    localPlayer().addAction(Configrations::getAchieveId(item->item_id, "harvestAnimal"));
    currentPlayer().addItem({kind.produce, kind.pCount});
}

void AnimalEntity::feed() {
    const std::string& feedId = item->animalSpec()->feedId;
    animalItem().feed();
    refresh();
    stageEffectLayer().showFeedEffect(std::make_shared<Image>(iconOf(feedId)), labelPoint());
    currentPlayer().deleteItem({feedId, 1});
}

void AnimalEntity::intoMove() {
    setVisible(false);
    // Hiding the view does not hide tips in another layer. `update` does not bring them back,
    // since it runs only while the view is shown.
    removeTips();
}

void AnimalEntity::outMove() {
    // The place is taken before `refresh`, because a tip is positioned by where the picture stands
    // when it is added.
    configPosition();
    setVisible(true);
    refresh();
}

} // namespace tamblewick
