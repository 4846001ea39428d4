#pragma once

#include "engine/ui/Widget.h"

namespace tamblewick {

/// The farmer who speaks during the tutorial. It lies on the HUD, and touches pass through it.
class TutorialMesPanel : public Widget {
public:
    explicit TutorialMesPanel(std::string mes = " ");

    /// Shows the text, and takes the size that it needs at once.
    void talk(std::string mes);
};

} // namespace tamblewick
