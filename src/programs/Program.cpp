/*
 * Builds the parts of a client in order of need, from settings and screen size to window, devices
 * and runtime, then creates the game, launches it and hands control to the window's loop. Locals
 * die in reverse order, so the game goes before the runtime and the runtime before the window.
 */
#include "programs/Program.h"

#include "engine/audio/MixerAudio.h"
#include "engine/core/Files.h"
#include "engine/device/Runtime.h"
#include "engine/device/Window.h"
#include "engine/remoting/CurlHttpClient.h"
#include "game/gameconfig/Settings.h"

#include <cstdlib>

namespace tamblewick {

int Program::run() const {
    constexpr const char* TITLE = "Tamblewick";
    try {
        SystemClock clock;
        const Settings settings = Settings::load(Settings::pathUnder(homeFolder()));
        const Size screen = screenSize(settings);
        Window window(TITLE, screen);
        SeededRandom random;
        CurlHttpClient http;
        MixerAudio audio;
        Runtime runtime({clock, random, http, audio, window.graphics(), screen, deviceLanguage(), homeFolder(),
                         programFolder() + "/assets", TAMBLEWICK_VERSION});

        const auto entry = createEntry(runtime, settings);
        entry->launch();
        window.run(runtime);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Unwinding has already closed the window here, so the message needs nothing but the
        // title.
        Window::showMessage(TITLE, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace tamblewick
