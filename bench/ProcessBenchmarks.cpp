// What takes the real program in a real window.

#include "LateGateway.h"
#include "engine/core/Json.h"
#include "engine/remoting/Packet.h"
#include "game/Devices.h"
#include "game/gameconfig/Routes.h"
#include "game/gameconfig/Settings.h"
#include "support/VirtualDisplay.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <cmath>
#include <fstream>

namespace tamblewick {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

/// A display, a home folder and a gateway with the late farm.
class Desk {
public:
    Desk() {
        server_.set_tcp_nodelay(true);
        // With a count of 1 the server closes a connection after one answer, so no idle one keeps
        // a worker thread.
        server_.set_keep_alive_max_count(1);
        server_.Post(Routes::GATEWAY_PATH, [this](const httplib::Request& request, httplib::Response& response) {
            // The client asks for strangers once it has built the farm, and the request leaves after that frame.
            if (decodeCall(request.body)->argument["commandName"] == Routes::GETSTRANGERS)
                farmIsDrawn_ = true;
            response.set_content(gateway_.answer(request.body), AMF_CONTENT_TYPE);
        });
        // Binding happens before the thread starts, because the settings file needs the port that
        // the system picked.
        const int port = server_.bind_to_any_port("127.0.0.1");
        listener_ = std::jthread([this] { server_.listen_after_bind(); });
        writeFile(Settings::pathUnder(home_.path()), toJson(Record{{"gatewayHost", "127.0.0.1:" + std::to_string(port)},
                                                                   {"signingKey", LateGateway::KEY},
                                                                   {"userId", LateGateway::USER}}));
        // The first launch fills the caches of fonts and shaders, which a player's machine keeps.
        launchGame();
        launchBareWindow();
    }
    // `stop` makes `listen_after_bind` return. Without it the join in the destructor of
    // `listener_` would wait for ever.
    ~Desk() { server_.stop(); }

    VirtualDisplay display{Devices::DESKTOP};

    std::unique_ptr<Process> launchGame() {
        // Cleared before the start, or the request of an earlier launch would end the wait at
        // once.
        farmIsDrawn_ = false;
        auto game = display.start(programFolder() + "/tamblewick", home_.path());
        // A game that dies early throws with its output here, instead of leaving the loop to wait
        // for a request that cannot come.
        for (; !farmIsDrawn_; nap())
            if (game->hasEnded())
                throw std::runtime_error("the game ended: " + game->output());
        return game;
    }

    std::unique_ptr<Process> launchBareWindow() {
        auto window = display.start(programFolder() + "/tamblewick-bare-window", home_.path());
        if (!window->says("drawn"))
            throw std::runtime_error("the bare window ended: " + window->output());
        return window;
    }

private:
    TemporaryFolder home_;
    SystemClock clock_;
    LateGateway gateway_{clock_};
    // Set on a thread of the server and read on the one that waits in `launchGame`.
    std::atomic<bool> farmIsDrawn_;
    httplib::Server server_;
    // Declared last, so it is destroyed and joined first, while the server and the gateway that
    // the handler uses still exist.
    std::jthread listener_;
};

double millisecondsSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

/// One of the lines of `/proc/<id>/status` that count kilobytes.
double megabytes(const Process& process, const std::string& key) {
    std::ifstream status("/proc/" + std::to_string(process.id()) + "/status");
    // Stops on the word `VmRSS:`, say, so that the next one is the number. If the key or the file
    // is missing, the stream has failed and NaN stays.
    for (std::string word; status >> word && word != key + ":";) {
    }
    double kilobytes = NAN;
    status >> kilobytes;
    // The kernel's kilobyte is 1024 bytes and the result counts millions, so 50000 gives 51.2.
    return kilobytes * 1024 / 1e6;
}

// Reads the processor clock of another process, which sums all its threads: 2 s and 500,000,000 ns
// give 2500.
double cpuMilliseconds(const Process& process) {
    clockid_t clock = 0;
    timespec time{};
    clock_getcpuclockid(process.id(), &clock);
    clock_gettime(clock, &time);
    return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

void launch(benchmark::State& state) {
    Desk desk;
    const auto timeOf = [&](auto launcher) {
        const auto start = Steady::now();
        const auto program = (desk.*launcher)();
        // The time is taken before `program` is destroyed, so closing it does not count.
        return millisecondsSince(start);
    };
    for (auto _ : state) {
        state.counters["game_ms"] = timeOf(&Desk::launchGame);
        state.counters["bare_ms"] = timeOf(&Desk::launchBareWindow);
    }
}
BENCHMARK(launch)->Iterations(1)->Unit(benchmark::kMillisecond);

void atRest(benchmark::State& state) {
    Desk desk;
    for (auto _ : state) {
        const auto noteMemory = [&](const std::string& name, const Process& program) {
            state.counters[name + "_MB"] = megabytes(program, "VmRSS");
            state.counters[name + "_files_MB"] = megabytes(program, "RssFile");
        };
        // The temporary handle lives until this statement ends, so both figures are read before it
        // is destroyed, and that happens before the game starts.
        noteMemory("bare", *desk.launchBareWindow());
        const auto game = desk.launchGame();
        std::this_thread::sleep_for(8s);
        noteMemory("game", *game);

        desk.display.minimiseWindow();
        std::this_thread::sleep_for(2s);
        const auto start = Steady::now();
        const double before = cpuMilliseconds(*game);
        std::this_thread::sleep_for(10s);
        // Divides by the time that really passed, since a sleep can overrun: 50 ms of processor
        // time in 10,000 ms give 0.5.
        state.counters["minimised_%"] = 100 * (cpuMilliseconds(*game) - before) / millisecondsSince(start);
    }
}
BENCHMARK(atRest)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tamblewick
