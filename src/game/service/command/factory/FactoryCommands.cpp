/*
 * Sends the factory requests and writes their answers into the local player. Adding and unlocking
 * a formula share one success step, which replaces the factory state and then calls back.
 * Harvesting replaces it too, then credits exp and goods before its callback. Extending the queue
 * reads nothing from the answer, so recording the new slot is left to the callback.
 */
#include "game/service/command/factory/FactoryCommands.h"

#include "game/controller/GameController.h"
#include "game/model/gameSpec/ItemSpec.h"

namespace tamblewick {
namespace {

AnswerHandler takingFactoryRecord(Callback callBack) {
    return [callBack = std::move(callBack)](const Value& answer) {
        localPlayer().setUserFactory(answer["formula"]);
        callBack();
    };
}

} // namespace

AddFormulaCommand::AddFormulaCommand(const std::string& id, Callback callBack)
    : AbstractCommand(Command::ADD_FORMULA, {{"id", id}}, takingFactoryRecord(std::move(callBack))) {}

HarvestFacCommand::HarvestFacCommand(std::function<void(const std::vector<OwnedItem>&, int)> callBack)
    : AbstractCommand(Command::HARVEST_FORMULA, {}, [callBack = std::move(callBack)](const Value& answer) {
          localplayer().setUserFactory(answer["formula"]);
          const int exp = answer["exp"].toInt();
          if (exp != 0)
              localplayer().addExp(exp);
          const auto addItems = itemsFromRecords(answer["addItems"]);
          for (const OwnedItem& item : addItems)
              localplayer().addItem(item);
          // The callback gets the same list and exp that were just credited. It may show them, but
          // adding them again would count them twice.
          callBack(addItems, exp);
      }) {}

UnlockFormulaCommand::UnlockFormulaCommand(const ItemSpec& formula, int method, Callback callBack)
    : AbstractCommand(Command::UNLOCK_FORMULA, {{"id", formula.item_id}, {"method", method}},
                      takingFactoryRecord(std::move(callBack))) {}

ExtendFacTileCommand::ExtendFacTileCommand(int method, Callback callBack)
    : AbstractCommand(Command::EXPAND_FACTORY_TILE, {{"method", method}}, std::move(callBack)) {}

} // namespace tamblewick
