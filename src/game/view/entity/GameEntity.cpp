/*
 * Gives a farm object its picture, its claim on the map's tiles and its answer to touches.
 * `initialise` builds the surface, claims the tiles and sets the position, after which `update`
 * calls `refresh` whenever the model reports a change. In move mode `moveEntity` shifts only the
 * view, until `releaseEntity` leads to `putDown` or `cancel` brings it back. Selling, moving and
 * building are queued through `pushAction`, while digging up sends its own command and removes the
 * object in its callback.
 */
#include "game/view/entity/GameEntity.h"

#include "engine/core/Random.h"
#include "game/Game.h"
#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/TutorialController.h"
#include "game/controller/UiController.h"
#include "game/controller/UpdateController.h"
#include "game/controller/VoiceController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/LanguageController.h"
#include "game/model/avatar/Map.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/service/DealGuard.h"
#include "game/service/command/scene/SceneCommands.h"
#include "game/view/FarmScene.h"
#include "game/view/TweenEffectLayer.h"
#include "game/view/component/PackageIcon.h"
#include "game/view/panel/ConfirmPanel.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "game/view/panel/store/TreasurePanel.h"

#include <cmath>

namespace tamblewick {
namespace {

constexpr Colour ROOM_GLOW = 0x66FF33;
constexpr Colour BLOCKED_GLOW = 0xFF0000;
constexpr int MOST_FLYING_ICONS = 30;
constexpr double ICON_SCATTER = 25;

std::vector<Tile*> footprintOf(const EntityItem& item) {
    return Map::intance().tilesOf(item.positionx, item.positiony, item.bound_x(), item.bound_y());
}

} // namespace

void GameEntity::initialise() {
    creatSurface();
    // An object that is still to be built has no place yet and claims no tiles.
    if (item->isPlaced())
        setTile();
    configPosition();
    wantAfterDraw(true);
}

void GameEntity::creatSurface() {
    showFrames(item->name());
}

void GameEntity::showFrames(std::string_view prefix) {
    if (!surface) {
        surface = std::make_shared<MovieClip>(std::vector<Texture>());
        // The main picture goes to the back, so that other children, such as an overlay, stay in
        // front of it.
        addChildAt(surface, 0);
    }
    surface->setFrames(Game::assets().getTextures(prefix));
    surface->alignPivot(0.5, 1);
}

void GameEntity::playMotion(std::string_view motion) {
    showFrames(item->itemspec->motionPrefix(motion));
    surface->play();
}

Rect GameEntity::pictureBounds() const {
    // Without a surface this is an empty rectangle put through the view's transform, not an error.
    return transform().apply(surface ? surface->bounds() : Rect{});
}

void GameEntity::configPosition() {
    setPosition(item->topPos());
}

void GameEntity::setTile() {
    for (Tile* tile : footprintOf(*item))
        tile->owner = sharedAs<GameEntity>();
}

void GameEntity::clearTile() {
    // A tile may meanwhile belong to another view, for instance one that replaced this one, so
    // only this view's own claims are dropped.
    for (Tile* tile : footprintOf(*item))
        if (tile->owner.lock().get() == this)
            tile->owner.reset();
}

bool GameEntity::checkValiable(const Tile& toptile) const {
    return Map::intance().hasRoom(toptile.x, toptile.y, length_x(), length_y(), this);
}

void GameEntity::moveToIso(const Tile& tile) {
    // The footprint is worked out from the model's position, so the old tiles must be freed before
    // that changes and the new ones claimed after it.
    clearTile();
    item->positionx = tile.x;
    item->positiony = tile.y;
    configPosition();
    setTile();
}

void GameEntity::update() {
    if (item->update())
        refresh();
}

void GameEntity::dispose() {
    // Leaving the scene may drop the last reference to this view, which must live until the base
    // class has finished.
    const auto alive = keepAlive();
    clearTile();
    if (scene())
        scene()->removeEntity(*this);
    Sprite::dispose();
}

void GameEntity::doTouchEvent(TouchPhase phase) {
    const GameController& game = GameController::instance();
    if (phase != TouchPhase::Began || !game.isHomeModel())
        return;
    if (game.selectTool == UiController::TOOL_SCOOP) {
        sell();
    } else if (game.selectTool == UiController::TOOL_MOVE) {
        // Wild objects cannot be moved and get a warning instead; without a tool they offer
        // digging.
        if (isWild())
            openPanel<WarnnigTipPanel>(getString("warnintTip02"));
        else
            scene()->addMoveEntity(sharedAs<GameEntity>());
    } else if (isWild()) {
        openPopup(UiController::TOOL_EXCAVATE);
        TutorialController::instance().playStep(TutorialController::DIGGING_OFFERED);
    }
}

void GameEntity::sell() {
    // What is being dug up is already gone from the server's farm.
    if (digging_.isBusy())
        return;
    const auto remove = guard([this] {
        // The record is built while the object is still on the farm; the model's entry goes next
        // and the view last.
        pushAction(Configrations::SELL,
                   {{"data_id", item->data_id}, {"gameuid", item->gameuid}, {"type", item->itemType()}});
        VoiceController::instance().playSound(VoiceController::SOUND_PLOW);
        currentPlayer().removeEntityItem(*item);
        dispose();
    });
    openPanel<ConfirmPanel>(getString("sellTip01") + item->cname() + " ?", remove);
}

void GameEntity::searching() {
    // Only one deal may run at a time, and a view that has left the stage starts none.
    if (DealGuard::instance().isBusy() || !isOnStage())
        return;
    const auto [currency, price] = item->serchingCost();
    // A balance equal to the price is enough: 5 gems pay for a price of 5, and 4 open the store.
    // Any currency other than "gem" is compared with the coins.
    if (price > (currency == "gem" ? currentPlayer().gem : currentPlayer().coin)) {
        openPanel<TreasurePanel>();
        return;
    }
    // By its entry id, since a farm load may have replaced both the model and the view before the answer.
    SearchingCommand{*item, DealGuard::instance().until(digging_.until([dug = item] {
                         // The callback holds the model and not the view, so it still works when
                         // this view is gone. The home farm and the view on it may each be missing
                         // by then.
                         localPlayer().removeEntityItem(*dug);
                         if (FarmScene* farm = homeFarm())
                             if (const auto view = farm->findDecoration(dug->data_id))
                                 view->dispose();
                     }))};
}

void GameEntity::intoMoveMode() {
    moveEntity(item->rectPos().front());
}

void GameEntity::moveEntity(Point scenePos) {
    const Tile& tile = Map::intance().sceneToNearIso(scenePos, length_x(), length_y());
    // A move within the same tile changes nothing, so the room check and the glow are skipped.
    if (moveTile_ && moveTile_->x == tile.x && moveTile_->y == tile.y)
        return;
    setGlow(Filter::glow(checkValiable(tile) ? ROOM_GLOW : BLOCKED_GLOW));
    dragmoveToTile(tile);
    moveTile_ = Tile{tile.x, tile.y};
}

void GameEntity::dragmoveToTile(const Tile& tile) {
    // Only the picture moves. The model and the claimed tiles stay at the old place, which is what
    // lets `cancel` return there.
    setPosition(Map::intance().cornersOf(tile.x, tile.y, length_x(), length_y())[2]);
}

void GameEntity::setGlow(Filter glow) {
    setFilter(glow);
    // The soil is not a child of this view, so the filter has to be set on it as well.
    if (const auto ground = soil())
        ground->setFilter(glow);
}

void GameEntity::releaseEntity() {
    // Without room nothing happens and move mode goes on. `moveEntity` must have run before, as it
    // sets the tile that is read here.
    if (checkValiable(moveTile()))
        putDown();
}

void GameEntity::putDown() {
    const Tile& tile = moveTile();
    // A placed object is moved under the id it has; a new one is built under a new id and joins
    // the player's decorations.
    if (item->isPlaced()) {
        pushAction(
            Configrations::MOVE,
            {{"data_id", item->data_id}, {"positionx", tile.x}, {"positiony", tile.y}, {"type", item->itemType()}});
    } else {
        // The id is one above the scene's highest so far, 42 after 41, and must be set before the
        // record and the player's list use it.
        item->data_id = ++scene()->maxDecId;
        pushAction(
            Configrations::BUILD,
            {{"data_id", item->data_id}, {"item_id", item->item_id}, {"positionx", tile.x}, {"positiony", tile.y}});
        currentPlayer().addDecoration(item);
    }
    settleOnMoveTile();
}

void GameEntity::settleOnMoveTile() {
    // The tiles are claimed and the model updated before the scene is told, and the glow goes
    // last.
    moveToIso(moveTile());
    scene()->putDownEntity(sharedAs<GameEntity>());
    destroyMoveMc();
}

void GameEntity::cancel() {
    // The model still holds the old tile, so a placed object goes back there and claims its tiles
    // again. One that was never placed only has its position reset.
    if (const Tile* home = getTopTile(); home && item->isPlaced())
        moveToIso(*home);
    else
        configPosition();
    destroyMoveMc();
}

void GameEntity::destroyMoveMc() {
    setGlow(Filter::none());
    scene()->sortEntityLayer();
}

Tween GameEntity::travelTo(Point target, double speed, Callback onArrival) {
    // The time grows with the distance, so the speed is the same for every trip: 300 units at 50 a
    // second take 6 seconds.
    return tween({.seconds = position().distance(target) / speed,
                  .x = target.x,
                  .y = target.y,
                  .onComplete = std::move(onArrival)});
}

Point GameEntity::flyToBag(std::string_view itemid, int count) {
    const auto scatter = [] { return Random::instance().between(-ICON_SCATTER, ICON_SCATTER); };
    Point start;
    // At most 30 icons fly, however large the harvest, and the last argument rises by 0.1 for
    // each, up to 2.9. A count of zero flies none and returns a default point.
    for (int index = 0; index < std::min(count, MOST_FLYING_ICONS); ++index) {
        start = scene()->localToGlobal(position() + Point{scatter(), scatter()});
        stageEffectLayer().addTweenCrop(std::make_shared<Image>(iconOf(itemid)), start, 0.1 * index);
    }
    return start;
}

Texture GameEntity::iconOf(std::string_view itemid) {
    return PackageIcon::textureOf(SpecController::instance().getItemSpec(itemid));
}

void GameEntity::openPopup(const std::string& type) {
    UiController::instance().showUiTools(type, this);
}

void GameEntity::pushAction(int type, Record record) const {
    UpdateController::instance().pushActionData({item->gameuid, type, std::move(record)});
}

FarmScene* GameEntity::scene() {
    return GameController::instance().currentFarm.get();
}

Sprite& GameEntity::sceneEffectLayer() {
    return *scene()->effectLayer;
}

TweenEffectLayer& GameEntity::stageEffectLayer() {
    return *GameController::instance().effectLayer;
}

} // namespace tamblewick
