#pragma once

#include "engine/ui/DataList.h"

namespace tamblewick {

/// A tab of the achievement page, given its name. Its frame glows while it is selected.
class AchieveTabListRender : public ItemRenderer<std::string> {
private:
    WidgetPtr build() override;
    void showSelected(bool selected) override;

    WidgetPtr frame_;
};

} // namespace tamblewick
