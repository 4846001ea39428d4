#pragma once

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/model/avatar/Tile.h"
#include "game/model/entity/EntityItem.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

class FarmScene;
class TweenEffectLayer;

/// The view of one farm object, standing on the bottom corner of its footprint. It claims the footprint's tiles, and
/// can be moved, removed and dug up. Every view is made by `makeEntity`.
class GameEntity : public Sprite {
public:
    explicit GameEntity(std::shared_ptr<EntityItem> model) : item(std::move(model)) {}

    /// The main picture, anchored at its bottom centre; null while there is nothing to show.
    std::shared_ptr<MovieClip> surface;
    const std::shared_ptr<EntityItem> item;

    /// The depth key: a larger one is drawn in front.
    virtual double sceneIndex() const { return item->sceneIndex(); }
    /// Whether it lies on the ground, beneath all that stands.
    bool isFloor() const { return item->isOfType("floor"); }
    bool isWild() const { return item->isWild(); }
    /// A picture that the scene keeps on the ground beneath this view, or null.
    virtual std::shared_ptr<Image> soil() const { return nullptr; }
    /// The rectangle of the main picture, in the scene.
    Rect pictureBounds() const;

    virtual void configPosition();
    Tile* getTopTile() const { return item->tile(); }
    int length_x() const { return item->bound_x(); }
    int length_y() const { return item->bound_y(); }
    /// Takes the model, the view and the claimed tiles to this top tile.
    void moveToIso(const Tile& tile);

    virtual void doTouchEvent(TouchPhase phase);
    /// Pays for digging the object up, or opens the gem store.
    void searching();

    // Move mode. The model stays where it is until the view is put down.
    virtual void intoMoveMode();
    /// Snaps to the tile nearest to a scene point, and glows green where there is room and red elsewhere.
    void moveEntity(Point scenePos);
    /// Puts the view down if there is room.
    void releaseEntity();
    void cancel();

    void dispose() override;

protected:
    /// The second phase of construction, in which the overridden steps can run.
    virtual void initialise();
    virtual void creatSurface();
    void setTile();
    void clearTile();
    bool checkValiable(const Tile& toptile) const;

    virtual void dragmoveToTile(const Tile& tile);
    virtual void putDown();
    /// Ends move mode with the model on the move tile.
    void settleOnMoveTile();
    virtual void destroyMoveMc();
    const Tile& moveTile() const { return *moveTile_; }

    /// Runs after every frame in which the view is shown.
    virtual void update();
    virtual void refresh() {}
    /// Asks whether to remove the object.
    void sell();

    /// Gives `surface` the frames whose names begin with the prefix. A running clip runs on.
    void showFrames(std::string_view prefix);
    /// Loops one of the motions of an animal or a pet.
    void playMotion(std::string_view motion);
    /// Moves in a straight line at so many scene units a second.
    Tween travelTo(Point target, double speed, Callback onArrival);
    /// Flies icons of a harvested item to the bag. Gives the stage point from which the last one starts.
    Point flyToBag(std::string_view itemid, int count);
    /// Opens the HUD's tool popup for this view.
    void openPopup(const std::string& type);
    /// Queues a farm action on the farm that this view stands on.
    void pushAction(int type, Record record) const;
    static Texture iconOf(std::string_view itemid);

    /// The scene that is shown; null while one is being built.
    static FarmScene* scene();
    static Sprite& sceneEffectLayer();
    static TweenEffectLayer& stageEffectLayer();

    /// An optional second clip.
    std::shared_ptr<MovieClip> effctSur;

private:
    template <class View, class... Arguments>
    friend std::shared_ptr<View> makeEntity(Arguments&&... arguments);

    void afterDraw() final { update(); }
    void setGlow(Filter glow);

    std::optional<Tile> moveTile_;
    /// That this object is being dug up, so that it cannot be removed meanwhile. The digging is a deal besides.
    RequestGuard digging_;
};

/// Makes a view, ready to be handed to the scene.
template <class View, class... Arguments>
std::shared_ptr<View> makeEntity(Arguments&&... arguments) {
    auto view = std::make_shared<View>(std::forward<Arguments>(arguments)...);
    static_cast<GameEntity&>(*view).initialise();
    return view;
}

} // namespace tamblewick
