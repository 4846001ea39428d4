/*
 * Shows players as tiles and visits the farm of the one chosen, or searches for strangers. The
 * tabs decide which entries fill() puts into the list, and fill() then marks the farm on view. A
 * choice runs through choose(), which starts a visit or a search and sets the mark back at once.
 */
#include "game/view/ui/FriendsList.h"

#include "game/controller/GameController.h"
#include "game/service/command/friend/FriendCommands.h"
#include "game/view/component/DesignView.h"
#include "game/view/component/Inputs.h"

#include <algorithm>

namespace tamblewick {

void FriendsList::show(double width) {
    if (!list_)
        build(width);
    const bool amongFriends =
        GameController::instance().isHomeModel() || localPlayer().isFriend(currentPlayer().gameuid);
    // fill() follows in any case, so the entries are renewed even when the tab stays the same.
    tabs_->setSelectedIndex(amongFriends ? FRIENDS : STRANGERS);
    fill();
}

void FriendsList::build(double width) {
    tabs_ = tabBar(
        {getString("friend"), getString("stranger")}, [this](int) { fill(); }, Skins::GREY_BUTTON, Skins::GREEN_BUTTON);
    list_ = listOf<FriendListRender>(ListLayout::strip(124)).background(textureNamed(Skins::ITEM_FRAME));
    listen(list_->selectionChanged, [this](int index) { choose(list_->item(index)); });

    const auto strip = column({tabs_.alignX(Align::Start).offset(16, 0), list_.padding(14).height(156)}).gap(2);
    // The strip is scaled to the view afterwards, so the given width is divided by that scale
    // first.
    addChild(scaledToView(strip.width(width / viewScale())));
    strip->layoutNow();
    strip->setY(-strip->height());
}

std::vector<FriendListEntry> FriendsList::entries() const {
    if (tabs_->selectedIndex() == FRIENDS) {
        const auto ids = localPlayer().friendsWithNeighbours();
        return {ids.begin(), ids.end()};
    }
    std::vector<FriendListEntry> entries;
    // A stranger listed twice gets one tile: a, b, a becomes a, b and the search tile, which comes
    // last even when there are no strangers.
    for (const SimplePlayer& stranger : localPlayer().strangers)
        if (std::ranges::count(entries, FriendListEntry(stranger.gameuid)) == 0)
            entries.emplace_back(stranger.gameuid);
    entries.push_back(FIND_TILE);
    return entries;
}

void FriendsList::fill() {
    list_->setItems(entries());
    // When the farm shown has no tile in this tab, the strip is not scrolled to one.
    if (const int host = selectShownFarm(); host != ListView::NONE)
        list_->scrollToIndex(host);
}

int FriendsList::selectShownFarm() {
    const auto& items = list_->items();
    const auto host = std::ranges::find(items, FriendListEntry(currentPlayer().gameuid));
    list_->setSelectedIndex(host == items.end() ? ListView::NONE : static_cast<int>(host - items.begin()));
    return list_->selectedIndex();
}

void FriendsList::choose(FriendListEntry entry) {
    // The search tile must be tested first, because the other branch reads a player id out of the
    // entry. Choosing the farm already shown starts no visit.
    if (entry == FIND_TILE) {
        if (!finding_.isBusy())
            GetStrangersCommand{finding_.until(guard([this] { fill(); }))};
    } else if (*entry != currentPlayer().gameuid) {
        GameController::instance().visitFriend(*entry);
    }
    // A tap on the tile that is already chosen is no tap. So that a failed visit or search can be tried again when no
    // restart comes to refill the strip, the choice goes back to the farm shown; the next farm load moves it on.
    selectShownFarm();
}

} // namespace tamblewick
