/*
 * Repeats the background track with a pause between plays, plays effects on request, and stores
 * the two switches. Each switch setter changes its flag and then saves both, and init reads the
 * same record back before it tries to start the music.
 */
#include "game/controller/VoiceController.h"

#include "engine/audio/Audio.h"
#include "game/builtin/BuiltinAssets.h"
#include "game/gameconfig/Configrations.h"
#include "game/service/LocalFiles.h"

namespace tamblewick {
namespace {

constexpr Milliseconds PAUSE_BETWEEN_PLAYS = 2000;
constexpr double EFFECT_VOLUME = 0.2;

} // namespace

// The switch is tested again when the pause is over, so music turned off meanwhile stays silent.
VoiceController::VoiceController(Audio& audio) : audio_(audio) {
    listen(audio_.musicEnded, [this] { after(PAUSE_BETWEEN_PLAYS, [this] { playRack(); }); });
}

void VoiceController::init() {
    const Value saved = readValueFile(dataFile(Configrations::VOICE_FILE_NAME));
    if (saved.isRecord()) {
        SOUND_DISABLE = saved["sound"].isTruthy();
        MUSIC_DISABLE = saved["music"].isTruthy();
    } else if (!isInitialised_) {
        // Without a saved record the first call turns both on, while a later call leaves the
        // switches as they are.
        SOUND_DISABLE = MUSIC_DISABLE = true;
    }
    isInitialised_ = true;
    playRack();
}

void VoiceController::setMusic(bool on) {
    MUSIC_DISABLE = on;
    if (on)
        playRack();
    else
        audio_.stopMusic();
    save();
}

void VoiceController::setSound(bool on) {
    SOUND_DISABLE = on;
    save();
}

// The volume is kept for the next start of the track as well as applied now, but it is not part of
// the saved record.
void VoiceController::setMusicVoice(double volume) {
    musicVolume_ = volume;
    audio_.setMusicVolume(volume);
}

void VoiceController::playRack() {
    if (MUSIC_DISABLE)
        audio_.playMusic(builtinAsset("music.mp3"), musicVolume_);
}

void VoiceController::playSound(const std::string& type) {
    if (SOUND_DISABLE)
        audio_.playEffect(builtinAsset(type + ".mp3"), EFFECT_VOLUME);
}

void VoiceController::save() const {
    writeValueFile(dataFile(Configrations::VOICE_FILE_NAME),
                   Record{{"music", MUSIC_DISABLE}, {"sound", SOUND_DISABLE}});
}

} // namespace tamblewick
