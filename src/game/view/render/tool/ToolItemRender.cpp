/*
 * Shows a seed as locked, for sale or in stock, and acts on the choice of one. Both build and
 * choose test the level first and the stock second, so what a tile shows matches what choosing it
 * does.
 */
#include "game/view/render/tool/ToolItemRender.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/controller/TutorialController.h"
#include "game/controller/UiController.h"
#include "game/view/component/Basics.h"
#include "game/view/panel/WarnnigTipPanel.h"
#include "game/view/panel/shop/BuyItemPanel.h"

namespace tamblewick {
namespace {

// The required level itself is enough: a seed of level 5 is locked at level 4 and open at 5.
bool isLocked(const CropSpec& seed) {
    return seed.level > currentPlayer().level();
}

std::string iconOf(const CropSpec& seed) {
    return seed.name + "Icon";
}

} // namespace

ToolItemRender::ToolItemRender(Size size) : tileSize_(size) {
    setTouchGroup(true);
}

WidgetPtr ToolItemRender::build() {
    const CropSpec& seed = *data();
    const int count = currentPlayer().getOwnedItem(seed.item_id).count;
    // Exactly one of three states is filled in. The lock comes first, so a locked seed shows the
    // warning even if some are owned.
    Ui<> state;
    if (isLocked(seed))
        state = icon("WarningIcon", tileSize_.width / 2).align(Align::End, Align::End);
    else if (count <= 0)
        state = framed(Skins::GREEN_BUTTON, label(getString("buy"), TextSize::SMALL))
                    .padding({14, 1, 14, 6})
                    .minWidth(0.7 * tileSize_.width)
                    .alignY(Align::End)
                    .offset(0, -4);
    else
        state = label(timesText(count), TextSize::BODY, Colours::WHITE).padding(8, 4).align(Align::End, Align::End);

    // The shorter side sets the size: a tile of 100 by 120 gets a crop picture of 80.
    const auto crop = icon(iconOf(seed), 0.8 * std::min(tileSize_.width, tileSize_.height)).offset(0, 9);
    const auto name = tileName(seed.cname(), TextSize::SMALL).padding(6, 4);
    const auto face = stack({crop, name, state}).fill().greyed(isLocked(seed));
    return framed(Skins::TILE, face).padding(0);
}

void ToolItemRender::choose(const CropSpec& seed) {
    if (isLocked(seed)) {
        openPanel<WarnnigTipPanel>(getString("warnTip01") + std::to_string(seed.level));
    } else if (!currentPlayer().hasItem(seed.item_id)) {
        openPanel<BuyItemPanel>(seed.item_id);
    } else {
        // takeTool learns only the kind of tool and its icon, so the seed meant is passed on
        // through selectSeed.
        GameController::instance().selectSeed = seed.item_id;
        GameController::instance().takeTool(UiController::TOOL_SEED, iconOf(seed));
        TutorialController::instance().playStep(TutorialController::SEED_CHOSEN);
    }
    // Reached from all three branches, so the popup also closes when a panel has been opened
    // instead.
    UiController::instance().hideUiTools();
}

} // namespace tamblewick
