#pragma once

#include "engine/core/Value.h"
#include "engine/ui/DataList.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

struct TaskData;

/// The order of the farm on view, which its owner can post and a visitor can fill. The data only starts the build.
class OrderListRender : public ItemRenderer<Record> {
private:
    WidgetPtr build() override;
    WidgetPtr vacancy();
    WidgetPtr details(const TaskData& order);
    void openForm();
    void trade();

    RequestGuard request_;
};

} // namespace tamblewick
