/*
 * Places eight files in the program's read-only data and finds them by name. EMBED wraps each one
 * in an EmbeddedFile, and builtinAsset() goes through these.
 */
#include "game/builtin/BuiltinAssets.h"

namespace tamblewick {

namespace {

struct EmbeddedFile {
    // The end is one past the last byte. No terminating zero is added, so the bytes must be used
    // with their length.
    std::string_view name;
    const char* begin;
    const char* end;
};

} // namespace

// Has the assembler include a baked file, and declares `stem` as its EmbeddedFile.
#define EMBED(stem, file)                                                                                              \
    asm(".pushsection .rodata\n" #stem "Begin: .incbin \"" file "\"\n" #stem "End:\n.popsection");                     \
    extern "C" [[gnu::visibility("hidden")]] const char stem##Begin[], stem##End[];                                    \
    constexpr EmbeddedFile stem {                                                                                      \
        file, stem##Begin, stem##End                                                                                   \
    }

// A further file needs its line here and its stem in the list of builtinAsset(); without the
// latter it is compiled in but not found.
EMBED(music, "music.mp3");
EMBED(button, "button.mp3");
EMBED(harvest, "harvest.mp3");
EMBED(plow, "plow.mp3");
EMBED(seed, "seed.mp3");
EMBED(water, "water.mp3");
EMBED(cloud, "cloud.png");
EMBED(startup, "startup.png");

std::string_view builtinAsset(std::string_view name) {
    for (const EmbeddedFile& file : {music, button, harvest, plow, seed, water, cloud, startup})
        if (file.name == name)
            return {file.begin, file.end};
    return {};
}

} // namespace tamblewick
