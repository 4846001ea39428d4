#pragma once

#include "engine/ui/DataList.h"

namespace tamblewick {

/// A tab of the menu, given the name of its page.
class MenuListRender : public ItemRenderer<std::string> {
private:
    WidgetPtr build() override;
    void showSelected(bool selected) override;
};

} // namespace tamblewick
