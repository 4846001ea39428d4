// What can be measured with the client in this process, on a manual clock.

#include "LateGateway.h"
#include "engine/core/Files.h"
#include "engine/device/Runtime.h"
#include "engine/device/SdlGraphics.h"
#include "engine/remoting/Packet.h"
#include "game/Devices.h"
#include "game/FarmFramework.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Routes.h"
#include "game/gameconfig/Settings.h"
#include "game/view/loading/CloudLoadingScreen.h"
#include "support/Heap.h"
#include "support/RecordingAudio.h"
#include "support/TemporaryFolder.h"
#include "support/TestServer.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <ctime>

namespace tamblewick {
namespace {

constexpr Milliseconds FRAME = 16;

/// The desktop client, logged in to the late farm, with the clouds gone and the whole farm in view.
class Session {
public:
    explicit Session(Graphics& graphics, int stretch = 1)
        : gateway_(clock_, stretch), runtime_({clock_, random_, server_, audio_, graphics, Devices::DESKTOP, "en",
                                               home_.path(), programFolder() + "/assets", "1.0.0"}),
          entry_(runtime_,
                 {.gatewayHost = "127.0.0.1:1", .signingKey = LateGateway::KEY, .userId = LateGateway::USER}) {
        entry_.launch();
        while (!GameController::instance().localPlayer)
            frame();
        letCloudsPass();
        showWholeFarm();
        frame();
    }

    Stage& stage() { return runtime_.stage(); }

    void frame(Milliseconds duration = FRAME) {
        clock_.advance(duration);
        runtime_.step();
    }

    /// From asking for the home farm to the first frame that holds it.
    void loadFarm() {
        random_ = SeededRandom(1);
        GameController& game = GameController::instance();
        const auto before = game.localPlayer;
        game.visitFriend();
        while (game.localPlayer == before)
            frame();
        server_.requests.clear();
    }

    void letCloudsPass() {
        for (int second = 0; second < 5; ++second)
            frame(1000);
    }

private:
    /// The gateway's work is none of the client's, so every login gets the first one's answer.
    std::string respond(const std::string& request) {
        if (decodeCall(request)->argument["commandName"] != Routes::LOGIN)
            return gateway_.answer(request);
        if (login_.empty())
            login_ = gateway_.answer(request);
        return login_;
    }

    ManualClock clock_;
    SeededRandom random_{1};
    RecordingAudio audio_;
    TemporaryFolder home_;
    LateGateway gateway_;
    std::string login_;
    TestServer server_{[this](const std::string& request) { return respond(request); }};
    Runtime runtime_;
    FarmFramework entry_;
};

/// Draws through SDL and waits until the pixels stand. It can draw the last frame again from its vertices alone.
class ReplayingGraphics final : public SdlGraphics {
public:
    ReplayingGraphics() : SdlGraphics(Devices::DESKTOP) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer(), &info);
        name = info.name;
        if (name.starts_with("opengl")) {
            const auto glText = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
            name += std::string(" on ") + reinterpret_cast<const char*>(glText(GL_RENDERER));
        }
    }

    std::string name;

    void beginFrame(Colour background) override {
        calls_.clear();
        SdlGraphics::beginFrame(background);
    }
    void drawQuads(DeviceTexture* texture, std::span<const Vertex> vertices) override {
        calls_.emplace_back(texture, vertices);
        SdlGraphics::drawQuads(texture, vertices);
    }
    void endFrame() override {
        const SDL_Rect corner{0, 0, 1, 1};
        Rgba pixel;
        SDL_RenderReadPixels(renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

    /// One `SDL_RenderGeometryRaw` for each call. The vertices still lie where the batcher put them.
    void replay() {
        SDL_RenderClear(renderer());
        for (const auto& [texture, vertices] : calls_)
            SdlGraphics::drawQuads(texture, vertices);
        endFrame();
    }

private:
    std::vector<std::pair<DeviceTexture*, std::span<const Vertex>>> calls_;
};

/// The processor time of all threads, since a software rasteriser has several.
double cpuMilliseconds(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// The two take turns, so that whatever else the machine does falls on both.
void wholeFrame(benchmark::State& state) {
    ReplayingGraphics graphics;
    Session session(graphics);
    double whole = 0;
    double bare = 0;
    for (auto _ : state) {
        whole += cpuMilliseconds([&] { session.frame(); });
        bare += cpuMilliseconds([&] { graphics.replay(); });
    }
    state.counters["whole_ms"] = {whole, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bare, benchmark::Counter::kAvgIterations};
    state.SetLabel(graphics.name);
}
BENCHMARK(wholeFrame)->Iterations(100)->Unit(benchmark::kMillisecond);

/// Update, traversal and batching: a frame for a device that only counts what it is given.
void ownWork(benchmark::State& state, int stretch) {
    NullGraphics graphics(true);
    Session session(graphics, stretch);
    int mostCalls = 0;
    for (auto _ : state) {
        session.frame();
        mostCalls = std::max(mostCalls, graphics.drawCalls);
    }
    state.counters["calls"] = mostCalls;
    state.counters["quads"] = graphics.quads;
}
BENCHMARK_CAPTURE(ownWork, late, 1)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ownWork, fourfold, 2)->Iterations(3600)->Unit(benchmark::kMillisecond);

void clouds(benchmark::State& state) {
    NullGraphics graphics(true);
    Session session(graphics);
    GameController::instance().layer()->setVisible(false);
    session.stage().add<CloudLoadingScreen>();
    for (auto _ : state)
        session.frame();
    state.counters["calls"] = graphics.drawCalls;
}
BENCHMARK(clouds)->Iterations(600)->Unit(benchmark::kMillisecond);

void quietFrames(benchmark::State& state) {
    NullGraphics graphics(true);
    Session session(graphics);
    for (auto _ : state) {
        const QuietFrames quiet = watchFrames(3600, [&] { session.frame(); });
        state.counters["frames"] = quiet.count;
        state.counters["allocating"] = quiet.allocating;
        state.counters["allocations"] = static_cast<double>(quiet.allocations);
    }
}
BENCHMARK(quietFrames)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

void farmLoad(benchmark::State& state, int stretch) {
    NullGraphics graphics(true);
    Session session(graphics, stretch);
    for (auto _ : state)
        session.loadFarm();
}
BENCHMARK_CAPTURE(farmLoad, late, 1)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(farmLoad, fourfold, 2)->Iterations(100)->Unit(benchmark::kMillisecond);

void growth(benchmark::State& state) {
    NullGraphics graphics(true);
    Session session(graphics);
    const auto heapAfter = [&](int loads) {
        for (int load = 0; load < loads; ++load) {
            session.loadFarm();
            session.letCloudsPass();
        }
        return heapBytes();
    };
    const std::int64_t warm = heapAfter(20);
    for (auto _ : state) {
        const std::int64_t grown = heapAfter(200) - warm;
        state.counters["bytes"] = static_cast<double>(grown);
    }
}
BENCHMARK(growth)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tamblewick
