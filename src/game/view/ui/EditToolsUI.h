#pragma once

#include "engine/ui/Widget.h"

namespace tamblewick {

/// The toolbar in the bottom right corner: one tile while it is closed, the editing tools while it is open.
class EditToolsUI : public Widget {
public:
    EditToolsUI();

    void show(bool isOpen = false);
};

} // namespace tamblewick
