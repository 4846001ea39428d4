/*
 * Loads the item specs from game.xml under the program's folder, and names the path and the build
 * target when reading fails.
 */
#include "gateway/server/GameData.h"

#include "engine/core/Files.h"

namespace tamblewick {

SpecController loadGameData() {
    const auto path = programFolder() + "/assets/xml/game.xml";
    const auto text = readFile(path);
    if (!text)
        throw FileError("The game data " + path + " cannot be read. Build the target \"assets\".");
    SpecController specs;
    specs.initXml(*text);
    return specs;
}

} // namespace tamblewick
