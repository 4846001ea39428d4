#pragma once

#include "engine/ui/Panel.h"

namespace tamblewick {

/// A page of six labelled pictures that do nothing. The page host knows it, but the menu has no tab for it.
class RatingPanel : public Panel {
private:
    void initialise() override;
};

} // namespace tamblewick
