#pragma once

#include "game/view/panel/Dialog.h"

namespace tamblewick {

class NumericStepper;
struct ItemSpec;

/// Sells part or all of one inventory entry for coins.
class SellItemPanel : public Dialog {
public:
    explicit SellItemPanel(std::string_view item_id);

private:
    WidgetPtr build() override;
    void showValue();
    void sell();

    const ItemSpec* item_;
    std::shared_ptr<NumericStepper> count_;
    Ui<Label> value_;
};

} // namespace tamblewick
