/*
 * Supplies the row and buttons that lists of players share, and the friend's row that can end a
 * friendship. Removal runs from the cross through a confirmation to the request, whose callback
 * updates the local player and then tells the page.
 */
#include "game/view/render/social/PlayerRows.h"

#include "game/controller/DialogController.h"
#include "game/controller/FriendInfoController.h"
#include "game/controller/GameController.h"
#include "game/service/command/friend/FriendCommands.h"
#include "game/view/component/PlayerViews.h"
#include "game/view/panel/ConfirmPanel.h"

namespace tamblewick {
namespace {

constexpr double REMOVE_SIDE = 50;

} // namespace

Ui<Button> visitButton(const std::string& gameuid) {
    return button(getString("visit"), [gameuid] { GameController::instance().visitFriend(gameuid); });
}

Ui<Button> removeButton(Callback action) {
    return iconButton("closeButtonIcon", REMOVE_SIDE, std::move(action)).named("removeButton");
}

Ui<> playerRow(const SimplePlayer& player, const WidgetPtr& last) {
    return row({playerCard(player), visitButton(player.gameuid), last})
        .gap(14)
        .background(textureNamed(Skins::TILE))
        .padding({12, 8, 16, 12});
}

WidgetPtr FriendItemRender::build() {
    // The stack keeps the width of the cross even for a neighbour, who has none, so the visit
    // buttons stay in line.
    const auto remove = stack({when(!SimplePlayer::isNeighbour(data()), removeButton([this] { askToRemove(); }))});
    return playerRow(FriendInfoController::instance().getUser(data()), remove.width(REMOVE_SIDE));
}

void FriendItemRender::askToRemove() {
    // Both values are copied and the row itself is not captured, because the answer may come after
    // the row has gone.
    const Callback part = [id = data(), onRemoved = onRemoved_] {
        localPlayer().removeFriend(id);
        onRemoved();
    };
    openPanel<ConfirmPanel>(getString("warnintTip04"), [id = data(), part] { RemoveFriendCommand{id, part}; });
}

} // namespace tamblewick
