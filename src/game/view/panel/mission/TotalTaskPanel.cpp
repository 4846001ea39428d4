/*
 * Lays the player's missions out as tiles and opens the tapped one in a dialog of its own.
 */
#include "game/view/panel/mission/TotalTaskPanel.h"

#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/view/panel/mission/MissionPanel.h"
#include "game/view/render/mission/MissionRender.h"

namespace tamblewick {
namespace {

constexpr Size TILE{340, 306};

} // namespace

TotalTaskPanel::TotalTaskPanel() : Dialog({.title = getString("task")}) {}

WidgetPtr TotalTaskPanel::build() {
    const auto board =
        listOf<MissionRender>(ListLayout::tiles(TILE.width, TILE.height, 3), localPlayer().user_missions());
    listen(board->itemTapped, [&tiles = *board](int index) {
        openPanel<MissionPanel>(tiles.item(index));
        // Clears the selection, so that no tile stays marked after its mission was opened.
        tiles.setSelectedIndex(ListView::NONE);
    });
    // Keeps room for one row of tiles even when there are no missions.
    return board.minHeight(TILE.height);
}

} // namespace tamblewick
