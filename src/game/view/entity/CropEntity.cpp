/*
 * Draws a field and what grows on it, and turns touches into planting, speeding and harvesting.
 * `doTouchEvent` picks the one action that the crop's state allows, then either performs it with
 * the selected tool or offers that tool in a popup. Planting, speeding and harvesting each queue a
 * farm action, change the model and then call `refresh`, which rebuilds the picture from the
 * model. The soil is a separate image, so it has to follow each change of position.
 */
#include "game/view/entity/CropEntity.h"

#include "game/Game.h"
#include "game/controller/GameController.h"
#include "game/controller/TutorialController.h"
#include "game/controller/UiController.h"
#include "game/controller/VoiceController.h"
#include "game/gameconfig/SystemDate.h"
#include "game/view/TweenEffectLayer.h"
#include "game/view/effect/RainEffect.h"

namespace tamblewick {

CropEntity::CropEntity(std::shared_ptr<CropItem> model)
    : GameEntity(std::move(model)), fieldSUR_(std::make_shared<Image>(Game::assets().getTexture("FieldLand"))) {
    fieldSUR_->setSize(Size{Configrations::Tile_Width, Configrations::Tile_Height} * CropItem::SIDE);
    fieldSUR_->alignPivot(0.5, 1);
}

void CropEntity::configPosition() {
    GameEntity::configPosition();
    // The soil is not a child of this view and would stay behind if only the view moved.
    fieldSUR_->setPosition(position());
}

void CropEntity::dragmoveToTile(const Tile& tile) {
    GameEntity::dragmoveToTile(tile);
    fieldSUR_->setPosition(position());
}

void CropEntity::refresh() {
    // An empty field keeps its soil alone. Clearing both members is what makes the next planting
    // build new clips, as `growPlant` runs only while `surface` is null.
    if (!cropItem().cropSpec()) {
        removeChild(std::exchange(effctSur, nullptr));
        removeChild(std::exchange(surface, nullptr));
        return;
    }
    if (!surface)
        growPlant();
    surface->setCurrentFrame(cropItem().growStep);
    // The frames may differ in size, so the pivot is set again after each change of frame to keep
    // the plant's foot in place.
    surface->alignPivot(0.5, 1);
    if (effctSur)
        showOverlay();
}

void CropEntity::growPlant() {
    const AssetStore& assets = Game::assets();
    showFrames(item->name() + "Static");
    if (cropItem().isTree()) {
        // A tree stands half a tile higher than other crops, on soil of its own.
        surface->setY(-Configrations::Tile_Height / 2);
        fieldSUR_->setTexture(assets.getTexture("TreeLand"));
    }
    // The overlay is optional: without such textures `effctSur` stays null and `refresh` skips it.
    if (const std::string overlay = item->name() + "MC"; assets.hasTextures(overlay))
        effctSur = add<MovieClip>(assets.getTextures(overlay));
}

// The overlay's frames belong to the last stages.
void CropEntity::showOverlay() {
    // With 6 steps in all and 2 overlay frames, step 4 gives frame 0 and step 5 frame 1, while
    // step 3 gives -1 and hides the overlay.
    const int frame = cropItem().growStep - (cropItem().totalStep() - effctSur->frameCount());
    effctSur->setVisible(frame >= 0);
    effctSur->setCurrentFrame(frame);
    effctSur->alignPivot(0.5, 0);
    // The overlay hangs by its top edge from the top of the plant, so the plant must have its
    // frame and pivot first.
    effctSur->setY(surface->bounds().y);
}

void CropEntity::doTouchEvent(TouchPhase phase) {
    if (phase == TouchPhase::Ended) {
        // Lifting the finger allows the next touch to speed the field again.
        hasSpeed_ = false;
        return;
    }
    const GameController& game = GameController::instance();
    if (!game.isHomeModel())
        return;
    // Removing and moving work as for other farm objects, whatever grows here.
    if (game.selectTool == UiController::TOOL_SCOOP || game.selectTool == UiController::TOOL_MOVE)
        return GameEntity::doTouchEvent(phase);

    // With the right tool selected the action runs in whichever phase arrives here, while the
    // popup opens only when the touch begins, or it would open repeatedly under a resting finger.
    const auto useOrOffer = [&](const std::string& tool, void (CropEntity::*action)(), int popupStep) {
        if (game.selectTool == tool) {
            (this->*action)();
        } else if (phase == TouchPhase::Began) {
            openPopup(tool);
            TutorialController::instance().playStep(popupStep);
        }
    };
    // The order decides when several states hold: a crop that can be harvested is never offered
    // for speeding.
    if (cropItem().canHarvest())
        useOrOffer(UiController::TOOL_HARVEST, &CropEntity::harvest, TutorialController::HARVEST_OFFERED);
    else if (cropItem().canSpeed())
        useOrOffer(UiController::TOOL_SPEED, &CropEntity::speed, TutorialController::SPEED_OFFERED);
    else if (!cropItem().hasCrop())
        useOrOffer(UiController::TOOL_SEED, &CropEntity::plant, TutorialController::SEEDS_OFFERED);
}

void CropEntity::plant() {
    GameController& game = GameController::instance();
    const std::string seed = game.selectSeed;
    if (seed.empty())
        return;
    if (!currentPlayer().hasItem(seed))
        return game.resetTools();
    Record record = identity();
    record.set("item_id", seed);
    record.set("plant_time", SystemDate::systemTimeS());
    pushAction(Configrations::PLANT, std::move(record));
    cropItem().plant(seed);
    VoiceController::instance().playSound(VoiceController::SOUND_SEED);
    TutorialController::instance().playStep(TutorialController::PLANTED);
    refresh();
}

void CropEntity::speed() {
    // The flag is raised by the first call and lowered when the touch ends, so one touch spends at
    // most one item however many events it sends.
    if (std::exchange(hasSpeed_, true))
        return;
    if (!currentPlayer().hasItem(Configrations::SPEED_ITEMID))
        return GameController::instance().resetTools();
    pushAction(Configrations::SPEED, identity());
    currentPlayer().deleteItem({Configrations::SPEED_ITEMID, 1});
    advance(Configrations::SPEED_TIME);
    TutorialController::instance().playStep(TutorialController::SPED);
    refresh();
}

void CropEntity::harvest() {
    // There must be a crop here; `doTouchEvent` makes sure by asking `canHarvest` first.
    const CropSpec& crop = *cropItem().cropSpec();
    pushAction(Configrations::HARVEST, identity());
    currentPlayer().addExp(crop.exp);
    localPlayer().addAction(Configrations::getAchieveId(item->item_id, "harvestCrop"));
    // `flyToBag` runs first as an argument, and the exp label starts where the last icon did.
    stageEffectLayer().showExpAddEffect(crop.exp, flyToBag(crop.harvestId(), crop.harvestCount()));
    UiController::instance().showToolStateEffect();
    // The model is harvested only after the reward, the icons and the achievement have been read
    // from the crop, since this may change what grows here.
    cropItem().harvest();
    VoiceController::instance().playSound(VoiceController::SOUND_HARVEST);
    refresh();
    TutorialController::instance().playStep(TutorialController::HARVESTED);
}

void CropEntity::showSkillSpeed() {
    // Unlike `speed`, this does not refresh the picture; `update` does so once the model reports a
    // change.
    advance(currentPlayer().skillData.speedTime);
}

void CropEntity::showHelpSpeed() {
    advance(Configrations::SPEED_TIME);
}

void CropEntity::advance(int minutes) {
    cropItem().speed(minutes);
    // The shower takes itself off the layer, so nothing here needs to keep it.
    sceneEffectLayer().add<RainEffect>()->setPosition(position());
    VoiceController::instance().playSound(VoiceController::SOUND_WATER);
}

} // namespace tamblewick
