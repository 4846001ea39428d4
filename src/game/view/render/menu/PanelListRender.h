#pragma once

#include "engine/ui/DataList.h"

namespace tamblewick {

/// Hosts the menu page of a name, built anew each time the name is given. An unknown name gives the profile.
class PanelListRender : public ItemRenderer<std::string> {
private:
    WidgetPtr build() override;
};

} // namespace tamblewick
