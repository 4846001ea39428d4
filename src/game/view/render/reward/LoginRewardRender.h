#pragma once

#include "engine/ui/DataList.h"
#include "game/model/OwnedItem.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

/// What the login calendar shows for one day.
struct LoginReward {
    int index = 0; ///< the day, from 1
    OwnedItem awards;
    int coin = 0;
};

/// A day of the login calendar: taken, due (counting down or ready to be claimed), or still to come.
class LoginRewardRender : public ItemRenderer<LoginReward> {
private:
    WidgetPtr build() override;
    WidgetPtr dueMark();
    void claim();

    RequestGuard request_;
};

} // namespace tamblewick
