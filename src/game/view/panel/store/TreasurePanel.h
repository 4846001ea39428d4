#pragma once

#include "game/view/panel/Dialog.h"

namespace tamblewick {

/// The gem store: coin packs for gems, and gem packs for money. Its prices and locks are those of its opening, and
/// are looked at again after every deal.
class TreasurePanel : public Dialog {
public:
    TreasurePanel();

private:
    WidgetPtr build() override;
    WidgetPtr coinPack(std::string_view name, std::string_view picture);
    void buyCoins(std::string_view name);
};

} // namespace tamblewick
