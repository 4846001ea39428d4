/*
 * Supplies the name editor for the purchase that ProfileChangePanel runs. The typed text stays in
 * the input until the command succeeds, and only then becomes the player's name.
 */
#include "game/view/panel/profile/TextInputPanel.h"

#include "game/controller/GameController.h"
#include "game/controller/UiController.h"
#include "game/gameconfig/Configrations.h"
#include "game/service/command/user/ProfileCommands.h"
#include "game/view/component/Inputs.h"

namespace tamblewick {

TextInputPanel::TextInputPanel() : ProfileChangePanel("shopTip02", Configrations::CHANGE_NAME_COST) {}

// currentText is set before the base class closes, so that a listener on `closed` finds the old
// name after a cancel and the new one after a success.
void TextInputPanel::close() {
    currentText = currentPlayer().name;
    ProfileChangePanel::close();
}

WidgetPtr TextInputPanel::buildEditor() {
    // The input is created here and not in the constructor, so isChanged, setFrozen and send need
    // a built dialog.
    input_ = textInput({.maxLength = Configrations::LONGEST_NAME}).minWidth(400);
    input_->setText(currentPlayer().name);
    return input_;
}

bool TextInputPanel::isChanged() const {
    return input_->text() != currentPlayer().name;
}

void TextInputPanel::setFrozen(bool frozen) {
    input_->setFrozen(frozen);
}

void TextInputPanel::send(Callback done, Callback onFailure) {
    const std::string name = input_->text();
    ChangeNameCommand{name,
                      [name, done = std::move(done)] {
                          localPlayer().name = name;
                          UiController::instance().configNameText();
                          done();
                      },
                      std::move(onFailure)};
}

} // namespace tamblewick
