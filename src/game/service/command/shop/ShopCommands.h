#pragma once

#include "game/service/command/AbstractCommand.h"

// A method is `METHOD_COIN` or `METHOD_MONEY`. The answers name no price: the callback takes or credits it.
namespace tamblewick {

struct BuyItemCommand : AbstractCommand {
    BuyItemCommand(const std::string& id, int count, int method, Callback callBack);
};

struct SellItemCommand : AbstractCommand {
    SellItemCommand(const std::string& item_id, int count, Callback callBack);
};

/// After the callback, the animal of the answer moves into its ranch.
struct BuyAnimalCommand : AbstractCommand {
    BuyAnimalCommand(const std::string& item_id, double house_id, int method, Callback callBack);
};

struct ExtendFarmCommand : AbstractCommand {
    ExtendFarmCommand(int method, Callback callBack);
};

struct ExtendFarmLandCommand : AbstractCommand {
    ExtendFarmLandCommand(int method, Callback callBack);
};

} // namespace tamblewick
