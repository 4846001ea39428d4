/*
 * Switches one framed area between the friend list, the suggested strangers and the search form.
 * The three pages are made once and kept. Selecting a tab puts its page into the frame, and the
 * two lists are read anew each time.
 */
#include "game/view/panel/social/SocialPanel.h"

#include "game/controller/FriendInfoController.h"
#include "game/controller/GameController.h"
#include "game/view/component/Inputs.h"
#include "game/view/panel/menu/MenuPanel.h"
#include "game/view/render/social/FindFriendRender.h"
#include "game/view/render/social/PlayerRows.h"

namespace tamblewick {

void SocialPanel::initialise() {
    const ListLayout rows = ListLayout::rows(108);
    // The rows can call fill through this, guarded in case the panel is gone by then.
    friends_ = listOf<FriendItemRender>(rows, {}, Callback(guard([this] { fill(); })));
    strangers_ = listOf<StrangerListRender>(rows);
    const Size form = MenuPanel::pageSize() * 0.8;
    find_ = make<FindFriendRender>(form.width, form.height);

    tabs_ = tabBar({getString("friend"), getString("stranger"), getString("find")}, [this](int) { fill(); });
    well_ = framed(Skins::WELL, nullptr);
    setContent(tabbed(tabs_, well_));
    // Comes last, as it reads the tabs, the frame and the pages made above.
    fill();
}

void SocialPanel::fill() {
    switch (tabs_->selectedIndex()) {
    case FRIENDS:
        friends_->setItems(localPlayer().friendsWithNeighbours());
        return well_->setContent(friends_);
    case STRANGERS:
        strangers_->setItems(FriendInfoController::strangerArr());
        return well_->setContent(strangers_);
    case FIND:
        return well_->setContent(find_);
    }
}

} // namespace tamblewick
