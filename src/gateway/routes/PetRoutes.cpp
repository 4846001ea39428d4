/*
 * Sells pets for pet food, raises their skills, lets one pet hurry an animal along, and lets a
 * search dog look for coins. Pets are found by item id in their owner's account, and their skill
 * levels raise the chances and the yield computed here. The dog's search has no route in this
 * table, but is called with the account of the farm's host.
 */
#include "game/model/entity/PetItem.h"
#include "gateway/routes/RouteTable.h"

namespace tamblewick {
namespace {

constexpr const char* KEEN_NOSE = "110000";
constexpr const char* WATCHFUL = "110001";
constexpr const char* GENTLE_TOUCH = "110004";

Account::Pet* petOf(Account& owner, std::string_view itemId) {
    // Points into owner.pets, so adding or removing a pet can invalidate the result; null when no
    // pet has that id.
    return findBy(owner.pets, &Account::Pet::itemId, itemId);
}

Account::Pet& namedPet(GatewayRequest& request) {
    auto* pet = petOf(request.player, request.text("item_id"));
    refuseUnless(pet, "the player has no such pet");
    return *pet;
}

/// The client may ask twice before the first answer; without a record in the second it does nothing.
Record adoptPet(GatewayRequest& request) {
    auto& player = request.player;
    const auto& spec = request.spec<PetSpec>(request.text("item_id"));
    if (petOf(player, spec.item_id))
        return {};
    player.spend({Configrations::PET_FOOD_ITEMID, spec.petCost});
    player.pets.push_back({spec.item_id, parseItemList(spec.skills)});
    return {{"pet", petRecord(player, player.pets.back())}};
}

Record upgradePetSkill(GatewayRequest& request) {
    auto& pet = namedPet(request);
    const auto& spec = request.spec<PetSkillSpec>(request.text("skill_id"));
    auto* skill = findBy(pet.skills, &OwnedItem::itemid, spec.item_id);
    refuseUnless(skill, "that pet has no such skill");
    // Two quick taps on the last upgrade; without a skill text the client changes nothing.
    if (skill->count >= spec.maxLevel)
        return {};
    // Raised first so that the price follows the new level: with an upgradecost of 5, going from 2
    // to 3 takes 15.
    ++skill->count;
    request.player.spend({Configrations::PET_FOOD_ITEMID, spec.upgradecost * skill->count});
    return {{"skill", itemListText(pet.skills)}};
}

Record lookAfter(GatewayRequest& request) {
    auto& pet = namedPet(request);
    refuseUnless(pet.itemId == PetItem::CARETAKER, "that pet looks after no animals");
    auto& animal = entryOf(request.player.animals, request.entryId("animal_id"));
    const double cycle = request.spec<AnimalItemSpec>(animal.itemId).life * 60;
    // Worked out before refillTime is overwritten below, since the wait is counted from the
    // previous call.
    const bool isDue =
        request.hasWaited(pet.refillTime, PetItem::lookAfterInterval(pet.skillLevel(PetItem::LOOK_AFTER_SKILL)));
    pet.refillTime = request.now;

    // An animal that is nearly ready is left alone, because the player may just have collected from it.
    const bool isSped = isDue && !request.hasWaited(animal.feedTime, cycle) &&
                        request.random.next() < 0.5 + 0.1 * pet.skillLevel(GENTLE_TOUCH);
    // Moves the feeding back by one whole cycle, so that the wait is over at once; a life of 30
    // gives 1800 seconds.
    if (isSped)
        animal.feedTime = request.now - cycle;
    return {{"type", isSped}};
}

} // namespace

Record searchWithDog(GatewayRequest& request, Account& host) {
    auto& player = request.player;
    const auto* dog = petOf(player, PetItem::SEARCH_DOG);
    if (!dog)
        return {};
    // A draw of 17 with the skill at level 2 finds 17 * 3 = 51 coins.
    const int coins = toInt(request.random.between(10, 30)) * (1 + dog->skillLevel(KEEN_NOSE));
    const auto* guard = petOf(host, PetItem::GUARD_DOG);
    // Level 3 gives a chance of 0.7. An intercepted find goes to the host and is reported on the
    // host's board.
    const bool isIntercepted = guard && request.random.next() < 0.4 + 0.1 * guard->skillLevel(WATCHFUL);
    (isIntercepted ? host : player).gain({"coin", coins});
    if (isIntercepted)
        host.post(
            {request.entryId(), player.gameuid, Configrations::MESSTYPE_ROBBER, std::to_string(coins), request.now});
    return {{"dog", Record{{"rob", isIntercepted}, {"coin", coins}}}};
}

RouteTable petRoutes() {
    return {
        {Routes::CREATPET, adoptPet}, {Routes::UPGRADEPETSKILL, upgradePetSkill}, {Routes::PETLOOKAFTER, lookAfter}};
}

} // namespace tamblewick
