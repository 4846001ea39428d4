#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/Ui.h"
#include "game/service/RequestGuard.h"

namespace tamblewick {

/// The menu's page of the farmer skill: what one use does, and what the next level asks.
class SkillPanel : public Panel {
private:
    void initialise() override;
    Ui<> requirementBox();
    void upgrade(int coinsNeeded);

    RequestGuard request_;
};

} // namespace tamblewick
