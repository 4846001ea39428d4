/*
 * Applies a batch of farm actions to the player's own account. A batch has one method number, for
 * which applyBatch picks a handler and calls it for each action in order. The handlers find their
 * entry by id, check the rules with refuseUnless and change the account, and a refusal ends the
 * whole batch. Two values carry the state: an empty itemId is a ploughed field with nothing on it,
 * and a feedTime of 0 is a hungry animal. Other routes use isDecoration and placedObject as well.
 */
#include "game/model/entity/CropItem.h"
#include "gateway/routes/RouteTable.h"

#include <cmath>

// The batches of what the client has already done on its own copy of the farm. Footprints are kept inside the fence
// but not apart: a weed that is on its way may land on a field that has just been ploughed, and the client shows both.
namespace tamblewick {
namespace {

template <class Placed>
void position(Placed& placed, const Account& player, const RequestFields& action, int width, int depth) {
    // The limit leaves room for the whole footprint: on a side of 14 an object 2 wide may have x
    // from 0 to 12.
    placed.x = action.whole("positionx", 0, player.side() - width);
    placed.y = action.whole("positiony", 0, player.side() - depth);
}

// Counts one harvest, however many pieces it yields.
void countHarvest(Account& player, const ItemSpec& spec, std::string_view kind) {
    player.gain({"exp", spec.exp});
    addCount(player.harvests, {Configrations::getAchieveId(spec.item_id, kind), 1});
}

Account::Field& plantedField(GatewayRequest& request, const RequestFields& action) {
    auto& field = entryOf(request.player.fields, action.entryId());
    refuseUnless(!field.itemId.empty(), "nothing grows there");
    return field;
}

void plough(GatewayRequest& request, const RequestFields& action) {
    auto& player = request.player;
    Account::Field field{action.entryId()};
    // Fields that were laid out with the farm count too, as do trees.
    refuseUnless(std::ssize(player.fields) < player.fieldAllowance(), "the farm may have no more fields");
    // The client chooses the id, and later actions find the field by it alone.
    refuseUnless(!findBy(player.fields, &Account::Field::id, field.id), "that id is taken");
    position(field, player, action, CropItem::SIDE, CropItem::SIDE);
    player.fields.push_back(field);
}

void plant(GatewayRequest& request, const RequestFields& action) {
    auto& field = entryOf(request.player.fields, action.entryId());
    refuseUnless(field.itemId.empty(), "something grows there");
    // Looking the id up as a CropSpec comes first, so the field takes its id from a crop of the
    // game data and not from the request's text.
    field.itemId = request.spec<CropSpec>(action.text("item_id")).item_id;
    request.player.spend({field.itemId, 1});

    // The client's own time counts, however late it arrives, as long as it lies within the client's session.
    const double time = action["plant_time"].toNumber();
    // A NaN would pass through the min and max below and be stored, and no comparison with it
    // would ever hold.
    refuseUnless(std::isfinite(time), "the planting has no time");
    const double earliest = request.player.lastLogin - GatewayRequest::LATENESS;
    // Clamps the time. With an earliest of 4000 and a latest of 5010, 3000 becomes 4000, 4500.7
    // becomes 4500 and 6000 becomes 5010.
    field.plantTime = std::min(std::max(std::floor(time), earliest), request.now + GatewayRequest::CLOCK_LEAD);
}

/// A ripe crop may be sped too: the client takes a few frames to notice that it has ripened.
void speed(GatewayRequest& request, const RequestFields& action) {
    // Speeding shifts the planting back by SPEED_TIME minutes; the growing time stays that of the
    // crop. The help of a friend works in the same way.
    plantedField(request, action).plantTime -= Configrations::SPEED_TIME * 60;
    request.player.spend({Configrations::SPEED_ITEMID, 1});
}

void harvest(GatewayRequest& request, const RequestFields& action) {
    auto& field = plantedField(request, action);
    const auto& crop = request.spec<CropSpec>(field.itemId);
    refuseUnless(request.hasWaited(field.plantTime, crop.totleGrowTime), "that is not ripe");
    countHarvest(request.player, crop, "harvestCrop");
    request.player.gain({crop.harvestId(), crop.harvestCount()});
    // A tree stays and begins its next cycle, while a crop leaves an empty field that can be sown
    // again.
    if (crop.isTree())
        field.plantTime = request.now;
    else
        field.itemId.clear();
}

void move(GatewayRequest& request, const RequestFields& action) {
    auto& player = request.player;
    const auto type = action.text("type");
    if (type == "Crop")
        return position(entryOf(player.fields, action.entryId()), player, action, CropItem::SIDE, CropItem::SIDE);

    refuseUnless(type == "Entity" || type == "Ranch", "that cannot be moved");
    // Ranches and decorations are kept in separate lists, so the type must tell where to look for
    // the id.
    auto& object = entryOf(type == "Ranch" ? player.ranches : player.decorations, action.entryId());
    const auto& spec = request.spec(object.itemId);
    refuseUnless(spec.type != "wild", "that cannot be moved");
    position(object, player, action, spec.bound_x, spec.bound_y);
}

// Removes a field with whatever grows on it, or a decoration, and gives nothing back. Ranches
// cannot be removed, as they are not among the decorations.
void scoop(GatewayRequest& request, const RequestFields& action) {
    auto& player = request.player;
    const auto type = action.text("type");
    if (type == "Crop")
        return eraseEntry(player.fields, entryOf(player.fields, action.entryId()));

    const auto& object = entryOf(player.decorations, action.entryId());
    // A house can be moved but not removed.
    refuseUnless(type == "Entity" && request.spec(object.itemId).type != "house", "that cannot be removed");
    eraseEntry(player.decorations, object);
}

/// The client charges nothing for this, so it is kept to the decorations, which have no price and yield nothing.
void build(GatewayRequest& request, const RequestFields& action) {
    const auto& spec = request.spec(action.text("item_id"));
    refuseUnless(isDecoration(spec), "that cannot be built");
    request.player.decorations.push_back(placedObject(request.player, action, spec));
}

void collect(GatewayRequest& request, const RequestFields& action) {
    auto& animal = entryOf(request.player.animals, action.entryId());
    const auto& spec = request.spec<AnimalItemSpec>(animal.itemId);
    // The first test is needed because 0 means hungry: taken as a time, it would lie so far back
    // that the wait would seem long over.
    refuseUnless(animal.feedTime > 0 && request.hasWaited(animal.feedTime, spec.life * 60), "that is not ready");
    // Makes the animal hungry, the state that feed requires, so it yields nothing more until it is
    // fed.
    animal.feedTime = 0;
    countHarvest(request.player, spec, "harvestAnimal");
    request.player.gain({spec.produce, spec.pCount});
}

void feed(GatewayRequest& request, const RequestFields& action) {
    auto& animal = entryOf(request.player.animals, action.entryId());
    refuseUnless(animal.feedTime == 0, "that animal is not hungry");
    // Takes the gateway's time, unlike plant, which accepts the client's within limits.
    animal.feedTime = request.now;
    request.player.spend({request.spec<AnimalItemSpec>(animal.itemId).feedId, 1});
}

Record applyBatch(GatewayRequest& request) {
    // Built once, at the first batch. A new action needs an entry here and a number within the
    // range that is checked below.
    static const std::map<int, void (*)(GatewayRequest&, const RequestFields&)> actions{
        {Configrations::ADD_FIELD, plough}, {Configrations::PLANT, plant},
        {Configrations::SPEED, speed},      {Configrations::HARVEST, harvest},
        {Configrations::MOVE, move},        {Configrations::SELL, scoop},
        {Configrations::BUILD, build},      {Configrations::HARVESTANIMAL, collect},
        {Configrations::FEEDANIMAL, feed},
    };
    refuseUnless(request.text("target_gameuid") == request.player.gameuid, "that is another player's farm");
    const auto apply = actions.at(request.whole("method", Configrations::ADD_FIELD, Configrations::FEEDANIMAL));
    // Every action sees what those before it did: a second plough with the same id in one batch is
    // refused.
    for (const auto& action : request.list("list"))
        apply(request, RequestFields(action));
    return {};
}

} // namespace

// Also limits what digging can turn up, so a change here affects both building and digging.
bool isDecoration(const ItemSpec& spec) {
    return spec.group_id == "Entity" && spec.type != "wild" && spec.type != "house";
}

Account::Object placedObject(const Account& player, const RequestFields& fields, const ItemSpec& spec) {
    Account::Object object{fields.entryId(), spec.item_id};
    // Whoever stores the object must do so after this call, or its own id would count as taken.
    refuseUnless(!player.hasObject(object.id), "that id is taken");
    position(object, player, fields, spec.bound_x, spec.bound_y);
    return object;
}

RouteTable farmActionRoutes() {
    return {{Routes::UPDATEFAME, applyBatch}};
}

} // namespace tamblewick
