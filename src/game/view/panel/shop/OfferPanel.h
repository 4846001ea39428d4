#pragma once

#include "game/model/shop/Prices.h"
#include "game/view/panel/Dialog.h"

namespace tamblewick {

/// A dialog that offers one thing for coins or gems, and sends a player who is short of them to the gem store.
class OfferPanel : public Dialog {
protected:
    static constexpr double PICTURE_SIDE = 180;
    /// The shares of the view that the boxes of the offers take.
    static constexpr Size LARGE_BOX{0.8, 0.8}, WIDE_BOX{0.8, 0}, SNUG_BOX{0, 0};

    /// What becomes of the dialog when the gem store opens.
    enum class WhenShort { Close, Stay };

    struct Offer {
        WidgetPtr picture;
        /// Stands beside the picture.
        WidgetPtr details;
        Price price;
        /// Below this level it is sold for gems only.
        int coinLevel = 0;
    };

    OfferPanel(std::string title, Size box, WhenShort whenShort);

    /// Asked at the first showing, and again when an earlier deal is settled meanwhile. With nothing to offer, the
    /// dialog closes.
    virtual std::optional<Offer> offer() = 0;
    /// The player chose a price and can pay it.
    virtual void buy(int method) = 0;
    /// Whether buying sends a deal, and so waits for any other that is out.
    virtual bool isDeal() const { return true; }

    /// The dialog's part of a success step: it takes the present price and closes. It may outlive the dialog. No
    /// offer can be taken until it has run.
    Callback payAndClose(int method);
    /// Changes the amounts; the currencies stay those of the offer.
    void setPrice(const Price& price);

private:
    WidgetPtr build() final;
    WidgetPtr makePriceButtons(int coinLevel);
    std::int64_t amountIn(int method) const;
    void choose(int method);

    WhenShort whenShort_;
    Price price_;
    Ui<Button> coinButton_;
    Ui<Button> gemButton_;
};

} // namespace tamblewick
