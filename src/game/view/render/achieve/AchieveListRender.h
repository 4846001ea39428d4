#pragma once

#include "engine/ui/DataList.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

struct AchieveItemSpec;

/// An achievement's row: the levels claimed, the way to the next one, and the button that claims it. The item whose
/// harvests the achievement counts must be known.
class AchieveListRender : public ItemRenderer<const AchieveItemSpec*> {
private:
    WidgetPtr build() override;
    void claim();

    RequestGuard request_;
};

} // namespace tamblewick
