#pragma once

#include "engine/audio/Audio.h"

#include <vector>

namespace tamblewick {

/// Notes what would have been heard.
struct RecordingAudio final : Audio {
    struct Effect {
        std::string_view clip;
        double volume;
    };

    /// Empty while no track plays.
    std::string_view music;
    double musicVolume = 0;
    int musicStarts = 0;
    std::vector<Effect> effects;

    /// Lets the track reach its end.
    void endMusic() {
        if (music.empty())
            return;
        music = {};
        musicEnded.emit();
    }

    void playMusic(std::string_view mp3, double volume) override {
        music = mp3;
        musicVolume = volume;
        ++musicStarts;
    }
    void stopMusic() override { music = {}; }
    void setMusicVolume(double volume) override { musicVolume = volume; }
    void playEffect(std::string_view mp3, double volume) override { effects.push_back({mp3, volume}); }
    void pump() override {}
};

} // namespace tamblewick
