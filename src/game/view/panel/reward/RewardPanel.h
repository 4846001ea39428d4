#pragma once

#include "game/view/panel/reward/RewardDialog.h"

namespace tamblewick {

/// Shows one reward, an item or a currency, that its opener has already credited.
class RewardPanel : public RewardDialog {
public:
    RewardPanel(std::string item_id, int c);

private:
    WidgetPtr build() override;
    void dismiss() override;

    std::string itemId_;
    int count_;
};

} // namespace tamblewick
