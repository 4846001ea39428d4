#pragma once

#include "engine/audio/Audio.h"

#include <memory>

namespace tamblewick {

/// Plays through the sound card, and is silent when there is none.
class MixerAudio final : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    void playMusic(std::string_view mp3, double volume) override;
    void stopMusic() override;
    void setMusicVolume(double volume) override;
    void playEffect(std::string_view mp3, double volume) override;
    void pump() override;

private:
    struct Device;

    std::unique_ptr<Device> device_;
};

} // namespace tamblewick
