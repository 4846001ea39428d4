/*
 * Sends purchases to the server and credits what it answers. A coin purchase is answered with
 * changes, which are added as they are, while a verified store receipt is answered with the new
 * gem total, from which `creditPurchase` works out the difference. The receipt command also
 * reports its outcome on each path, success, refusal or no verdict, before anything else happens.
 */
#include "game/service/command/payment/PaymentCommands.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "game/view/panel/store/PaymentRewardsPanel.h"

namespace tamblewick {
namespace {

/// Bonus gems are inside the answer's total already, so they are neither credited nor shown a second time.
bool isInsideTheTotal(const OwnedItem& bonus) {
    return bonus.itemid == "gem";
}

void creditBonus(const OwnedItem& bonus) {
    // An empty `itemid` means that there is no bonus to credit.
    if (!bonus.itemid.empty() && !isInsideTheTotal(bonus))
        localPlayer().credit(bonus);
}

void creditPurchase(const Value& answer) {
    // The answer holds the new total, so the purchase is the difference: with 50 gems held and 170
    // answered, 120 were bought. It must be taken before `changeGem` alters the balance, and the
    // panel shows the same number. The negation is done in 64 bits because the lowest `int` has no
    // positive counterpart in 32.
    const int gemsBought = wrappingAdd(answer["gem"].toInt(), -std::int64_t{localPlayer().gem});
    localPlayer().changeGem(gemsBought);

    creditBonus(OwnedItem::fromRecord(answer["item"]));
    auto bonuses = itemsFromRecords(answer["items"]);
    std::erase_if(bonuses, isInsideTheTotal);
    for (const OwnedItem& bonus : bonuses)
        creditBonus(bonus);
    // The answer is tested here, not the filtered list, so bonuses made up of gems alone still
    // open the panel, with an empty list.
    if (answer["items"].isTruthy())
        openPanel<PaymentRewardsPanel>(gemsBought, bonuses);
}

/// A failed verification credits nothing. Without the server's verdict the purchase is kept for the next start, and
/// so has not failed.
Callback failure(bool answered, Callback onerror, std::function<void(bool)> onOutcome) {
    return [answered, onerror = std::move(onerror), onOutcome = std::move(onOutcome)] {
        onOutcome(answered);
        openPanel<WarnnigTipPanel>(getString(answered ? "warningPay01" : "payKept"));
        onerror();
    };
}

} // namespace

BuyCoinCommand::BuyCoinCommand(std::string_view id, Callback callBack)
    : AbstractCommand(Command::BUYCOINS, {{"item_id", id}}, [callBack = std::move(callBack)](const Value& answer) {
          localplayer().addCoin(answer["change"]["coin"].toInt());
          localplayer().changeGem(answer["change"]["gem"].toInt());
          callBack();
      }) {}

// Both failure steps get copies of `onerror` and `onOutcome`. Moving them would not do, since
// arguments are evaluated in no fixed order and one step could be left with an empty function.
VertifyGooglePayCommand::VertifyGooglePayCommand(Record param, Callback callBack, Callback onerror,
                                                 std::function<void(bool)> onOutcome)
    : AbstractCommand(
          Command::GOOGLEPAY, std::move(param),
          [callBack = std::move(callBack), onOutcome](const Value& answer) {
              onOutcome(true);
              if (answer["gem"].toInt() == 0)
                  return;
              callBack();
              creditPurchase(answer);
          },
          failure(true, onerror, onOutcome), failure(false, onerror, onOutcome)) {}

} // namespace tamblewick
