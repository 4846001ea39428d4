#pragma once

#include "engine/core/Owner.h"

#include <string>

namespace tamblewick {

class Audio;

/// The music loop, the five effects, and the player's two switches, which are kept in a local file.
class VoiceController : public Owner, public Singleton<VoiceController> {
public:
    static constexpr const char* SOUND_BUTTON = "button";
    static constexpr const char* SOUND_HARVEST = "harvest";
    static constexpr const char* SOUND_PLOW = "plow";
    static constexpr const char* SOUND_SEED = "seed";
    static constexpr const char* SOUND_WATER = "water";

    explicit VoiceController(Audio& audio);

    // In spite of their names, true means ON. Both are off until `init`.
    bool MUSIC_DISABLE = false;
    bool SOUND_DISABLE = false;

    /// Reads the switches and starts the music.
    void init();
    void setMusic(bool on);
    void setSound(bool on);
    void setMusicVoice(double volume);
    /// Starts the track from its beginning, if the music is on.
    void playRack();
    void playSound(const std::string& type);

private:
    void save() const;

    Audio& audio_;
    double musicVolume_ = 0.3;
    bool isInitialised_ = false;
};

inline void playButtonSound() {
    VoiceController::instance().playSound(VoiceController::SOUND_BUTTON);
}

} // namespace tamblewick
