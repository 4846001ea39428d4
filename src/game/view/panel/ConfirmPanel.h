#pragma once

#include "game/view/panel/Dialog.h"

namespace tamblewick {

/// A question that only its buttons answer. Each runs its callback, which may be empty, and then closes the dialog.
class ConfirmPanel : public Dialog {
public:
    ConfirmPanel(std::string str, Callback onConfirm, Callback onCancel = {}, bool needCancel = true);

private:
    WidgetPtr build() override;
    WidgetPtr answer(std::string_view key, const Callback& callback, std::string_view skin);

    std::string message_;
    Callback onConfirm_;
    Callback onCancel_;
    bool needCancel_;
};

} // namespace tamblewick
