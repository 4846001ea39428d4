/*
 * Shows the player's achievement points above a column of tabs, beside the list for the chosen
 * tab. A tab change stores its index in `currentTab_` and calls `fillList`, which filters the
 * specs anew; the points are worked out once, when the page is set up.
 */
#include "game/view/panel/achieve/AchievePanel.h"

#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/view/component/Basics.h"
#include "game/view/render/achieve/AchieveListRender.h"
#include "game/view/render/achieve/AchieveTabListRender.h"

namespace tamblewick {

void AchievePanel::initialise() {
    // In the order of the parts of a player's achievement text.
    const auto tabs = listOf<AchieveTabListRender>(ListLayout::rows(134), {"crop", "tree", "animal"});
    listen(tabs->selectionChanged, [this](int tab) {
        currentTab_ = tab;
        fillList();
    });
    // Must exist before a tab can be chosen, since the tab listener fills it.
    achievements_ = listOf<AchieveListRender>(ListLayout::rows(112).spaced(6));
    tabs->setSelectedIndex(currentTab_);
    fillList();

    const auto points = iconCount("achieveIcon", Configrations::getTotalAchievePoint(currentPlayer().achieve), 64);
    setContent(row({
                       column({points, tabs.fill().grow()}).width(150),
                       framed(Skins::WELL, achievements_.fill()).grow(),
                   })
                   .gap(12)
                   .alignItems(Align::Fill));
}

void AchievePanel::fillList() {
    const SpecController& specs = SpecController::instance();
    auto listed = specs.getGroup<AchieveItemSpec>("AchieveItem");
    // Drops achievements of the other tabs, and those whose counted item has no spec.
    std::erase_if(listed, [&](const AchieveItemSpec* achievement) {
        return achievement->place().part != currentTab_ || !specs.getItemSpec(achievement->countedId());
    });
    achievements_->setItems(std::move(listed));
    // A new tab starts at its top, not where the last one was scrolled to.
    achievements_->scrollToIndex(0);
}

} // namespace tamblewick
