#pragma once

#include "engine/core/Signal.h"

#include <string_view>

namespace tamblewick {

/// One music track and any number of overlapping effects. Clips are MP3 bytes that last for the whole run; volumes go
/// from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// The track has played to its end. Stopping or replacing it does not count.
    Signal<> musicEnded;

    /// Plays the track once from its beginning, in place of any other.
    virtual void playMusic(std::string_view mp3, double volume) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;
    virtual void playEffect(std::string_view mp3, double volume) = 0;

    /// Emits `musicEnded` when it is due.
    virtual void pump() = 0;
};

} // namespace tamblewick
