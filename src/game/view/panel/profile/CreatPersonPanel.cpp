/*
 * Collects a name and a figure and sends both in one command. The form is frozen while the request
 * is out, and RequestGuard tells whether one still is. On success the answers are written to the
 * local player, the dialog closes and the tutorial begins, in that order.
 */
#include "game/view/panel/profile/CreatPersonPanel.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/TutorialController.h"
#include "game/controller/UiController.h"
#include "game/gameconfig/Configrations.h"
#include "game/service/command/user/ProfileCommands.h"
#include "game/view/component/FigureChooser.h"
#include "game/view/component/Inputs.h"
#include "game/view/panel/WarnnigTipPanel.h"

namespace tamblewick {

CreatPersonPanel::CreatPersonPanel()
    : Dialog({.hasCloseButton = false}), name_(textInput({.maxLength = Configrations::LONGEST_NAME})),
      figures_(make<FigureChooser>(Configrations::CHARACTER_BOY)) {}

int CreatPersonPanel::selectType() const {
    return figures_->sex();
}

WidgetPtr CreatPersonPanel::build() {
    return column({
                      speechRow("femaleIcon", getString("tutorialTip02")),
                      row({label(getString("farmname") + " : "), name_}),
                      framed(Skins::WELL, column({label(getString("tutorialTip01")), figures_})).fill(),
                      mainButton(getString("confirm"), [this] { confirm(); }),
                  })
        .gap(18);
}

// An empty name opens a warning and leaves the form open and unfrozen, with nothing sent.
void CreatPersonPanel::confirm() {
    if (request_.isBusy())
        return;
    const std::string name = name_->text();
    if (name.empty()) {
        openPanel<WarnnigTipPanel>(getString("warnintTip03"));
        return;
    }
    // Freezing comes before the command, so the form keeps showing the name and figure that were
    // sent.
    setFrozen(true);
    const int sex = selectType();
    // Once the game has offered to quit, a failure frees the form, and no restart closes it.
    CreatPerson{name, sex, request_.until([name, sex, leave = guard([this] { close(); })] {
                    // The name and figure are stored before configNameText runs, and they are the
                    // captured copies, not a second reading of the form.
                    localPlayer().sex = sex;
                    localPlayer().name = name;
                    UiController::instance().configNameText();
                    leave();
                    TutorialController::instance().beginTutorial();
                }),
                guard([this] { setFrozen(request_.isBusy()); })};
}

// The failure step passes isBusy here, so the form is freed only if no request is out any more.
void CreatPersonPanel::setFrozen(bool frozen) {
    name_->setFrozen(frozen);
    figures_->setTouchable(!frozen);
}

} // namespace tamblewick
