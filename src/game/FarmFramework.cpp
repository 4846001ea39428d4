/*
 * Starts the game and ties it to the runtime's signals. launch() puts up a startup picture, queues
 * the assets for the requested language and has onRootCreated() bring the game onto the stage.
 * After that the signals set the music volume, pass on the back key and send the list of updates.
 */
#include "game/FarmFramework.h"

#include "engine/device/Runtime.h"
#include "engine/display/Image.h"
#include "game/Application.h"
#include "game/Game.h"
#include "game/builtin/BuiltinAssets.h"
#include "game/service/LocalFiles.h"

namespace tamblewick {
namespace {

constexpr double MUSIC_VOLUME_IN_FRONT = 0.2;
constexpr Milliseconds EXIT_PATIENCE = 2000;

} // namespace

FarmFramework::FarmFramework(Runtime& runtime, const Settings& settings)
    : runtime_(runtime), application_(std::make_unique<Application>(runtime, settings)) {}

// Defined here, where Application is a complete type, as its unique_ptr needs for deleting it.
FarmFramework::~FarmFramework() = default;

void FarmFramework::launch() {
    Devices::getDeviceDetails();
    setPlatform();
}

void FarmFramework::setPlatform() {
    Configrations::instance().PLATFORM = "PC";
    setBackGround();
    init();
}

void FarmFramework::setBackGround() {
    // The overlay keeps the picture out of the stage, where the game's root is added later.
    background_ = runtime_.overlay().add<Image>(decodeTexture(builtinAsset("startup.png"), 2, "startup"));
    background_->setSize(Devices::getDeviceDetails());
    background_->setTouchable(false);
}

void FarmFramework::init() {
    const LanguageInfo& language = LanguageController::languageOf(requestedLanguage());
    Configrations::instance().Language = language.code;

    AssetStore& assets = Game::assets();
    assets.enqueue("lan/" + std::string(language.code));
    // The font goes by a code of its own, apart from that of the language.
    assets.enqueue("font/" + std::string(language.fontCode));
    assets.enqueue("xml");
    assets.enqueue("textures");

    after(0, [this] { onRootCreated(); });
    listenToRuntime();
}

void FarmFramework::onRootCreated() {
    // The root is ready so soon that the picture would only flash, so it fades while the loading begins beneath it.
    const auto picture = std::exchange(background_, nullptr);
    // The overlay still owns the picture after this function returns, so the callback needs no
    // more than a reference to dispose it.
    picture->tween(
        {.seconds = 0.8, .easing = Easing::EaseIn, .alpha = 0, .onComplete = [&shown = *picture] { shown.dispose(); }});
    const auto root = runtime_.stage().add<Game>();
    root_ = root;
    root->start();
}

void FarmFramework::listenToRuntime() {
    listen(runtime_.activated, [] { VoiceController::instance().setMusicVoice(MUSIC_VOLUME_IN_FRONT); });
    listen(runtime_.deactivated, [] {
        VoiceController::instance().setMusicVoice(0);
        UpdateController::instance().sendUpdateList();
    });
    listen(runtime_.backKey, [this] {
        // Until then there is neither a text nor a skin to ask the question with.
        if (const auto root = root_.lock(); root && root->isLoaded())
            GameController::instance().onKeyCancel();
    });
    listen(runtime_.exiting, [this] {
        // The list must be sent before the wait, or the manager could look idle with updates still
        // unsent. The wait ends after 2000 ms at the latest, so a stalled request cannot hold up
        // the exit.
        UpdateController::instance().sendUpdateList();
        runtime_.waitUntil([] { return OperationManager::getInstance().isIdle(); }, EXIT_PATIENCE);
    });
}

} // namespace tamblewick
