/*
 * Moves a pet through a chain of timed steps. While curAction_ is NONE, refresh starts the routine
 * that the item id selects; after that, strollTo walks, idles and calls the next step itself, and
 * refresh only keeps the tile and the sorting current. A look-after leaves the chain: the
 * caretaker waits where it stands until the command's answer sets curAction_ back to NONE. Every
 * new walk goes through halt, so that one tween or timer at most drives the pet.
 */
#include "game/view/entity/PetEntity.h"

#include "engine/core/Random.h"
#include "game/Game.h"
#include "game/controller/GameController.h"
#include "game/controller/UiController.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/avatar/Map.h"
#include "game/service/command/pet/PetCommands.h"
#include "game/view/FarmScene.h"
#include "game/view/entity/AnimalEntity.h"

#include <cmath>

namespace tamblewick {
namespace {

constexpr Milliseconds SORT_INTERVAL = 1000;
constexpr Milliseconds DOG_PAUSE = 10000;
constexpr Milliseconds CARETAKER_PAUSE = 5000;
constexpr Milliseconds SEARCH_TIME = 5000;
/// A way that strays no further than this from an axis counts as straight.
constexpr double DEAD_ZONE = 20;
constexpr std::size_t CORNERS_TOURED = 3;
constexpr double FOREMOST = 10'000'000;

/// Goes by the ids, since a farm load may have replaced the views and the models before the answer.
void recordLookAfter(const std::string& petId, double animalId, bool sped) {
    for (const auto& pet : localPlayer().petItems)
        if (pet->item_id == petId)
            pet->refillTime = toInt(SystemDate::systemTimeS());
    // An animal that the player has collected from meanwhile must not produce again unfed.
    for (const auto& animal : localPlayer().animalItems)
        if (sped && animal->data_id == animalId && !animal->canFeed())
            animal->speed();
}

} // namespace

// A way inside the dead zone of both axes counts as level, as that test comes first. With more
// directions, {50, 15} gives a mirrored "Left" and {50, 30} a mirrored "LDown"; without them, both
// give "LDown".
PetEntity::Gait PetEntity::gaitFor(Point way, bool hasMoreDirection) {
    const bool down = way.y > 0;
    if (hasMoreDirection && std::abs(way.y) <= DEAD_ZONE)
        return {"Left", way.x > 0};
    if (hasMoreDirection && std::abs(way.x) <= DEAD_ZONE)
        return {down ? "Down" : "Up"};
    return {down ? "LDown" : "LUp", way.x > 0};
}

double PetEntity::sceneIndex() const {
    // In front of whatever begins on its tile.
    return curTile_ ? depthKey(curTile_->x, curTile_->y + 1) : FOREMOST;
}

void PetEntity::configPosition() {
    const Map& map = Map::intance();
    if (petItem().isHome()) {
        const Tile& tile = map.getRandom();
        curTile_ = Tile{tile.x, tile.y};
    } else {
        curTile_ = Tile{map.side(), map.side()};
    }
    setPosition(map.iosToScene(curTile_->x, curTile_->y));
}

void PetEntity::doTouchEvent(TouchPhase phase) {
    const GameController& game = GameController::instance();
    if (phase == TouchPhase::Began && game.isHomeModel() && game.selectTool.empty())
        openPopup(UiController::TOOL_PET_INFO);
}

void PetEntity::dispose() {
    // The icon hangs in the effect layer and not under the pet, so it would outlive the pet there.
    if (hungryTip_)
        hungryTip_->removeFromParent();
    GameEntity::dispose();
}

void PetEntity::refresh() {
    if (const Milliseconds now = Scheduler::instance().clock().runTime(); now - lastSortTime_ > SORT_INTERVAL) {
        scene()->sortEntityLayerByMove(*this);
        lastSortTime_ = now;
    }
    // Comes before the early return, because sceneIndex needs the current tile during every
    // action.
    curTile_ = Map::intance().sceneToCurIso(position());
    if (curAction_ != Action::NONE)
        return;
    if (item->item_id == PetItem::GUARD_DOG)
        playPatrol();
    else if (item->item_id == PetItem::CARETAKER)
        lookAfterAnimal();
    else
        petTakeAWalk();
}

void PetEntity::petTakeAWalk() {
    curAction_ = Action::TAKEAWALK;
    const Map& map = Map::intance();
    const double x = Random::instance().between(0, map.side());
    const double y = Random::instance().between(0, map.side());
    strollTo(map.iosToScene(x, y), DOG_PAUSE, &PetEntity::petTakeAWalk);
}

void PetEntity::playPatrol() {
    curAction_ = Action::PATROL;
    const auto corners = Map::intance().rectPoints();
    strollTo(corners[patrolIndex_], DOG_PAUSE, &PetEntity::playPatrol);
    patrolIndex_ = (patrolIndex_ + 1) % corners.size();
}

// Each pause of the tour leads back here, so a look-after that falls due meanwhile begins at the
// next stop. Until then, or when nothing is growing, the caretaker goes on touring.
void PetEntity::lookAfterAnimal() {
    curAction_ = Action::LOOKAFTER;
    const auto isGrowing = [](const AnimalEntity& animal) { return animal.animalItem().isGrowing(); };
    const AnimalEntity* animal = isLookAfterDue() ? scene()->pickEntity<AnimalEntity>(isGrowing) : nullptr;
    if (!animal)
        return tourBuildings();
    // Only the id travels along, since the view may have been replaced by the time the caretaker
    // arrives.
    moveTo(animal->position(), [this, id = animal->item->data_id] { tendAnimal(id); });
}

// The interval must be exceeded: with a refillTime of 1000 and an interval of 600, a time of 1600
// is still too early.
bool PetEntity::isLookAfterDue() const {
    return GameController::instance().isHomeModel() &&
           SystemDate::systemTimeS() - petItem().refillTime > petItem().getRefillLookAfterTime();
}

void PetEntity::tendAnimal(double animalId) {
    // A look-after from before the farm load may have been answered on the way here.
    if (!isLookAfterDue())
        return lookAfterAnimal();
    // Only this part touches the pet. The record works from copied ids, and so does not depend on
    // the view that sent the command.
    const auto goOn = guard([this] { curAction_ = Action::NONE; });
    const auto record = [petId = item->item_id, animalId, goOn](bool sped) {
        recordLookAfter(petId, animalId, sped);
        goOn();
    };
    // A failure counts as a look-after that sped nothing up. Once the game has offered to quit no farm load comes to
    // start the caretaker anew, and so it tours the farm until the next is due.
    PetLookAfterCommand{item->item_id, animalId, record, [record] { record(false); }};
}

void PetEntity::tourBuildings() {
    // Corners 0, 1 and 2 are visited; an index of 3 asks for another building. If none is found,
    // the tour repeats the corners it has.
    if (!lookAfterPoints_ || lookAfterIndex_ == CORNERS_TOURED) {
        const auto isBuilding = [](const GameEntity& view) { return view.item->isRanch() || view.item->ishouse(); };
        if (const GameEntity* building = scene()->pickEntity<GameEntity>(isBuilding))
            lookAfterPoints_ = building->item->rectPos();
        lookAfterIndex_ = 0;
    }
    if (lookAfterPoints_)
        strollTo((*lookAfterPoints_)[lookAfterIndex_++], CARETAKER_PAUSE, &PetEntity::lookAfterAnimal);
}

void PetEntity::petSearch() {
    // A pause still running would otherwise call nextStep_ and walk the pet off in the middle of
    // its search.
    halt();
    setMotion("Search");
    curAction_ = Action::SEARCH;
    wait_ = after(SEARCH_TIME, [this] { petTakeAWalk(); });
}

void PetEntity::petDefence(Point p) {
    curAction_ = Action::DEFENCE;
    // Without an arrival callback no timer is set and no step follows, which is what keeps the dog
    // there.
    moveTo(p, {});
}

void PetEntity::playBeBite() {
    halt();
    if (hungryTip_)
        return;
    hungryTip_ = sceneEffectLayer().add<Image>(Game::assets().getTexture("AngryIcon"));
    hungryTip_->alignPivot(0.5, 1);
    hungryTip_->setPosition(x(), pictureBounds().y);
}

void PetEntity::moveTo(Point target, Callback onArrival) {
    halt();
    const Gait gait = gaitFor(target - position(), petItem().hasMoreDirection());
    setMotion(gait.motion);
    setScale(gait.mirrored ? -1 : 1, 1);
    moveTween_ = travelTo(target, petItem().moveSpeed(), std::move(onArrival));
}

void PetEntity::strollTo(Point target, Milliseconds pause, void (PetEntity::*next)()) {
    nextStep_ = next;
    moveTo(target, [this, pause] {
        // A pet without idle actions keeps its walking animation through the pause.
        if (const auto actions = petItem().getActions(); !actions.empty())
            setMotion(Random::instance().pick(actions));
        wait_ = after(pause, [this] { (this->*nextStep_)(); });
    });
}

void PetEntity::setMotion(std::string_view motion) {
    // The new name is stored before the old one is compared, and a motion that is already playing
    // does not start over.
    if (std::exchange(curAnimotion_, motion) != motion)
        playMotion(motion);
}

void PetEntity::halt() {
    moveTween_.stop();
    wait_.cancel();
}

} // namespace tamblewick
