/*
 * Runs the game as on a phone, with screen and device both taken from the phone settings.
 */
#include "game/Marnolt_andriod.h"
#include "game/StandInPhone.h"
#include "game/gameconfig/Settings.h"
#include "programs/Program.h"

#include <algorithm>

using namespace tamblewick;

int main() {
    const Program phone{
        [](const Settings& settings) {
            // The phone is held in landscape, whichever way it reports its sides.
            const auto [shorter, longer] = std::minmax(settings.phone.width, settings.phone.height);
            // A phone of 750 by 1334 gives 1334 by 750, and so does one of 1334 by 750.
            return Size{longer, shorter};
        },
        [](Runtime& runtime, const Settings& settings) {
            return std::make_unique<Marnolt_andriod>(runtime, settings, standInPhone(runtime, settings.phone));
        },
    };
    return phone.run();
}
