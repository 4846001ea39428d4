#pragma once

#include "game/view/panel/Dialog.h"

namespace tamblewick {

/// Offers to end the farmer skill's cooldown for gems, for as long as it runs.
class BuySkillCdPanel : public Dialog {
public:
    BuySkillCdPanel();

private:
    WidgetPtr build() override;
    void showPrice(int secondsLeft);
    void buy();

    int price_ = 0;
    Ui<Button> buyButton_;
};

} // namespace tamblewick
