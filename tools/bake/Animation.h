#pragma once

#include <pugixml.hpp>

namespace tamblewick {

/// Poses a drawing as a browser shows it after so many seconds: every `<animate>` and `<animateTransform>` under it
/// is written into the attribute it drives, and removed. Every animation repeats for ever.
void poseDrawing(pugi::xml_node drawing, double seconds);

} // namespace tamblewick
