/*
 * Builds a tile of the friends strip from the player looked up by id, or the search tile when
 * there is no id.
 */
#include "game/view/render/social/FriendListRender.h"

#include "game/controller/FriendInfoController.h"
#include "game/view/component/PlayerViews.h"

namespace tamblewick {

WidgetPtr FriendListRender::build() {
    // This test must precede the dereference below, since FIND_TILE is an empty optional.
    if (data() == FIND_TILE)
        return column({icon("socialIcon", 68), label(getString("find"))}).gap(2).padding(10);
    const SimplePlayer player = FriendInfoController::instance().getUser(*data());
    return column({playerName(player, TextSize::TINY), playerHeadWithLevel(player, 80)}).gap(2).padding({8, 6, 8, 12});
}

void FriendListRender::showSelected(bool selected) {
    setBackground(textureNamed(selected ? Skins::GREEN_TILE : data() == FIND_TILE ? Skins::BLUE_TILE : Skins::TILE));
}

} // namespace tamblewick
