/*
 * Builds bars sized by the view and writes a player's values into them. `HudBar` settles size,
 * colours, direction and icon; each bar's constructor then calls its own `refresh` for the first
 * values. Nothing here watches the player, so `refresh` has to be called again after a change.
 */
#include "game/view/component/HudBars.h"

#include "engine/display/NineSliceImage.h"
#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/view/component/Basics.h"
#include "game/view/component/DesignView.h"
#include "game/view/panel/store/TreasurePanel.h"

namespace tamblewick {
namespace {

constexpr Size LONG_BAR{0.2, 0.05};
constexpr Size SHORT_BAR{0.12, 0.05};
constexpr double BORDER = 2;

} // namespace

HudBar::HudBar(Size shareOfView, Colour colour, const char* direction, std::string_view icon)
    : GreenProgressBar(shareOfView.width * viewSize().width, shareOfView.height * viewSize().height, BORDER,
                       Colours::BLACK, colour) {
    // The direction goes first, since `showIcon` picks the icon's end by it.
    setFillDirection(direction);
    showIcon(textureNamed(icon));
}

ExpProgressBar::ExpProgressBar() : HudBar(LONG_BAR, Colours::EXP, LEFT_TO_RIGHT, "expIcon") {
    refresh();
}

void ExpProgressBar::refresh() {
    const int level = localPlayer().level();
    const double reached = Configrations::gradeToExp(level);
    setComment(std::to_string(level));
    // The share of the current level alone: if the level starts at 100 and the next at 300, an exp
    // of 150 gives 50 / 200 = 0.25.
    setProgress((localPlayer().exp - reached) / (Configrations::gradeToExp(level + 1) - reached));
}

CoinProgressBar::CoinProgressBar() : HudBar(LONG_BAR, Colours::COIN, RIGHT_TO_LEFT, "coinIcon") {
    refresh();
}

void CoinProgressBar::refresh() {
    // Only the text is set; the fill keeps its initial progress of 0.
    setComment(std::to_string(currentPlayer().coin));
}

LoveProgressBar::LoveProgressBar() : HudBar(SHORT_BAR, Colours::LOVE, LEFT_TO_RIGHT, "loveIcon") {
    refresh();
}

void LoveProgressBar::refresh() {
    const double love = localPlayer().love;
    const double need = Configrations::gradeToLove(localPlayer().skillLevel());
    // The text is capped here, because `setProgress` clamps only the fill.
    setComment(numberText(std::min(love, need)));
    setProgress(love / need);
}

GemProgressBar::GemProgressBar() : HudBar(SHORT_BAR, Colours::GEM, RIGHT_TO_LEFT, "gemIcon") {
    const double viewHeight = viewSize().height;
    const double side = 0.06 * viewHeight;
    const auto plus = add<NineSliceImage>(textureNamed("addIcon"));
    plus->setSize({side, side});
    // The bar is 0.05 of the view high and the plus 0.06, so raising it by 0.005 centres it
    // vertically.
    plus->setPosition(-side / 2, -0.005 * viewHeight);
    listen(plus->touched, [](const TouchEvent& event) {
        // Stops every phase of the touch, while only its start opens the panel.
        event.stopPropagation();
        if (event.first(TouchPhase::Began))
            openPanel<TreasurePanel>();
    });
    refresh();
}

void GemProgressBar::refresh() {
    setComment(std::to_string(localPlayer().gem));
}

} // namespace tamblewick
