#pragma once

#include "engine/ui/Panel.h"
#include "game/view/panel/pet/PetCatalogue.h"

namespace tamblewick {

/// The pet catalogue as a page of the menu.
class PetMenuPanel : public Panel {
    void initialise() override { setContent(petCatalogue(Axis::Vertical)); }
};

} // namespace tamblewick
