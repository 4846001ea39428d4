#pragma once

#include "game/view/panel/Dialog.h"

namespace tamblewick {

/// The mission board: a tile for each of the local player's missions, as they stand when it opens.
class TotalTaskPanel : public Dialog {
public:
    TotalTaskPanel();

private:
    WidgetPtr build() override;
};

} // namespace tamblewick
