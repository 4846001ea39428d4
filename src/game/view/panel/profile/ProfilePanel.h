#pragma once

#include "engine/ui/Panel.h"
#include "game/view/component/Basics.h"

namespace tamblewick {

/// The menu's first page: who the player is, and the four currencies as they stood when the page was built.
class ProfilePanel : public Panel {
private:
    void initialise() override;
    /// Opens a dialog over the page, and runs a step with it when it is complete.
    template <class Change, class Step>
    Ui<Button> changeButton(Step onComplete);
    void showName(const std::string& name);
    void showPortrait(int currentSex);

    Ui<Label> name_;
    Ui<Picture> portrait_;
};

} // namespace tamblewick
