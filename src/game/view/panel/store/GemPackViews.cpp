/*
 * Builds the pieces that the gem dialogs share: a buy button, a grid of rewards and a frame sized
 * to hold it.
 */
#include "game/view/panel/store/GemPackViews.h"

#include "game/PlatForm.h"
#include "game/gameconfig/Configrations.h"
#include "game/view/component/DesignView.h"
#include "game/view/component/ItemViews.h"

#include <algorithm>

namespace tamblewick {

Ui<Button> gemPackButton(std::string_view name, std::string_view afterDollars) {
    const auto& details = Configrations::instance().treasureDetails;
    // Dereferenced at once, so name must belong to a pack that findTreasure knows.
    const Treasure& pack = *Configrations::findTreasure(name);
    const auto known = details.find(name);
    const std::string price =
        known != details.end() ? known->second.mes : "US$ " + std::to_string(pack.price) + std::string(afterDollars);
    // Captures pack.name because the characters behind name need not outlive this call.
    return button(price, [name = pack.name] { PlatForm::FormBuyGems(name); }).named(std::string(name));
}

Ui<> gemPackContents(int gems, const std::vector<OwnedItem>& bonuses, double iconSide) {
    std::vector<OwnedItem> contents{{"gem", gems}};
    contents.insert(contents.end(), bonuses.begin(), bonuses.end());
    const auto cell = [iconSide](const OwnedItem& reward) {
        // The cells share the frame's width, which follows the view's.
        const auto tile = rewardCell(reward.itemid, reward.count, iconSide);
        // Drops the set width so that the minimum below can take over: 198 for an icon side of 44,
        // 294 for 92.
        tile->editLayout().width.reset();
        return tile.minWidth(110 + 2 * iconSide).fill();
    };
    return framed(Skins::WELL, grid(2, each(contents, cell)).gap(10).fill());
}

DialogStyle gemPackFrame(DialogStyle style) {
    constexpr double WIDEST_IN_PIXELS = 1800;
    // A view 3000 wide gives 1800 / 3000 = 0.6, while one 2000 wide gives 0.9 and is held to 0.8.
    style.share.width = std::min(0.8, WIDEST_IN_PIXELS / viewSize().width);
    style.top = 0.15;
    return style;
}

} // namespace tamblewick
