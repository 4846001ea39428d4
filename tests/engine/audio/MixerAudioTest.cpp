/*
 * Plays a short sound through MixerAudio under two settings of the SDL audio driver and counts how
 * often musicEnded fires. Each test calls open first, because the driver must be in the
 * environment before the mixer is constructed.
 */
#include "engine/audio/MixerAudio.h"
#include "engine/core/Owner.h"
#include "game/builtin/BuiltinAssets.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

namespace tamblewick {
namespace {

struct MixerAudioTest : testing::Test {
    void open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio.emplace();
        listener.listen(audio->musicEnded, [&] { ++ends; });
    }

    const std::string_view clip = builtinAsset("button.mp3");
    std::optional<MixerAudio> audio;
    Owner listener;
    int ends = 0;
};

TEST_F(MixerAudioTest, OnlyATrackThatPlaysOutHasEnded) {
    open("dummy");
    audio->playMusic("no music", 1);
    audio->playEffect("no effect", 1);
    audio->pump();
    audio->playMusic(clip, 1);
    audio->stopMusic();
    audio->pump();
    EXPECT_EQ(ends, 0);

    audio->playMusic(clip, 0);
    for (int count = 0; count < 40; ++count)
        audio->playEffect(clip, 0.2);
    // Waits in real time, up to 6000 steps of 10 ms or one minute, and pumps on this thread.
    for (int wait = 0; wait < 6000 && ends == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio->pump();
    }
    // Another pump after the end must not report it again.
    audio->pump();
    EXPECT_EQ(ends, 1);
}

TEST_F(MixerAudioTest, IsSilentWithoutADevice) {
    open("none");
    audio->playMusic(clip, 1);
    audio->setMusicVolume(0);
    audio->playEffect(clip, 1);
    audio->pump();
    EXPECT_EQ(ends, 0);
}

} // namespace
} // namespace tamblewick
