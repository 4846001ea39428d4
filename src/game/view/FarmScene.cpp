/*
 * Builds and keeps the views of the current player's farm. The constructor sets up the tile map,
 * lists a view for each known object in entityDic and then fills the layers back to front; later
 * arrivals are listed, layered and sorted by addView. Floor views and soil lie lowest, standing
 * views above them, and effects with the moved view on top. Move mode lifts one view into the
 * effect layer until it is put down or sent back. The highest entry ids are tracked along the way,
 * so that a new object gets a free one.
 */
#include "game/view/FarmScene.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/UpdateController.h"
#include "game/controller/WeedController.h"
#include "game/model/avatar/Map.h"
#include "game/view/component/DesignView.h"
#include "game/view/entity/AnimalEntity.h"
#include "game/view/entity/CropEntity.h"
#include "game/view/entity/HouseEntity.h"
#include "game/view/entity/PetEntity.h"
#include "game/view/entity/RanchEntity.h"
#include "game/view/entity/StandAnimalEntity.h"
#include "game/view/panel/shop/Offers.h"
#include "game/view/scene/FarmGround.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tamblewick {
namespace {

// The first tile is covered by the view itself, so a side of 1 gives a scene of exactly the view's
// size and each further tile adds one tile width and height.
Size sceneSizeFor(const GamePlayer& player) {
    const Size view = viewSize();
    const int steps = player.wholeSceneLength() - 1;
    return {view.width + steps * Configrations::Tile_Width, view.height + steps * Configrations::Tile_Height};
}

void raise(double& counter, const EntityItem& item) {
    // An infinite id would stick as the maximum, and counting up from it would give no new id.
    // NaN, which marks an object not yet placed, is passed over too.
    if (std::isfinite(item.data_id))
        counter = std::max(counter, item.data_id);
}

// The cast is unchecked, so only GameEntity views may be children of the layer sorted with it.
double depthOf(const DisplayObject& view) {
    return static_cast<const GameEntity&>(view).sceneIndex();
}

// The house test comes first, so an item that passes both tests becomes a house.
std::shared_ptr<GameEntity> viewOfDecoration(const std::shared_ptr<EntityItem>& item) {
    if (item->ishouse())
        return makeEntity<HouseEntity>(item);
    if (item->isRanch())
        return makeEntity<RanchEntity>(item);
    return makeEntity<GameEntity>(item);
}

} // namespace

// The pointer does not keep the scene alive. Ask again after a farm load instead of storing it.
FarmScene* homeFarm() {
    const GameController& game = GameController::instance();
    return game.isHomeModel() ? game.currentFarm.get() : nullptr;
}

// The camera takes size_, which therefore has to stay declared before camera_.
FarmScene::FarmScene() : size_(sceneSizeFor(currentPlayer())), camera_(*this, size_) {
    const int side = currentPlayer().wholeSceneLength();
    // The grid is side tiles high and gets equal margins above and below. Whatever the side, each
    // margin comes to half of the view's height less one tile.
    Map::intance().init(size_.width / 2, (size_.height - side * Configrations::Tile_Height) / 2);
    add<FarmGround>(size_);
    // The order of these calls is the drawing order.
    fieldLayer = add<Sprite>();
    entityLayer = add<Sprite>();
    effectLayer = add<Sprite>();

    createViews();
    // A copy is sorted, so entityDic keeps the order of coming. Filled in this order, the layers
    // need no sorting afterwards, and views of equal depth keep their order too.
    auto backToFront = entityDic;
    std::ranges::stable_sort(backToFront, {}, &GameEntity::sceneIndex);
    for (const auto& entity : backToFront)
        putInLayer(entity);

    // The scene itself is the target of every touch, so that views may come and go under a finger.
    for (const auto& layer : children())
        layer->setTouchable(false);
    setTouchArea(Rect{0, 0, size_.width, size_.height});
    listen(touched, [this](const TouchEvent& event) { touches_.onTouch(event); });
    listen(touchLost, [this](int) { touches_.forgetTouch(); });
    camera_.centreOn({size_.width / 2, size_.height / 2});

    // Done last, when the views, layers and camera are ready for use.
    if (GameController::instance().isHomeModel())
        WeedController::instance().checkWeeds(*this);
}

// An object of an unknown kind gets no view, but its entry id stays taken.
void FarmScene::createViews() {
    const GamePlayer& player = currentPlayer();
    for (const auto& item : player.decorationItems) {
        raise(maxDecId, *item);
        if (item->itemspec)
            entityDic.push_back(viewOfDecoration(item));
    }
    for (const auto& item : player.userRanchItems) {
        raise(maxDecId, *item);
        if (item->itemspec)
            entityDic.push_back(makeEntity<RanchEntity>(item));
    }
    // Built once both lists have given their ranches and before the animals, which look up their
    // home here by entry id.
    std::unordered_map<double, std::shared_ptr<RanchEntity>> ranches;
    for (const auto& ranch : entitiesOf<RanchEntity>())
        ranches.emplace(ranch->item->data_id, ranch);

    for (const auto& item : player.cropItems) {
        raise(maxFieldId, *item);
        entityDic.push_back(makeEntity<CropEntity>(item));
    }
    for (const auto& item : player.animalItems) {
        raise(maxAnimalId, *item);
        // An animal needs the view of its ranch, so without one it is not shown, though its entry
        // id has been counted.
        if (const auto home = ranches.find(item->house_id); home != ranches.end() && item->animalSpec())
            entityDic.push_back(makeEntity<AnimalEntity>(item, home->second));
    }
    for (const auto& pet : player.petItems)
        createPetView(pet);
    if (GameController::instance().isHomeModel()) {
        checkNewAnimal();
    } else {
        // Runs after the owner's pets, so that the visitor's dog replaces the owner's in
        // searchDog. Without such a dog the owner's stays there.
        for (const auto& pet : localPlayer().petItems)
            if (pet->item_id == PetItem::SEARCH_DOG)
                createPetView(pet);
    }
}

// Only lists the offer. The constructor puts it into its layer together with the other views.
void FarmScene::checkNewAnimal() {
    standAnimal_ = StandAnimalEntity::nextOfferFor(currentPlayer());
    if (standAnimal_)
        entityDic.push_back(standAnimal_);
}

std::shared_ptr<PetEntity> FarmScene::createPetView(const std::shared_ptr<PetItem>& pet) {
    if (!pet->petSpec())
        return nullptr;
    auto view = makeEntity<PetEntity>(pet);
    entityDic.push_back(view);
    if (pet->item_id == PetItem::SEARCH_DOG)
        searchDog = view;
    else if (pet->item_id == PetItem::GUARD_DOG)
        defenceDog = view;
    return view;
}

void FarmScene::dispose() {
    // Keeps the scene until the end of the call, as members are still reset after the base class
    // has been disposed.
    const auto alive = keepAlive();
    // Emptied at once, so that no view has to be searched for; the views last until all are disposed.
    const auto views = std::exchange(entityDic, {});
    Sprite::dispose();
    // These share ownership of views and would keep them alive after the layers have let go.
    searchDog.reset();
    defenceDog.reset();
    standAnimal_.reset();
    moving_.reset();
}

std::shared_ptr<GameEntity> FarmScene::findDecoration(double dataId) const {
    // Fields, animals and pets count their entry ids separately.
    const auto found = std::ranges::find_if(entityDic, [&](const auto& entity) {
        // The exact type is compared, so an item of a derived class, such as a CropItem, does not
        // match even with the same number. A NaN id finds nothing.
        const EntityItem& item = *entity->item;
        return item.data_id == dataId && typeid(item) == typeid(EntityItem);
    });
    return found == entityDic.end() ? nullptr : *found;
}

void FarmScene::addEntity(const std::shared_ptr<EntityItem>& item) {
    if (item->itemspec)
        addDecoration(viewOfDecoration(item));
    else
        raise(maxDecId, *item);
}

void FarmScene::addDecoration(const std::shared_ptr<GameEntity>& entity) {
    raise(maxDecId, *entity->item);
    addView(entity);
}

void FarmScene::addAnimalEntity(const std::shared_ptr<GameEntity>& entity) {
    raise(maxAnimalId, *entity->item);
    addView(entity);
}

void FarmScene::addPetEntity(const std::shared_ptr<PetItem>& pet) {
    // createPetView has already listed the view, so only the layer is left to do.
    if (const auto view = createPetView(pet))
        putInLayer(view);
}

void FarmScene::addView(const std::shared_ptr<GameEntity>& entity) {
    // A placed view stays listed while it is being moved, so it must not be listed again when it
    // is put down.
    if (std::ranges::find(entityDic, entity) == entityDic.end())
        entityDic.push_back(entity);
    putInLayer(entity);
    sortEntityLayer();
}

// A view with soil of its own is split over two layers: the soil goes to the floor, where it
// cannot cover standing neighbours.
void FarmScene::putInLayer(const std::shared_ptr<GameEntity>& entity) {
    (entity->isFloor() ? fieldLayer : entityLayer)->addChild(entity);
    if (const auto soil = entity->soil())
        fieldLayer->addChild(soil);
}

void FarmScene::removeEntity(GameEntity& entity) {
    // Shares ownership, so the view outlives its removal from the list and the layer while it is
    // still used here.
    const auto view = entity.sharedAs<GameEntity>();
    if (moving_ == view)
        moving_.reset();
    // A view that is not listed, such as a new one still being moved, is left where it is, along
    // with its soil.
    if (std::erase(entityDic, view) == 0)
        return;
    if (const auto soil = view->soil())
        soil->removeFromParent();
    view->removeFromParent();
}

void FarmScene::removeStandAnimal() {
    // The member is emptied before the dispose, and a second call does nothing.
    if (const auto animal = std::exchange(standAnimal_, nullptr))
        animal->dispose();
}

void FarmScene::sortEntityLayer() {
    entityLayer->sortChildren(depthOf);
}

void FarmScene::sortEntityLayerByMove(GameEntity& moveentity) {
    const double depth = moveentity.sceneIndex();
    const auto isBehind = [&](const auto& other) { return other.get() != &moveentity && depthOf(*other) <= depth; };
    // The index is the number of other views at the same depth or further back. With others at 2,
    // 5 and 9, a view at 6 goes to index 2, between 5 and 9. This relies on the others being in
    // order already.
    entityLayer->setChildIndex(moveentity, std::ranges::count_if(entityLayer->children(), isBehind));
}

void FarmScene::addMoveEntity(std::shared_ptr<GameEntity> entity) {
    // Sends an earlier view back first, so that one at most is in move mode.
    removeMoveEntity();
    entity->intoMoveMode();
    // Added before the view, so that the soil lies beneath it.
    if (const auto soil = entity->soil())
        effectLayer->addChild(soil);
    moving_ = effectLayer->addChild(std::move(entity));
}

void FarmScene::putDownEntity(const std::shared_ptr<GameEntity>& entity) {
    // The argument may be a reference to moving_ itself, as movingEntity() returns it, so moving_
    // is cleared only after the last use of the argument.
    addView(entity);
    moving_.reset();
}

void FarmScene::removeMoveEntity() {
    // A copy, because putDownEntity clears moving_.
    const auto entity = moving_;
    if (!entity)
        return;
    entity->cancel();
    // A NaN entry id is the mark of a view that has never been placed.
    if (std::isnan(entity->item->data_id))
        entity->dispose();
    else
        putDownEntity(entity);
}

void FarmScene::plough(Point scenePt) {
    GamePlayer& player = currentPlayer();
    // With no land left, the tool is put away and an extension is offered instead.
    if (player.leftFarmLand() <= 0) {
        GameController::instance().resetTools();
        openPanel<ExtendFarmLandPanel>();
        return;
    }
    const Map& map = Map::intance();
    const Tile* tile = map.sceneToIso(scenePt);
    // The tile is remembered before it is tested, so a finger resting on it acts once. A tile that
    // was refused is tried again only after the finger has been on another tile or off the map.
    if (std::exchange(lastPloughed_, tile) == tile || !tile ||
        !map.hasRoom(tile->x, tile->y, CropItem::SIDE, CropItem::SIDE))
        return;
    // The id is drawn only after all the checks, so a refused tile uses none up. If no field has
    // an id above 1000, the first new one gets 1001.
    const Record record{
        {"positionx", tile->x}, {"positiony", tile->y}, {"gameuid", player.gameuid}, {"data_id", ++maxFieldId}};
    UpdateController::instance().pushActionData({player.gameuid, Configrations::ADD_FIELD, record});
    // Made from the same record that was queued as the action, so both carry the same id and
    // position.
    const auto field = std::make_shared<CropItem>(record);
    addView(makeEntity<CropEntity>(field));
    player.addCropItem(field);
}

} // namespace tamblewick
