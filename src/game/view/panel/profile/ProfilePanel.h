#pragma once

#include "engine/ui/Panel.h"
#include "game/view/component/Basics.h"

namespace tamblewick {

/// The menu's first page: who the player is, and the four currencies as they stood when the page was built.
class ProfilePanel : public Panel {
private:
    void initialise() override;
    template <class Change>
    Ui<Button> changeButton();
    void showNameAndPortrait();

    Ui<Label> name_;
    Ui<Picture> portrait_;
};

} // namespace tamblewick
