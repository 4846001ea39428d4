#pragma once

#include "game/view/panel/Dialog.h"
#include "game/view/panel/pet/PetCatalogue.h"

namespace tamblewick {

/// The pet catalogue as a dialog, which a pet on the farm leads to.
class PetInfoPanel : public Dialog {
public:
    PetInfoPanel() : Dialog({.title = getString("pet"), .share = {0, 0.95}}) {}

private:
    WidgetPtr build() override { return petCatalogue(Axis::Horizontal).width(760); }
};

} // namespace tamblewick
