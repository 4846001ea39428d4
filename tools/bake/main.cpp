/*
 * Command line of the bake tool: picks a subcommand from a table and hands it the remaining words.
 * Rendering a sheet writes its artworks to a file, together with a make rule; the atlas and
 * picture commands read such files back, so they need no SVG. The contact command renders straight
 * from the sheet instead. Errors surface as exceptions, which become one message and exit code 1.
 */
#include "bake/Atlas.h"
#include "bake/ContactSheet.h"
#include "bake/FontSheet.h"
#include "bake/Support.h"

#include <fstream>

namespace tamblewick {

namespace {

using Arguments = std::vector<std::string>;

// `first` must not exceed the number of arguments, which each caller's `required` count ensures.
// If nothing follows, the list is empty.
std::vector<std::filesystem::path> filesFrom(const Arguments& arguments, int first) {
    return {arguments.begin() + first, arguments.end()};
}

/// Tells the build, as a make rule, which files an output was made from.
void saveDependencies(const std::string& output, const std::vector<std::filesystem::path>& sources) {
    const auto escaped = [](const std::string& path) {
        std::string text;
        for (const char letter : path)
            text += letter == ' ' ? "\\ " : std::string(1, letter);
        return text;
    };
    std::ofstream rule(output + ".d");
    rule << escaped(output) << ':';
    for (const std::filesystem::path& source : sources)
        rule << ' ' << escaped(source);
    rule << '\n';
}

void runContact(const Arguments& arguments) {
    const double density = arguments.size() > 2 ? std::atof(arguments[2].c_str()) : BAKED_DENSITY;
    // Text that is not a number reads as 0 and is refused here; the negated test also catches NaN.
    if (!(density > 0))
        failBake("the density must be a positive number");
    const RenderedSheet sheet = renderSheet(arguments[0], density, arguments.size() > 3 ? arguments[3] : "");
    contactSheet(sheet.artworks).savePng(arguments[1]);
}

void runSheet(const Arguments& arguments) {
    RenderedSheet sheet = renderSheet(arguments[0]);
    saveArtworks(std::move(sheet.artworks), arguments[1]);
    // The sources include files that the sheet refers to, so a change in one of them also causes a
    // new render.
    saveDependencies(arguments[1], sheet.sources);
}

void runAtlas(const Arguments& arguments) {
    bakeAtlas(loadArtworks(filesFrom(arguments, 1)), arguments[0]);
}

void runPicture(const Arguments& arguments) {
    bakePicture(loadArtworks(filesFrom(arguments, 2)), arguments[0], arguments[1]);
}

void runFont(const Arguments& arguments) {
    bakeFont(arguments[0], filesFrom(arguments, 1));
}

struct Subcommand {
    std::string_view name;
    std::string_view usage;
    // Checked before `run` is called, so the functions index this many arguments without a test of
    // their own; those beyond it are optional.
    size_t required;
    void (*run)(const Arguments&);
};

constexpr Subcommand SUBCOMMANDS[] = {
    {"contact", "SHEET.svg OUT.png [PIXELS_PER_UNIT [NAME_PREFIX]]", 2, runContact},
    {"sheet", "SHEET.svg OUT.artworks", 2, runSheet},
    {"atlas", "OUT_STEM SHEET.artworks...", 1, runAtlas},
    {"picture", "NAME OUT.png SHEET.artworks...", 2, runPicture},
    {"font", "OUT_FOLDER/FACE LANGUAGE.xml...", 1, runFont},
};

void run(std::string_view name, const Arguments& arguments) {
    std::string usage;
    for (const Subcommand& subcommand : SUBCOMMANDS) {
        // A known name with too few arguments does not match either, and ends in the usage list.
        if (subcommand.name == name && arguments.size() >= subcommand.required)
            return subcommand.run(arguments);
        usage += fmt::format("\n  bake {} {}", subcommand.name, subcommand.usage);
    }
    failBake("expected one of{}", usage);
}

} // namespace

} // namespace tamblewick

int main(int count, char** words) {
    try {
        // With no subcommand, count is 1 and both ends of the range are words + 1, so the
        // arguments are empty and the empty name leads to the usage.
        tamblewick::run(count > 1 ? words[1] : "", {words + std::min(count, 2), words + count});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: error: {}\n", error.what());
        return 1;
    }
}
