#pragma once

#include "engine/ui/Panel.h"

namespace tamblewick {

/// The menu's last page: music and effects, which switch at once, and the language of the next start.
class SettingPanel : public Panel {
private:
    void initialise() override;
};

} // namespace tamblewick
