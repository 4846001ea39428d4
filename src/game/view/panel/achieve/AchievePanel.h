#pragma once

#include "engine/ui/DataList.h"
#include "engine/ui/Panel.h"

namespace tamblewick {

struct AchieveItemSpec;

/// The menu's page of harvest achievements, with a tab each for crops, trees and animals.
class AchievePanel : public Panel {
private:
    void initialise() override;
    void fillList();

    /// Crops, trees or animals: the part of a player's achievement text that the list shows.
    int currentTab_ = 0;
    Ui<DataList<const AchieveItemSpec*>> achievements_;
};

} // namespace tamblewick
