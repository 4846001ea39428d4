/*
 * Picks touches of one phase out of an event's span, either all of them as copies or the first as
 * a pointer.
 */
#include "engine/display/Touch.h"

#include <algorithm>
#include <iterator>

namespace tamblewick {

std::vector<Touch> TouchEvent::touches(TouchPhase phase) const {
    std::vector<Touch> found;
    std::ranges::copy_if(touches_, std::back_inserter(found), [&](const Touch& touch) { return touch.phase == phase; });
    return found;
}

const Touch* TouchEvent::first(TouchPhase phase) const {
    const auto found = std::ranges::find(touches_, phase, &Touch::phase);
    // The pointer leads into the viewed span and not to a copy.
    return found == touches_.end() ? nullptr : &*found;
}

} // namespace tamblewick
