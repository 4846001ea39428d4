#pragma once

#include "engine/ui/TabBar.h"
#include "game/service/RequestGuard.h"
#include "game/view/render/social/FriendListRender.h"

namespace tamblewick {

/// The HUD's strip of friends or strangers, whose tiles lead to their farms. Its origin is its bottom left corner.
class FriendsList : public Sprite {
public:
    /// Chooses the tab that suits the farm being shown, and fills it. The width of the first call stays.
    void show(double width);

private:
    enum Tab { FRIENDS, STRANGERS };

    void build(double width);
    std::vector<FriendListEntry> entries() const;
    void fill();
    /// Selects the tile of the farm shown, if the tab has one; gives its index, or `ListView::NONE`.
    int selectShownFarm();
    void choose(FriendListEntry entry);

    Ui<TabBar> tabs_;
    Ui<DataList<FriendListEntry>> list_;
    /// The strip outlives restarts, so a failed search frees it at once.
    RequestGuard finding_{RequestGuard::AfterFailure::Release};
};

} // namespace tamblewick
