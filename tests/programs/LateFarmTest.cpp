// The goals of docs/performance.md that need no clock.

#include "support/LateFarm.h"
#include "game/view/FarmScene.h"
#include "support/Heap.h"
#include "support/PlayFixture.h"

namespace tamblewick {
namespace {

// The farm goes into the stored account before the login, so that the client builds its scene from
// it.
struct LateFarm : PlayFixture {
    LateFarm() {
        arrange([this](Account& player) { makeLateFarm(player, specs, now()); });
        logIn();
        showWholeFarm();
    }
};

TEST_F(LateFarm, TakesFewDrawCallsAndAllocatesNothingInAQuietFrame) {
    EXPECT_LE(screen().drawCalls(), 12);

    NullGraphics counter(true);
    // Long frames, so that the pets arrive, rest and set off again meanwhile.
    const QuietFrames quiet = watchFrames(150, [&] {
        screen().skip(200);
        screen().stage().render(counter);
    });
    // Guards against an empty proof, since zero allocations would say little if hardly a frame had
    // been quiet. The 150 frames of 200 ms cover 30 seconds.
    EXPECT_GT(quiet.count, 100);
    EXPECT_EQ(quiet.allocations, 0);
}

TEST_F(LateFarm, LeavesNothingBehindWhenItIsLoadedAgain) {
    const auto heapAfter = [&](int loads) {
        for (int load = 0; load < loads; ++load) {
            // Starts the random numbers over, so that the loads being compared play out alike.
            screen().random() = ScriptedRandom();
            game().visitFriend();
            settle();
            for (int second = 0; second < 5; ++second)
                screen().skip(1000);
            // These records would otherwise grow with each load and pass for memory left behind.
            server.requests.clear();
            traces.lines.clear();
        }
        return heapBytes();
    };
    // The first three loads fill whatever is kept for reuse.
    const std::int64_t warm = heapAfter(3);
    EXPECT_LE(heapAfter(3), warm);
}

} // namespace
} // namespace tamblewick
