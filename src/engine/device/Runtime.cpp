/*
 * Drives an application frame by frame: the network and audio first, then due timers, then the
 * stage, so that a frame shows what replies and timers have changed. It also passes on activation,
 * the back key and the exit to listeners.
 */
#include "engine/device/Runtime.h"

#include <chrono>
#include <thread>

namespace tamblewick {

Runtime::Runtime(Services services)
    : services_(std::move(services)), random_(services_.random), scheduler_(services_.clock),
      stage_(std::make_shared<Stage>(services_.screenSize)) {}

Runtime::~Runtime() {
    // Runs while the scheduler, signals and services are still there for whatever the stage ends.
    stage_->dispose();
}

void Runtime::step() {
    services_.http.pump();
    services_.audio.pump();
    scheduler_.runDueTimers();
    if (active_)
        stage_->runFrame(services_.graphics);
}

void Runtime::setActive(bool active) {
    if (std::exchange(active_, active) == active)
        return;
    if (!active)
        stage_->fingers().cancelAll();
    (active ? activated : deactivated).emit();
}

void Runtime::pressBackKey() {
    // Takers whose owner has ended are dropped here, on the next press.
    std::erase_if(backKeyTakers_, [](const BackKeyTaker& taker) { return taker.lifetime.expired(); });
    if (backKeyTakers_.empty())
        return backKey.emit();
    // A copy, since the handler may take the key anew.
    const Callback handler = backKeyTakers_.back().handler;
    handler();
}

void Runtime::takeBackKey(Owner& owner, Callback handler) {
    backKeyTakers_.push_back({owner.lifetime(), owner.guard(std::move(handler))});
}

void Runtime::exit() {
    // The flag is set before the signal goes out, so a listener that calls `exit` again does not
    // emit twice.
    if (!std::exchange(exiting_, true))
        exiting.emit();
}

bool Runtime::waitUntil(const std::function<bool()>& condition, Milliseconds limit) {
    // By the wall clock: the run's own may be one that stands still.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        services_.http.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, even after it has held in the loop, so the condition must bear being
    // repeated.
    return condition();
}

} // namespace tamblewick
