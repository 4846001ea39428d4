/*
 * Supplies the figure editor for the purchase that ProfileChangePanel runs: the base class asks
 * isChanged, freezes the chooser and calls send. The choice lives in the chooser alone until the
 * command succeeds.
 */
#include "game/view/panel/profile/CharacterChoosePanel.h"

#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/service/command/user/ProfileCommands.h"
#include "game/view/component/FigureChooser.h"

namespace tamblewick {

CharacterChoosePanel::CharacterChoosePanel()
    : ProfileChangePanel("shopTip04", Configrations::CHANGE_SEX_COST),
      figures_(make<FigureChooser>(currentPlayer().sex)) {}

int CharacterChoosePanel::selectType() const {
    return figures_->sex();
}

// The chooser goes back to the player's figure before the base class closes, so a listener that
// then calls selectType reads the old figure after a cancel and the new one after a success.
void CharacterChoosePanel::close() {
    figures_->choose(currentPlayer().sex);
    ProfileChangePanel::close();
}

WidgetPtr CharacterChoosePanel::buildEditor() {
    return figures_;
}

bool CharacterChoosePanel::isChanged() const {
    return selectType() != currentPlayer().sex;
}

void CharacterChoosePanel::setFrozen(bool frozen) {
    figures_->setTouchable(!frozen);
}

void CharacterChoosePanel::send(Callback done, Callback onFailure) {
    const int sex = selectType();
    ChangeSexCommand{sex,
                     [sex, done = std::move(done)] {
                         localPlayer().sex = sex;
                         done();
                     },
                     std::move(onFailure)};
}

} // namespace tamblewick
