#pragma once

#include "game/model/task/MissionData.h"
#include "game/service/RequestGuard.h"
#include "game/view/panel/Dialog.h"

namespace tamblewick {

/// One mission in full. Its button hands in the goods, or renews a mission that has run out.
class MissionPanel : public Dialog {
public:
    explicit MissionPanel(MissionData data);

private:
    WidgetPtr build() override;
    void act();

    MissionData mission_;
    bool isComplete_;
    Ui<Button> action_;
    /// This dialog's own hand-in, which stops the button's other uses too.
    RequestGuard handingIn_;
};

} // namespace tamblewick
