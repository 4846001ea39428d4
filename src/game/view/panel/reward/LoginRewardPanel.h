#pragma once

#include "game/view/panel/reward/RewardDialog.h"

namespace tamblewick {

/// The login calendar: the eight days of a streak, of which one can be claimed a day. After a claim it is replaced.
class LoginRewardPanel : public RewardDialog {
public:
    LoginRewardPanel();

private:
    WidgetPtr build() override;
    WidgetPtr makeFoot();

    Ui<> foot_;
};

} // namespace tamblewick
