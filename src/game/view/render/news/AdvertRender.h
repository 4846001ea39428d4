#pragma once

#include "engine/ui/DataList.h"

namespace tamblewick {

/// All the version news in one row, a box for each entry. The data only starts the build.
class AdvertRender : public ItemRenderer<std::string> {
private:
    WidgetPtr build() override;
};

} // namespace tamblewick
