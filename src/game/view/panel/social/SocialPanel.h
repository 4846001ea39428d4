#pragma once

#include "engine/ui/DataList.h"
#include "engine/ui/Panel.h"
#include "game/model/player/SimplePlayer.h"

namespace tamblewick {

class TabBar;

/// The menu's page of friends, of suggested strangers, and of the search for a player by id.
class SocialPanel : public Panel {
    enum Tab { FRIENDS, STRANGERS, FIND };

    void initialise() override;
    void fill();

    Ui<TabBar> tabs_;
    Ui<> well_;
    Ui<DataList<std::string>> friends_;
    Ui<DataList<SimplePlayer>> strangers_;
    Ui<> find_;
};

} // namespace tamblewick
