/*
 * Marks the panel as built before calling initialise, so later prepares skip it.
 */
#include "engine/ui/Panel.h"

namespace tamblewick {

Panel::Panel() {
    editLayout().alignItems = Align::Fill;
}

void Panel::prepare() {
    if (isOnStage() && !std::exchange(initialised_, true))
        initialise();
}

} // namespace tamblewick
