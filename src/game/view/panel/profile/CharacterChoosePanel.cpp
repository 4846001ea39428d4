#include "game/view/panel/profile/CharacterChoosePanel.h"

#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/service/command/user/ProfileCommands.h"
#include "game/view/component/FigureChooser.h"

namespace tamblewick {

CharacterChoosePanel::CharacterChoosePanel() : ProfileChangePanel("shopTip04", Configrations::CHANGE_SEX_COST) {}

WidgetPtr CharacterChoosePanel::buildEditor() {
    return make<FigureChooser>(currentPlayer().sex).as(figures_);
}

bool CharacterChoosePanel::isChanged() const {
    return (figures_->sex() == Configrations::CHARACTER_BOY) != (currentPlayer().sex == Configrations::CHARACTER_BOY);
}

void CharacterChoosePanel::send(Callback done) {
    figures_->setTouchable(false);
    const int selectType = figures_->sex();
    ChangeSexCommand{selectType, [selectType, done = std::move(done)] {
                         localPlayer().sex = selectType;
                         done();
                     }};
}

} // namespace tamblewick
