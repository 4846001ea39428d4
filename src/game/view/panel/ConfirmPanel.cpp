/*
 * Builds a question with one or two answer buttons, each of which runs its callback before it
 * closes the dialog.
 */
#include "game/view/panel/ConfirmPanel.h"

namespace tamblewick {

ConfirmPanel::ConfirmPanel(std::string str, Callback onConfirm, Callback onCancel, bool needCancel)
    : Dialog({.backdrop = Backdrops::DARK, .hasCloseButton = false}), message_(std::move(str)),
      onConfirm_(std::move(onConfirm)), onCancel_(std::move(onCancel)), needCancel_(needCancel) {}

WidgetPtr ConfirmPanel::build() {
    const auto message = label(message_, TextSize::TITLE, Colours::RED).wrapped().width(designView().width / 2);
    // Pins the lower edge of the message at 49% of the view's height, so a longer text grows
    // upwards and the buttons below it stay in place.
    pinBox(message, 1, 0.49);
    const auto answers = row({when(needCancel_, answer("cancel", onCancel_, Skins::GREY_BUTTON)),
                              answer("confirm", onConfirm_, Skins::GREEN_BUTTON)});
    return column({message, answers.gap(56)}).gap(32).padding({8, 16, 8, 0});
}

WidgetPtr ConfirmPanel::answer(std::string_view key, const Callback& callback, std::string_view skin) {
    const auto act = [this, callback] {
        if (callback)
            callback();
        close();
    };
    return button(label(getString(key), TextSize::LARGE, Colours::BLACK), act, skin).minWidth(170).minHeight(62);
}

} // namespace tamblewick
