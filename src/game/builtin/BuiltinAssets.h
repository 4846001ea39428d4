#pragma once

#include <string_view>

namespace tamblewick {

/// The bytes of a file that is compiled into the client, because it is needed before or apart from the asset store:
/// "music.mp3", "button.mp3", "harvest.mp3", "plow.mp3", "seed.mp3", "water.mp3", "cloud.png" or "startup.png".
/// They last as long as the program. Any other name has none.
std::string_view builtinAsset(std::string_view name);

} // namespace tamblewick
