/*
 * Sends bees and birds over the farm being shown and brings in the search dog. reset() fills both
 * pools from the current farm and player, so these must be in place first; tick() then draws from
 * the pools. checkPet() requests the dog, and the answer goes through adoptPet().
 */
#include "game/controller/AnimalController.h"

#include "engine/core/Random.h"
#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/entity/PetItem.h"
#include "game/service/command/pet/PetCommands.h"
#include "game/view/FarmScene.h"
#include "game/view/entity/BeaEntity.h"
#include "game/view/entity/BirdEntity.h"
#include "game/view/entity/CropEntity.h"
#include "game/view/panel/ItemConfirmPanel.h"

namespace tamblewick {
namespace {

constexpr std::size_t MOST_BEES = 10;
constexpr int MOST_BIRDS = 8;
constexpr double BIRD_CHANCE = 0.4;
constexpr int FLOWERING_STAGE = 3;

} // namespace

void AnimalController::reset() {
    // One bee for two crops, rounded up: 5 crops give 3 bees, 40 give the limit of 10. Without a
    // flowering field there are none.
    bees_.assign(getBeaCrop() ? std::min((currentPlayer().cropItems.size() + 1) / 2, MOST_BEES) : 0, nullptr);
    for (auto& bee : bees_)
        bee = makeEntity<BeaEntity>();
    birds_.clear();
    while (std::ssize(birds_) < std::min(currentPlayer().level(), MOST_BIRDS))
        birds_.push_back(makeEntity<BirdEntity>());
}

void AnimalController::tick() {
    // The tick of a flight counts down as well, so flights are 501 ticks apart: 500 becomes 499 at
    // once, and the next one waits for -1.
    if (countdown_ < 0) {
        Random& random = Random::instance();
        // A draw above 0.4 picks the bees. Birds fly otherwise, and whenever there are no bees.
        const auto& pool = random.next() > BIRD_CHANCE && !bees_.empty() ? bees_ : birds_;
        if (!pool.empty())
            random.pick(pool)->play();
        countdown_ = FRAMES_BETWEEN_FLIGHTS;
    }
    --countdown_;
}

CropEntity* AnimalController::getBeaCrop() {
    // The surface is tested first, so that cropItem() is asked only on a field that has one.
    return GameController::instance().currentFarm->pickEntity<CropEntity>(
        [](const CropEntity& field) { return field.surface && field.cropItem().growStep >= FLOWERING_STAGE; });
}

void AnimalController::checkPet() {
    // The busy guard keeps a repeated check from asking for a second dog while the first request
    // is under way.
    if (currentPlayer().level() < Configrations::PET_SEND_LEVEL || GameController::instance().currentFarm->searchDog ||
        dogRequest_.isBusy())
        return;
    CreatPetCommand{PetItem::SEARCH_DOG, dogRequest_.until([](const Value& record) {
                        if (adoptPet(record))
                            openPanel<ItemConfirmPanel>(localPlayer().petItems.back()->item_id, "petTips");
                    })};
}

bool AnimalController::adoptPet(const Value& record) {
    if (record.record().empty())
        return false;
    const auto pet = std::make_shared<PetItem>(record);
    // Without a home farm to show it on, the pet is still added to the player.
    if (FarmScene* farm = homeFarm())
        farm->addPetEntity(pet);
    localPlayer().addPet(pet);
    return true;
}

} // namespace tamblewick
