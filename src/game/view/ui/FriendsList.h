#pragma once

#include "engine/ui/TabBar.h"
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
    void choose(FriendListEntry entry);

    Ui<TabBar> tabs_;
    Ui<DataList<FriendListEntry>> list_;
};

} // namespace tamblewick
