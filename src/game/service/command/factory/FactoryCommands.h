#pragma once

#include "game/model/OwnedItem.h"
#include "game/service/command/AbstractCommand.h"

// An answer's factory record has replaced the player's factory state by the time the callback runs.
namespace tamblewick {

struct ItemSpec;

struct AddFormulaCommand : AbstractCommand {
    AddFormulaCommand(const std::string& id, Callback callBack);
};

/// Credits the finished goods and their exp.
struct HarvestFacCommand : AbstractCommand {
    explicit HarvestFacCommand(std::function<void(const std::vector<OwnedItem>& addItems, int exp)> callBack);
};

struct UnlockFormulaCommand : AbstractCommand {
    UnlockFormulaCommand(const ItemSpec& formula, int method, Callback callBack);
};

/// Buys one more slot for the queue.
struct ExtendFacTileCommand : AbstractCommand {
    ExtendFacTileCommand(int method, Callback callBack);
};

} // namespace tamblewick
