#pragma once

#include "game/view/panel/Dialog.h"

namespace tamblewick {

/// What the dialogs that hand the player something share: rays on a dark backdrop, and the buttons at their foot.
class RewardDialog : public Dialog {
protected:
    explicit RewardDialog(DialogStyle style);

    /// Does what the close button does.
    Ui<Button> confirmButton();
    /// `onShared` runs after a completed share, even if the dialog is gone by then.
    static Ui<Button> shareButton(Callback onShared);
};

} // namespace tamblewick
