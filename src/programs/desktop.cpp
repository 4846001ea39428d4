/*
 * Runs the game as a plain `FarmFramework` on a screen of fixed size, whatever the settings say.
 */
#include "game/Devices.h"
#include "programs/Program.h"

using namespace tamblewick;

int main() {
    const Program desktop{
        [](const Settings&) { return Devices::DESKTOP; },
        [](Runtime& runtime, const Settings& settings) { return std::make_unique<FarmFramework>(runtime, settings); },
    };
    return desktop.run();
}
