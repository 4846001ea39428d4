#pragma once

#include "game/view/panel/Dialog.h"

namespace tamblewick {

/// Tells how many coins the search dog found on a visit, and whether the farm's guard dog took them back.
class PetSearchPanel : public Dialog {
public:
    explicit PetSearchPanel(int coin, bool hasRob = false);

private:
    WidgetPtr build() override;

    int coin_;
    bool hasRob_;
};

} // namespace tamblewick
