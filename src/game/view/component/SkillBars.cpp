/*
 * Measures a player's love and coins against totals fixed at construction; `refresh` must be
 * called again when the player's values change.
 */
#include "game/view/component/SkillBars.h"

#include "game/controller/GameController.h"
#include "game/view/component/Basics.h"

namespace tamblewick {

SkillLoveBar::SkillLoveBar(double width, double height, int total)
    : GreenProgressBar(width, height, 3, Colours::INK, Colours::BLUSH, Colours::WHITE), total_love_(total) {
    showIcon(textureNamed("loveIcon"));
    refresh();
}

void SkillLoveBar::refresh() {
    // 120 of 100 reads "100/100".
    showCount(std::min(currentPlayer().love, total_love_), total_love_);
}

SkillCoinBar::SkillCoinBar(double width, double height, int total)
    : GreenProgressBar(width, height, 3, Colours::INK, Colours::COIN, Colours::WHITE), total_coin_(total) {
    showIcon(textureNamed("coinIcon"));
    refresh();
}

void SkillCoinBar::refresh() {
    // Not capped: 500 of 200 reads "500/200", and only the fill stops at full.
    showCount(currentPlayer().coin, total_coin_);
}

} // namespace tamblewick
