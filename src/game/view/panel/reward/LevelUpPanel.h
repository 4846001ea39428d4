#pragma once

#include "game/view/panel/reward/RewardDialog.h"

namespace tamblewick {

/// Celebrates the local player's new level, and shows what it unlocks.
class LevelUpPanel : public RewardDialog {
public:
    LevelUpPanel();

private:
    WidgetPtr build() override;
    WidgetPtr makeFoot();
    void dismiss() override;
};

} // namespace tamblewick
