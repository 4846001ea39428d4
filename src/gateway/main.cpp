/*
 * Runs the gateway as a process: main reads the two paths, and serveUntilStopped builds the server
 * and sleeps until SIGINT or SIGTERM. Errors that derive from std::exception end in exit code 1,
 * wrong arguments in 2.
 */
#include "game/gameconfig/Settings.h"
#include "gateway/server/GameData.h"
#include "gateway/server/Gateway.h"
#include "gateway/server/GatewayServer.h"

#include <csignal>
#include <iostream>

namespace tamblewick {
namespace {

void serveUntilStopped(const std::string& settingsPath, const std::string& databasePath) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM})
        sigaddset(&stops, stop);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const auto settings = Settings::load(settingsPath);
    const auto specs = loadGameData();
    const SystemClock clock;
    SeededRandom random;
    Gateway gateway(clock, random, specs, settings.signingKey, databasePath);
    // Declared after the gateway that it uses, so it is destroyed first.
    const GatewayServer server(gateway, settings.gatewayPort(), settings.gatewayName());
    std::cout << "The gateway listens on port " << server.port() << "." << std::endl;

    int received = 0;
    sigwait(&stops, &received);
}

} // namespace
} // namespace tamblewick

int main(int count, char** arguments) try {
    std::map<std::string, std::string> options;
    // Takes the arguments in pairs and stops before a last one that has no partner.
    for (int index = 1; index + 1 < count; index += 2)
        options[arguments[index]] = arguments[index + 1];
    // Five is the program's name and two pairs. A missing option reads as empty, since operator[]
    // inserts an empty string.
    if (count != 5 || options["--settings"].empty() || options["--db"].empty()) {
        std::cerr << "Usage: tamblewick-gateway --settings FILE --db FILE\n";
        return 2;
    }
    tamblewick::serveUntilStopped(options["--settings"], options["--db"]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
