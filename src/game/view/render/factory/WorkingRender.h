#pragma once

#include "engine/ui/DataList.h"
#include "game/model/factory/FactoryQueue.h"

namespace tamblewick {

/// One slot of the factory queue: free, waiting, counting down, or ticked off.
class WorkingRender : public ItemRenderer<FactoryQueue::Entry> {
public:
    static constexpr double SIDE = 100;

private:
    WidgetPtr build() override;
};

} // namespace tamblewick
