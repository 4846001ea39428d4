/*
 * Runs the purchase that the profile editors share. A subclass provides the editor and the
 * command; this class shows the price, checks the gems and takes them once the command has
 * succeeded.
 */
#include "game/view/panel/profile/ProfileChangePanel.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/service/DealGuard.h"
#include "game/view/panel/store/TreasurePanel.h"

namespace tamblewick {

ProfileChangePanel::ProfileChangePanel(std::string_view titleKey, int gems)
    : Dialog({.title = getString(titleKey), .closesOnBackdrop = true, .hasCloseButton = false}), gems_(gems) {}

WidgetPtr ProfileChangePanel::build() {
    const auto answers = row({button(
                                  getString("cancel"), [this] { close(); }, Skins::GREY_BUTTON)
                                  .minWidth(170),
                              button(getString("confirm"), [this] { confirm(); }).minWidth(170)});
    return column({iconCount("gemIcon", gems_, 48), buildEditor(), answers.gap(40)}).gap(20).padding(12, 0);
}

void ProfileChangePanel::confirm() {
    if (DealGuard::instance().isBusy())
        return;
    // This comes before the gem check, so a player without enough gems can still confirm an
    // unchanged profile.
    if (!isChanged())
        return close();
    if (currentPlayer().gem < gems_) {
        openPanel<TreasurePanel>();
        return;
    }
    setFrozen(true);
    // Once the game has offered to quit, a refusal frees the deal, and no restart closes the dialog.
    send(DealGuard::instance().until([gems = gems_, dialog = sharedAs<Dialog>()] {
        // The step holds the dialog itself and a copy of the price, so it can charge and close
        // even after a cancel.
        localPlayer().changeGem(-gems);
        dialog->close();
    }),
         guard([this] { setFrozen(DealGuard::instance().isBusy()); }));
}

} // namespace tamblewick
