/*
 * Handles the farm requests that are sent one at a time: buying extensions, ranches and animals,
 * growing weeds and digging up wild objects. Purchases and digging take their price from the
 * player, and the replies tell the client what it cannot work out itself, such as a find or a new
 * animal's id. dig has findUnder draw the reward and then puts it on the farm or into the player's
 * store. Placing relies on placedObject and isDecoration from the farm actions.
 */
#include "engine/core/Text.h"
#include "game/model/shop/Prices.h"
#include "gateway/routes/RouteTable.h"

namespace tamblewick {
namespace {

// The same id as the 'w' of the drawn plans, so weeds laid out with a farm count towards
// MOST_WEEDS.
constexpr const char* WEED = "51000";
constexpr int MOST_WEEDS = 12;

// True for the numbers 26000 to 26999, as the division drops the rest.
bool isSpecialGood(const ItemSpec& item) {
    return item.number() / 1000 == 26;
}

Record extendFarm(GatewayRequest& request) {
    request.buyExtension(Configrations::EXTEND_FARM, request.player.farmExtensions);
    return {};
}

Record extendFields(GatewayRequest& request) {
    request.buyExtension(Configrations::EXTEND_FARM_LAND, request.player.fieldExtensions);
    return {};
}

// An id in use or a farm with 12 weeds gives an empty record and no refusal, and nothing grows.
Record growWeed(GatewayRequest& request) {
    auto& player = request.player;
    const auto& spec = request.spec(WEED);
    const Account::Object weed{request.entryId(), WEED, request.whole("x", 0, player.side() - spec.bound_x),
                               request.whole("y", 0, player.side() - spec.bound_y)};
    // A farm that is rebuilt while one weed is on its way asks for a second under the same id.
    if (player.hasObject(weed.id) ||
        std::ranges::count(player.decorations, WEED, &Account::Object::itemId) >= MOST_WEEDS)
        return {};
    player.decorations.push_back(weed);
    return {{"weed", objectRecord(player, weed)}};
}

/// One of a group's items that pass the test, or `otherwise` when none does.
OwnedItem anyOf(GatewayRequest& request, std::string_view group, const std::function<bool(const ItemSpec&)>& passes,
                const OwnedItem& otherwise) {
    auto items = request.specs.getGroup(group);
    std::erase_if(items, [&](const ItemSpec* item) { return !passes(*item); });
    // The test for an empty list comes first, so that pick has something to choose from.
    return items.empty() ? otherwise : OwnedItem{request.random.pick(items)->item_id, 1};
}

OwnedItem findUnder(GatewayRequest& request, const ItemSpec& dug) {
    enum Find { Coins, Experience, Fertilizer, PetFood, SpecialGood, Sapling, Decoration };
    // An entry's repeats are its weight: coins, experience and decorations have two of the ten
    // places, the other finds one.
    constexpr std::array chances{Coins,   Coins,       Experience, Experience, Fertilizer,
                                 PetFood, SpecialGood, Sapling,    Decoration, Decoration};

    const int level = request.player.level();
    // A gem counts as 100 coins. An object that costs 2 gems is worth 200, which makes 420 coins,
    // 5 fertilizers or, at level 10, 33 exp.
    const int worth = dug.gemPrice > 0 ? 100 * dug.gemPrice : dug.coinPrice;
    // Prepared before the draw because it also stands in when a group has nothing that passes.
    OwnedItem coins{"coin", 20 + 2 * worth};
    switch (request.random.pick(chances)) {
    case Coins:
        break;
    case Experience:
        return {"exp", 3 + level + worth / 10};
    case Fertilizer:
        return {Configrations::SPEED_ITEMID, 1 + worth / 50};
    case PetFood:
        return {Configrations::PET_FOOD_ITEMID, 1 + worth / 50};
    case SpecialGood:
        return anyOf(request, "Item", isSpecialGood, coins);
    case Sapling:
        return anyOf(
            request, "Crop", [&](auto& crop) { return crop.type == "Tree" && crop.level <= level; }, coins);
    case Decoration:
        // A decoration takes the place of the dug object, so it must not be larger in either
        // direction, or it could reach over a neighbour or the fence.
        const auto fits = [&](const ItemSpec& item) {
            return isDecoration(item) && item.bound_x <= dug.bound_x && item.bound_y <= dug.bound_y;
        };
        return anyOf(request, "Entity", fits, coins);
    }
    return coins;
}

Record dig(GatewayRequest& request) {
    auto& player = request.player;
    const auto& dug = entryOf(player.decorations, request.entryId());
    const auto& spec = request.spec(dug.itemId);
    refuseUnless(spec.type == "wild", "only a wild object can be dug up");
    const auto cost = spec.gemPrice > 0 ? OwnedItem{"gem", spec.gemPrice} : OwnedItem{"coin", spec.coinPrice};
    // Paid before the reward is drawn, so coins that are found cannot pay for the digging.
    player.spend(cost);

    const auto find = findUnder(request, spec);
    // Copies the id and place now, because `dug` refers into the list and is no longer valid once
    // the entry is erased.
    const Account::Object decoration{dug.id, find.itemid, dug.x, dug.y};
    // Currencies such as "coin" are ruled out first, so that they are not looked up as items.
    const bool hasDecoration = !find.isCurrency() && isDecoration(request.spec(find.itemid));
    eraseEntry(player.decorations, dug);
    if (hasDecoration)
        player.decorations.push_back(decoration);
    else
        player.gain(find);
    return {{"cost", itemRecord({cost.itemid, -cost.count})}, {"reward", itemRecord(find)}, {"hasDeco", hasDecoration}};
}

Record buildRanch(GatewayRequest& request) {
    auto& player = request.player;
    const RequestFields placed(request["ranch"]);
    const auto& spec = request.spec<RanchSpec>(placed.text("item_id"));
    const auto owned = std::ranges::count(player.ranches, spec.item_id, &Account::Object::itemId);

    // Each level in the list allows one more ranch of this kind. With "1|10|20" a player of level
    // 12 has reached two, so a second may be bought but not a third.
    const auto reached = std::ranges::count_if(split(spec.extendLevel, '|'),
                                               [&](const auto& level) { return toInt(level) <= player.level(); });
    const auto price = nextRanchPrice(spec, owned);
    refuseUnless(owned < reached && price, "that is not on offer");
    player.spend(*price);

    // Both new ids are checked before either list grows, so a ranch is not stored without its
    // first animal.
    const auto ranch = placedObject(player, placed, spec);
    const int animalId = RequestFields(request["animal"]).entryId();
    refuseUnless(!findBy(player.animals, &Account::Animal::id, animalId), "that id is taken");
    player.ranches.push_back(ranch);
    player.animals.push_back({animalId, spec.boundId, ranch.id});
    return {{"change", Record{{"type", price->itemid}, {"number", -price->count}}}};
}

Record buyAnimal(GatewayRequest& request) {
    auto& player = request.player;
    const auto& ranch = entryOf(player.ranches, request.entryId("house_id"));
    const auto& home = request.spec<RanchSpec>(ranch.itemId);
    const auto& spec = request.spec(request.text("item_id"));
    refuseUnless(spec.item_id == home.boundId, "that animal does not live there");
    // The limit holds for this one ranch, not for all the animals of its kind.
    refuseUnless(std::ranges::count(player.animals, ranch.id, &Account::Animal::ranchId) < home.maxNumber,
                 "the ranch is full");
    request.pay(spec.coinPrice, spec.gemPrice);

    // The client's own ids count on from 1000, so the lowest free one never meets an id that it is just giving out.
    Account::Animal animal{1, spec.item_id, ranch.id};
    // Ends at the first gap: with 1, 2 and 4 taken the new animal gets 3. The reply carries the
    // id, as the client did not choose it.
    while (findBy(player.animals, &Account::Animal::id, animal.id))
        ++animal.id;
    player.animals.push_back(animal);
    return {{"animal", animalRecord(player, animal)}};
}

} // namespace

RouteTable farmRoutes() {
    return {{Routes::EXTENDFARM, extendFarm}, {Routes::EXTENDFARMLAND, extendFields}, {Routes::CREATWEED, growWeed},
            {Routes::SEARCHING, dig},         {Routes::CREATRANCH, buildRanch},       {Routes::BUYANIMAL, buyAnimal}};
}

} // namespace tamblewick
