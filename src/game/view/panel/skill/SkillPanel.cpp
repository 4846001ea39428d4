/*
 * Draws the farmer skill's two effects along with the love and coins that its next level asks for,
 * and sends the upgrade. The whole page is built anew from the local player, at first and after
 * deals, so it stores nothing between draws. The button stays locked until both needs are met, and
 * the charge is made in the command's callback.
 */
#include "game/view/panel/skill/SkillPanel.h"

#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/service/DealGuard.h"
#include "game/service/command/user/ProgressCommands.h"
#include "game/view/component/Basics.h"
#include "game/view/component/SkillBars.h"

namespace tamblewick {

namespace {

constexpr Size BAR{400, 40};

WidgetPtr requirementRow(std::shared_ptr<GreenProgressBar> bar, bool isMet) {
    bar->setCommentSize(TextSize::BUTTON);
    // The stack keeps its 44 by 44 place even without the icon, so both rows have the same width
    // whether met or not.
    return row({picture(std::move(bar)), stack({when(isMet, icon("okIcon", 44))}).size(44, 44)});
}

WidgetPtr effectBox(std::string_view texture, int amount, std::string description) {
    const auto figure = row({picture(texture).maxWidth(170).height(110), label(timesText(amount), TextSize::TOAST)});
    return framed(Skins::TILE, column({figure.gap(14), label(std::move(description)).wrapped()})).padding(20, 16);
}

} // namespace

SkillPanel::SkillPanel() {
    DealGuard::instance().redrawAfterDeals(*this, [this] { initialise(); });
}

void SkillPanel::initialise() {
    const SkillData& skill = localPlayer().skillData;
    const auto count =
        effectBox("FieldLand", skill.speedCount, getString("skillTip01") + std::to_string(skill.speedCount));
    const auto time = effectBox("skillTimeIcon", skill.speedTime,
                                getString("skillTip02") + std::to_string(skill.speedTime) + getString("m"));
    const auto effects = grid(2, {count, time}).gap(12).alignItems(Align::Fill);
    setContent(framed(Skins::WELL, column({requirementBox().grow(), effects}).gap(12).alignItems(Align::Fill).fill()));
}

Ui<> SkillPanel::requirementBox() {
    const GamePlayer& player = localPlayer();
    // Both needs follow from the current level, and holding exactly the needed amount is enough.
    const int loveNeeded = toInt(Configrations::gradeToLove(player.skillLevel()));
    const int coinsNeeded = toInt(Configrations::gradeToCoin(player.skillLevel()));
    const bool hasLove = player.love >= loveNeeded;
    const bool hasCoins = player.coin >= coinsNeeded;

    const auto requirements = column({
        label(getString("skill") + " " + getString("upgrade") + " " + getString("request") + ":", TextSize::LARGE),
        requirementRow(std::make_shared<SkillLoveBar>(BAR.width, BAR.height, loveNeeded), hasLove),
        requirementRow(std::make_shared<SkillCoinBar>(BAR.width, BAR.height, coinsNeeded), hasCoins),
        mainButton(getString("upgrade"), [coinsNeeded] { upgrade(coinsNeeded); }).enabled(hasLove && hasCoins),
    });
    return framed(Skins::TILE, row({picture("maleIcon").size(190, 240), requirements.gap(12)}).gap(40)).padding(20);
}

// Static, so the charge does not depend on a page that may be gone when the callback runs.
void SkillPanel::upgrade(int coinsNeeded) {
    if (DealGuard::instance().isBusy())
        return;
    UpgradeSkillCommand{DealGuard::instance().until([coinsNeeded] {
        // Takes just the price in coins but all the love, also what exceeds the need: with needs
        // of 300 coins and 100 love, a player with 500 and 130 is left with 200 and 0. Widening
        // before the minus sign keeps the negation from overflowing.
        localPlayer().addCoin(-std::int64_t{coinsNeeded});
        localPlayer().addLove(-std::int64_t{localPlayer().love});
    })};
}

} // namespace tamblewick
