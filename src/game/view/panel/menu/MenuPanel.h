#pragma once

#include "engine/ui/DataList.h"
#include "game/view/panel/Dialog.h"

namespace tamblewick {

/// The main menu: pages side by side, which a drag or the tabs below them turn. The title names the page.
class MenuPanel : public Dialog {
public:
    MenuPanel();

    /// The room that a page has, in design pixels.
    static Size pageSize();

private:
    WidgetPtr build() override;
    void selectTab(int index);

    Ui<DataList<std::string>> pager_;
    Ui<DataList<std::string>> tabs_;
};

} // namespace tamblewick
