/*
 * Sends the requests of the shop. Buying items, selling and extending the farm pass the callback
 * straight through, and only buying an animal reads its answer. There the callback runs first, and
 * then `houseAnimal` adds the animal to the player and gives it an entity in its ranch.
 */
#include "game/service/command/shop/ShopCommands.h"

#include "game/controller/GameController.h"
#include "game/model/entity/AnimalItem.h"
#include "game/view/FarmScene.h"
#include "game/view/entity/AnimalEntity.h"
#include "game/view/entity/RanchEntity.h"

namespace tamblewick {
namespace {

void houseAnimal(const Value& record) {
    FarmScene* farm = homeFarm();
    if (!farm || !record.isRecord())
        return;
    const auto animal = std::make_shared<AnimalItem>(record);
    // The animal joins the player's list before a ranch is looked for. One without a matching
    // ranch or without a spec is therefore owned but not shown.
    localPlayer().addAnimal(animal);
    for (const auto& ranch : farm->entitiesOf<RanchEntity>())
        if (ranch->item->data_id == animal->house_id && animal->animalSpec())
            return farm->addAnimalEntity(makeEntity<AnimalEntity>(animal, ranch));
}

} // namespace

BuyItemCommand::BuyItemCommand(const std::string& id, int count, int method, Callback callBack)
    : AbstractCommand(Command::BUYITEM, {{"item_id", id}, {"count", count}, {"method", method}}, std::move(callBack)) {}

SellItemCommand::SellItemCommand(const std::string& item_id, int count, Callback callBack)
    : AbstractCommand(Command::SELLITEM, {{"item_id", item_id}, {"count", count}}, std::move(callBack)) {}

BuyAnimalCommand::BuyAnimalCommand(const std::string& item_id, double house_id, int method, Callback callBack)
    : AbstractCommand(Command::BUYANIMAL, {{"item_id", item_id}, {"house_id", house_id}, {"method", method}},
                      [callBack = std::move(callBack)](const Value& answer) {
                          callBack();
                          houseAnimal(answer["animal"]);
                      }) {}

ExtendFarmCommand::ExtendFarmCommand(int method, Callback callBack)
    : AbstractCommand(Command::EXTENDFARM, {{"method", method}}, std::move(callBack)) {}

ExtendFarmLandCommand::ExtendFarmLandCommand(int method, Callback callBack)
    : AbstractCommand(Command::EXTENDFARMLAND, {{"method", method}}, std::move(callBack)) {}

} // namespace tamblewick
