#pragma once

#include "engine/ui/DataList.h"
#include "game/model/task/MissionData.h"

namespace tamblewick {

/// A mission's tile on the board, which stands out while the mission can be handed in.
class MissionRender : public ItemRenderer<MissionData> {
private:
    WidgetPtr build() override;
    void showReady(bool isReady);

    WidgetPtr tick_;
};

} // namespace tamblewick
