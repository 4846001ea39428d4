#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/Ui.h"

namespace tamblewick {

/// The menu's page of the farmer skill: what one use does, and what the next level asks.
class SkillPanel : public Panel {
public:
    SkillPanel();

private:
    void initialise() override;
    Ui<> requirementBox();
    static void upgrade(int coinsNeeded);
};

} // namespace tamblewick
