/*
 * Ties a view's redraw to the signal that `until` emits once its success step has run.
 */
#include "game/service/DealGuard.h"

#include "engine/display/DisplayObject.h"

namespace tamblewick {

void DealGuard::redrawAfterDeals(DisplayObject& view, Callback redraw) {
    view.listen(settled_, [&view, redraw = std::move(redraw)] {
        // Checked at each signal: a view off the stage misses that redraw.
        if (view.isOnStage())
            redraw();
    });
}

} // namespace tamblewick
