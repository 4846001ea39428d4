/*
 * Plays one music track and overlapping effects through SDL_mixer. The device exists only if both
 * the audio subsystem and the mixer opened, and without it the playing methods do nothing. Music
 * is decoded from its bytes as it plays, so its stream stays open beside it, while effects are
 * decoded whole and cached. The end of a track is found by polling in pump(), which has to be
 * called regularly.
 */
#include "engine/audio/MixerAudio.h"

#include "engine/core/Trace.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace tamblewick {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int EFFECT_CHANNELS = 32;

int mixerVolume(double volume) {
    // Out-of-range volumes are clamped first; 0.5 becomes 64 of the mixer's 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

/// Held here because the mixer, when told to close a stream, forgets to after a damaged clip.
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream streamOf(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

} // namespace

struct MixerAudio::Device {
    // Declared before the music that reads from it, because members are destroyed in reverse
    // order.
    Stream musicStream{nullptr, SDL_RWclose};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    /// Decoded on first use, and known again by where their bytes lie.
    std::map<const char*, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects;
};

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0) {
            Mix_AllocateChannels(EFFECT_CHANNELS);
            device_ = std::make_unique<Device>();
            return;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    trace(std::string("no sound : ") + SDL_GetError());
}

MixerAudio::~MixerAudio() {
    if (!device_)
        return;
    // Music and chunks have to be freed while the mixer is still open.
    device_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::playMusic(std::string_view mp3, double volume) {
    if (!device_)
        return;
    // Frees the old music before the next line closes the stream it reads from.
    stopMusic();
    device_->musicStream = streamOf(mp3);
    device_->music.reset(Mix_LoadMUSType_RW(device_->musicStream.get(), MUS_MP3, SDL_FALSE));
    setMusicVolume(volume);
    if (!device_->music || Mix_PlayMusic(device_->music.get(), 0) != 0) {
        trace(std::string("no music : ") + SDL_GetError());
        stopMusic();
    }
}

void MixerAudio::stopMusic() {
    if (device_)
        device_->music.reset();
}

void MixerAudio::setMusicVolume(double volume) {
    if (device_)
        Mix_VolumeMusic(mixerVolume(volume));
}

void MixerAudio::playEffect(std::string_view mp3, double volume) {
    if (!device_)
        return;
    // A clip that fails to decode leaves a null entry, so its next use tries again.
    auto& effect = device_->effects.try_emplace(mp3.data(), nullptr, Mix_FreeChunk).first->second;
    if (!effect)
        effect.reset(Mix_LoadWAV_RW(streamOf(mp3).get(), SDL_FALSE));
    // Negative when no channel is free; the effect is then dropped and cuts off no other.
    const int channel = Mix_GroupAvailable(-1);
    if (!effect || channel < 0)
        return;
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, effect.get(), 0);
}

void MixerAudio::pump() {
    // Music still held but no longer playing has ended. A stopped track is not held, so it emits
    // nothing.
    if (!device_ || !device_->music || Mix_PlayingMusic())
        return;
    // Let go before emitting, so that the signal comes once and a handler can start the next
    // track.
    stopMusic();
    musicEnded.emit();
}

} // namespace tamblewick
