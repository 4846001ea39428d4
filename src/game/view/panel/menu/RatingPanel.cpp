/*
 * Fills the page with a fixed grid of tiles, each with the same picture above a caption of its
 * own, and connects no handler to them.
 */
#include "game/view/panel/menu/RatingPanel.h"

#include "game/view/component/Basics.h"

namespace tamblewick {

void RatingPanel::initialise() {
    constexpr const char* ENTRIES[] = {"profile", "skill", "social", "achieve", "rating", "setting"};
    const auto entry = [](const char* key) {
        return framed(Skins::TILE, column({icon("reapIcon", 120), label(getString(key))})).size(220, 210);
    };
    setContent(framed(Skins::WELL, grid(3, each(ENTRIES, entry)).gap(20)));
}

} // namespace tamblewick
