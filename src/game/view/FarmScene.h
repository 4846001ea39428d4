#pragma once

#include "engine/core/Random.h"
#include "engine/display/Sprite.h"
#include "game/view/scene/FarmBoosts.h"
#include "game/view/scene/FarmCamera.h"
#include "game/view/scene/FarmTouches.h"

namespace tamblewick {

class EntityItem;
class GameEntity;
class PetEntity;
class PetItem;
struct Tile;

/// The current player's farm: the ground, and a view of every object in depth order. Its own position and scale are
/// the camera. Every farm load disposes it and builds another.
class FarmScene : public Sprite {
public:
    FarmScene();

    /// Every view, in the order of its coming.
    std::vector<std::shared_ptr<GameEntity>> entityDic;
    /// Soil and paths.
    std::shared_ptr<Sprite> fieldLayer;
    /// All that stands, flies or walks.
    std::shared_ptr<Sprite> entityLayer;
    /// Tips, showers and the view that is being moved.
    std::shared_ptr<Sprite> effectLayer;

    /// The dog that answers a help: on a visit the visitor's own, if they have one. Either may be null.
    std::shared_ptr<PetEntity> searchDog;
    std::shared_ptr<PetEntity> defenceDog;

    // The largest entry id of each kind so far. A new object takes the next.
    double maxFieldId = 1000;
    double maxDecId = 1000;
    double maxAnimalId = 1000;

    /// In scene units.
    Size size() const { return size_; }

    /// The views of one kind, in the order of `entityDic`.
    template <class View>
    std::vector<std::shared_ptr<View>> entitiesOf() const {
        std::vector<std::shared_ptr<View>> views;
        for (const auto& entity : entityDic)
            if (auto view = std::dynamic_pointer_cast<View>(entity))
                views.push_back(std::move(view));
        return views;
    }
    /// One of the views of a kind that pass the test, at random. Null, and without a draw, when there is none.
    template <class View, class Test>
    View* pickEntity(Test test) const {
        const auto passes = [&](const std::shared_ptr<GameEntity>& entity) {
            View* view = dynamic_cast<View*>(entity.get());
            return view && test(*view);
        };
        std::size_t count = 0;
        for (const auto& entity : entityDic)
            count += passes(entity);
        std::size_t skipped = count > 0 ? Random::instance().index(count) : 0;
        for (const auto& entity : entityDic)
            if (passes(entity) && skipped-- == 0)
                return static_cast<View*>(entity.get());
        return nullptr;
    }
    /// The view of the decoration or wild object with this entry id, or null.
    std::shared_ptr<GameEntity> findDecoration(double dataId) const;

    /// Shows a decoration or a wild object, unless its kind is unknown.
    void addEntity(const std::shared_ptr<EntityItem>& item);
    void addDecoration(const std::shared_ptr<GameEntity>& entity);
    void addAnimalEntity(const std::shared_ptr<GameEntity>& entity);
    /// Shows a new pet, which finds its place in the depth order by itself.
    void addPetEntity(const std::shared_ptr<PetItem>& pet);
    /// Takes the view off the scene without disposing it.
    void removeEntity(GameEntity& entity);
    /// Withdraws the offer of the next ranch.
    void removeStandAnimal();

    void sortEntityLayer();
    /// Brings this view alone to its place in the depth order.
    void sortEntityLayerByMove(GameEntity& moveentity);

    // Move mode: one view hangs above the others and follows any finger.
    const std::shared_ptr<GameEntity>& movingEntity() const { return moving_; }
    void addMoveEntity(std::shared_ptr<GameEntity> entity);
    void putDownEntity(const std::shared_ptr<GameEntity>& entity);
    /// Sends the view back where it came from; one that was never placed is disposed.
    void removeMoveEntity();

    /// Zooms, unless the scene would no longer cover the view.
    void setScale(double panScale) { camera_.setZoom(panScale); }
    /// Brings a scene point as near to the centre of the view as the scene's edges allow.
    void foucesOn(Point scenePt) { camera_.centreOn(scenePt); }

    /// Lays a crop field with its top tile under a scene point, if there is room.
    void plough(Point scenePt);
    /// Speeds up some crops: the farmer skill at home, and help on another's farm.
    void playSkill() { boosts_.play(); }

    void dispose() override;

private:
    void createViews();
    /// Offers the next ranch, if one is left.
    void checkNewAnimal();
    /// Null for a pet of an unknown kind.
    std::shared_ptr<PetEntity> createPetView(const std::shared_ptr<PetItem>& pet);
    void addView(const std::shared_ptr<GameEntity>& entity);
    void putInLayer(const std::shared_ptr<GameEntity>& entity);

    Size size_;
    std::shared_ptr<GameEntity> standAnimal_;
    std::shared_ptr<GameEntity> moving_;
    const Tile* lastPloughed_ = nullptr;
    FarmCamera camera_;
    FarmTouches touches_{*this, camera_};
    FarmBoosts boosts_{*this};
};

/// The scene that is shown if it is the local player's own, else null.
FarmScene* homeFarm();

} // namespace tamblewick
