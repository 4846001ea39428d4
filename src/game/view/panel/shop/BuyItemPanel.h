#pragma once

#include "game/view/panel/shop/OfferPanel.h"

namespace tamblewick {

class NumericStepper;

/// The quick shop: any number of one kind of item.
class BuyItemPanel : public OfferPanel {
public:
    explicit BuyItemPanel(std::string_view item_id);

private:
    std::optional<Offer> offer() override;
    void buy(int method) override;

    const ItemSpec* item_;
    std::shared_ptr<NumericStepper> count_;
};

} // namespace tamblewick
