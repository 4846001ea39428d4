#include "game/Game.h"

#include "engine/core/Files.h"
#include "engine/device/Runtime.h"
#include "game/Devices.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/LanguageController.h"
#include "game/model/gameSpec/SpecController.h"

#include <algorithm>

namespace tamblewick {
namespace {

const std::string& requiredDocument(const std::string& folder, std::string_view name) {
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
    config.ViewScale = std::min(view.width / Devices::DESKTOP.width, view.height / Devices::DESKTOP.height);

    const auto gameContainer = add<Sprite>();
    GameController::instance().show(gameContainer);
    assets().loadQueue(guard([this](double ratio) { onProgress(ratio); }));
}

void Game::onProgress(double ratio) {
    if (ratio == 1) {
        handOverDocuments();
        GameController::instance().start();
    }
    wantEnterFrame(true);
}

void Game::enterFrame() {
    GameController::instance().tick();
}

} // namespace tamblewick
