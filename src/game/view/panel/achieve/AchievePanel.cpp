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
    listen(tabs->selectionChanged, [this](int tab) { showTab(tab); });
    achievements_ = listOf<AchieveListRender>(ListLayout::rows(112).spaced(6));
    tabs->setSelectedIndex(0);
    showTab(0);

    const auto points = iconCount("achieveIcon", Configrations::getTotalAchievePoint(currentPlayer().achieve), 64);
    setContent(row({
                       column({points, tabs.fill().grow()}).width(150),
                       framed(Skins::WELL, achievements_.fill()).grow(),
                   })
                   .gap(12)
                   .alignItems(Align::Fill));
}

void AchievePanel::showTab(int tab) {
    const SpecController& specs = SpecController::instance();
    auto listed = specs.getGroup<AchieveItemSpec>("AchieveItem");
    std::erase_if(listed, [&](const AchieveItemSpec* achievement) {
        return achievement->place().part != tab || !specs.getItemSpec(achievement->countedId());
    });
    achievements_->setItems(std::move(listed));
    achievements_->scrollToIndex(0);
}

} // namespace tamblewick
