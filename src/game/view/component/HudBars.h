#pragma once

#include "game/view/component/GreenProgressBar.h"

// The four bars at the top of the home farm. `refresh` redraws each from the player.
namespace tamblewick {

/// What the four have in common. The size is in fractions of the view.
class HudBar : public GreenProgressBar {
protected:
    HudBar(Size shareOfView, Colour colour, const char* direction, std::string_view icon);
};

/// The level, and the way from it to the next.
class ExpProgressBar : public HudBar {
public:
    ExpProgressBar();
    void refresh();
};

class CoinProgressBar : public HudBar {
public:
    CoinProgressBar();
    void refresh();
};

/// The love, up to what the next level of the farmer skill costs.
class LoveProgressBar : public HudBar {
public:
    LoveProgressBar();
    void refresh();
};

/// The gems, with a "+" that opens the gem store.
class GemProgressBar : public HudBar {
public:
    GemProgressBar();
    void refresh();
};

} // namespace tamblewick
