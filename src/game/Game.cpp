/*
 * Sizes the view, loads the queued assets behind a load bar and then starts the game. Control goes
 * from start() through the store's progress callback to onProgress(), which at a ratio of 1 hands
 * over the baked documents and starts GameController. Progress reports also ask for frame events,
 * and enterFrame() passes each on as a tick.
 */
#include "game/Game.h"

#include "engine/core/Files.h"
#include "engine/device/Runtime.h"
#include "game/Devices.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/LanguageController.h"
#include "game/model/gameSpec/SpecController.h"
#include "game/view/component/GreenProgressBar.h"

#include <algorithm>

namespace tamblewick {
namespace {

const std::string& requiredDocument(const std::string& folder, std::string_view name) {
    // An empty document counts as missing. The folder serves the message only; the store is asked
    // by name.
    const std::string& document = Game::assets().getXml(name);
    if (document.empty())
        throw FileError("The file " + Runtime::instance().services().assetFolder + "/" + folder + "/" +
                        std::string(name) + ".xml is missing. Start the game with ./run, which bakes it anew.");
    return document;
}

void handOverDocuments() {
    const std::string& language = Configrations::instance().Language;
    SpecController::instance().initXml(requiredDocument("xml", "game"));
    LanguageController::getInstance().setLanguageXML(
        requiredDocument("lan/" + language, LanguageController::languageOf(language).document));
}

} // namespace

void Game::start() {
    const Size view = Devices::getDeviceDetails();
    Configrations& config = Configrations::instance();
    config.ViewPortWidth = view.width;
    config.ViewPortHeight = view.height;
    // The smaller ratio wins, so that what is scaled by it fits both ways: twice the desktop's
    // width at the same height gives 1.
    config.ViewScale = std::min(view.width / Devices::DESKTOP.width, view.height / Devices::DESKTOP.height);

    const auto gameContainer = add<Sprite>();
    loadBar_ = add<Sprite>()->add<GreenProgressBar>(0.2 * view.width, 0.05 * view.height, 2);
    loadBar_->setPosition(0.9 * view.width - loadBar_->bar_width, 0.8 * view.height);
    loadBar_->setComment("loading ... ");
    loadBar_->setTouchable(false);

    GameController::instance().show(gameContainer);
    assets().loadQueue(guard([this](double ratio) { onProgress(ratio); }));
}

void Game::onProgress(double ratio) {
    // A ratio of 0 leaves the "loading ... " text standing; 0.42 shows as "42%".
    if (ratio > 0) {
        loadBar_->setProgress(ratio);
        loadBar_->setComment(std::to_string(toInt(ratio * 100)) + "%");
    }
    if (ratio == 1) {
        after(500, [this] { std::exchange(loadBar_, nullptr)->dispose(); });
        // The documents go first, so that the started game finds its specs and texts. A missing
        // one throws, which leaves isLoaded_ false and the game unstarted.
        handOverDocuments();
        isLoaded_ = true;
        GameController::instance().start();
    }
    wantEnterFrame(true);
}

void Game::enterFrame() {
    GameController::instance().tick();
}

} // namespace tamblewick
