#pragma once

#include "game/model/OwnedItem.h"
#include "game/view/panel/reward/RewardDialog.h"

namespace tamblewick {

/// Shows the gems of a verified purchase and the bonus that came with them, all credited already.
class PaymentRewardsPanel : public RewardDialog {
public:
    PaymentRewardsPanel(int gem, std::vector<OwnedItem> data);

private:
    WidgetPtr build() override;
    void dismiss() override;

    int gems_;
    std::vector<OwnedItem> bonuses_;
};

} // namespace tamblewick
