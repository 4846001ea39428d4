/*
 * Runs a pen from its purchase to the daily tending. Putting down an unplaced ranch builds it at
 * once, with a first animal, while creation_ stays busy until the server answers and holds back
 * moves and further purchases. Later touches go to tendOneAnimal, which prefers an animal ready
 * for harvest to a hungry one and takes up the matching tool, so that a drag can carry on with the
 * others. configPosition lays out the slots that takeAnimalPlace hands out.
 */
#include "game/view/entity/RanchEntity.h"

#include "engine/core/Random.h"
#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/UiController.h"
#include "game/controller/VoiceController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/SystemDate.h"
#include "game/model/avatar/Map.h"
#include "game/service/command/scene/SceneCommands.h"
#include "game/view/FarmScene.h"
#include "game/view/Theme.h"
#include "game/view/effect/FadingTip.h"
#include "game/view/entity/AnimalEntity.h"

#include <algorithm>

namespace tamblewick {
namespace {

/// The tiles along the two upper edges that the shelter takes.
constexpr int SHELTER_DEPTH = 2;

void takeUpTool(const std::string& tool, std::string_view icon) {
    GameController& game = GameController::instance();
    if (game.selectTool != tool)
        game.takeTool(tool, icon);
}

/// A login that was answered just ahead of a ranch's creation has brought an account without that ranch.
void restoreIfMissing(const std::shared_ptr<EntityItem>& ranch, const std::shared_ptr<AnimalItem>& animal) {
    GamePlayer& player = localPlayer();
    // Compared by data_id, because a login brings new model objects for the same ranches.
    if (std::ranges::find(player.userRanchItems, ranch->data_id, &EntityItem::data_id) != player.userRanchItems.end())
        return;
    player.addRanch(ranch);
    player.addAnimal(animal);
    if (FarmScene* farm = homeFarm()) {
        const auto view = makeEntity<RanchEntity>(ranch);
        farm->addDecoration(view);
        // An animal without a known spec is kept in the player's data but gets no view.
        if (animal->animalSpec())
            farm->addAnimalEntity(makeEntity<AnimalEntity>(animal, view));
        farm->removeStandAnimal();
    }
}

} // namespace

bool RanchEntity::canGetMore() const {
    return !creation_.isBusy() && ranchSpec() && std::ssize(animals) < ranchSpec()->maxNumber;
}

void RanchEntity::configPosition() {
    GameEntity::configPosition();
    const int side = Map::intance().side();
    // Emptied first, so that a further call does not list slots twice. A pen of 4 by 4 tiles gets
    // four slots, at offsets 2 and 3 each way; one no longer than the shelter's depth gets none.
    animalPosArr_.clear();
    for (double x = SHELTER_DEPTH; x < std::min(length_x(), side); ++x)
        for (double y = SHELTER_DEPTH; y < std::min(length_y(), side); ++y)
            animalPosArr_.push_back({item->positionx + x, item->positiony + y});
}

Point RanchEntity::takeAnimalPlace() {
    Random& random = Random::instance();
    // Once the slots are gone, the place is drawn at least one tile from each edge: between 1 and
    // 3 for a length of 4.
    const Point place = animalPosArr_.empty() ? Point{item->positionx + random.between(1, length_x() - 1.0),
                                                      item->positiony + random.between(1, length_y() - 1.0)}
                                              : random.take(animalPosArr_);
    return Map::intance().iosToScene(place.x, place.y);
}

void RanchEntity::doTouchEvent(TouchPhase phase) {
    const GameController& game = GameController::instance();
    if (!game.isHomeModel())
        return;
    // A drag works only with one of these tools in hand, so a finger that merely passes over the
    // pen tends nothing.
    if (phase == TouchPhase::Moved &&
        (game.selectTool == UiController::TOOL_HARVEST_ANIMAL || game.selectTool == UiController::TOOL_FEED_ANIMAL))
        tendOneAnimal(false);
    if (phase != TouchPhase::Began)
        return;
    if (game.selectTool == UiController::TOOL_MOVE) {
        // The creation request carries the position chosen in build, and the pen stays there until
        // the answer.
        if (!creation_.isBusy())
            GameEntity::doTouchEvent(phase);
    } else if (!tendOneAnimal(true)) {
        if (canGetMore())
            openPopup(UiController::TOOL_RANCH_INFO);
        showTimeLeft();
    }
}

bool RanchEntity::tendOneAnimal(bool isTap) {
    const auto first = [this](bool (AnimalItem::*state)() const) {
        const auto found = std::ranges::find_if(animals, [&](const auto& one) { return (one->animalItem().*state)(); });
        return found == animals.end() ? nullptr : *found;
    };
    if (const auto ready = first(&AnimalItem::canHarvest)) {
        tend(*ready, Configrations::HARVESTANIMAL, &AnimalEntity::harvest);
        takeUpTool(UiController::TOOL_HARVEST_ANIMAL, "HarvestAnimalIcon");
        return true;
    }
    const auto hungry = first(&AnimalItem::canFeed);
    if (!hungry)
        return false;
    if (const std::string& feed = hungry->item->animalSpec()->feedId; currentPlayer().hasItem(feed)) {
        tend(*hungry, Configrations::FEEDANIMAL, &AnimalEntity::feed);
        takeUpTool(UiController::TOOL_FEED_ANIMAL, "FeedIcon");
    } else if (isTap) {
        // Only a tap may open the panel; a drag across hungry animals would otherwise keep calling
        // it up.
        DialogController::instance().showFacPanel(feed);
    }
    // True even when the feed is lacking, so that a tap does not open the ranch popup and the time
    // tip as well.
    return true;
}

void RanchEntity::tend(AnimalEntity& animal, int action, void (AnimalEntity::*effect)()) {
    pushAction(action, {{"data_id", animal.item->data_id}, {"gameuid", item->gameuid}});
    (animal.*effect)();
    VoiceController::instance().playSound(VoiceController::SOUND_HARVEST);
}

void RanchEntity::showTimeLeft() {
    if (animals.empty())
        return;
    // The tip tells the shortest wait: with 300, 120 and 450 left, it shows 120. The range must
    // not be empty, hence the check above.
    const auto timeLeft = [](const auto& animal) { return animal->animalItem().getLeftTime(); };
    if (!timeTip_)
        timeTip_ = std::make_shared<FadingTip>(Colours::BLACK);
    sceneEffectLayer().addChild(timeTip_)->show(
        SystemDate::getTimeLeftString(timeLeft(std::ranges::min(animals, {}, timeLeft))), position() - Point{0, 5}, 2);
}

void RanchEntity::intoMoveMode() {
    GameEntity::intoMoveMode();
    for (const auto& animal : animals)
        animal->intoMove();
}

void RanchEntity::destroyMoveMc() {
    for (const auto& animal : animals)
        animal->outMove();
    GameEntity::destroyMoveMc();
}

void RanchEntity::putDown() {
    if (item->isPlaced())
        GameEntity::putDown();
    else
        build();
}

// The model takes its entry id ahead of the answer, so that a farm built meanwhile shows the ranch whole.
void RanchEntity::build() {
    FarmScene& farm = *scene();
    // Raising the scene's counters gives ids above the highest so far, and house_id ties the first
    // animal to this ranch.
    item->data_id = ++farm.maxDecId;
    item->gameuid = localPlayer().gameuid;
    const Record ranch{{"data_id", item->data_id},
                       {"item_id", item->item_id},
                       {"positionx", moveTile().x},
                       {"positiony", moveTile().y}};
    const Record animal{
        {"data_id", ++farm.maxAnimalId}, {"item_id", item->itemspec->boundId}, {"house_id", item->data_id}};
    const auto firstAnimal = std::make_shared<AnimalItem>(animal);
    const auto dropOffer = guard([] { scene()->removeStandAnimal(); });
    // The handler shares ownership of both models, so they are still there to be restored if this
    // view has gone by then.
    CreatRanchCommand{ranch, animal, creation_.until([dropOffer, model = item, firstAnimal] {
                          dropOffer();
                          restoreIfMissing(model, firstAnimal);
                      })};

    // The pen settles before its animal is added, because takeAnimalPlace reckons from the pen's
    // position.
    settleOnMoveTile();
    if (firstAnimal->animalSpec())
        farm.addAnimalEntity(makeEntity<AnimalEntity>(firstAnimal, sharedAs<RanchEntity>()));
    localPlayer().addRanch(item);
    localPlayer().addAnimal(firstAnimal);
    UiController::instance().hideUiTools();
}

} // namespace tamblewick
