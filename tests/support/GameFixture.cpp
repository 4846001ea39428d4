/*
 * Drives the client as a player would, from the launch through taps and typing, while a scripted
 * server answers. A launch builds the stage first and then the desktop or phone entry on top of
 * it; a login goes on until there is a player and the farm has arrived. The clock is manual, so
 * the waiting helpers run frames or skip time themselves, and most of them end in settle, which
 * lets requests finish. Requests without a script end up in respond.
 */
#include "support/GameFixture.h"

#include "engine/remoting/Packet.h"
#include "engine/ui/TextInput.h"
#include "game/Devices.h"
#include "game/Marnolt_andriod.h"
#include "game/StandInPhone.h"
#include "game/builtin/BuiltinAssets.h"
#include "game/model/avatar/Map.h"
#include "game/service/OperationManager.h"
#include "game/view/FarmScene.h"
#include "game/view/render/menu/MenuListRender.h"
#include "game/view/render/tool/EditToolsRender.h"
#include "game/view/ui/EditToolsUI.h"

#include <filesystem>

namespace tamblewick {
namespace {

// Bounds the waits, so that a login or a request that hangs fails the test instead of running for
// ever.
constexpr int PATIENCE_IN_FRAMES = 1000;

} // namespace

// The title dates the next login reward 80000 seconds after the start, so none is due when a test
// begins.
GameFixture::GameFixture()
    : account{{"gameuid", "7"},
              {"name", "Tess"},
              {"coin", 1000},
              {"gem", 20},
              {"exp", 0},
              {"love", 0},
              {"title", std::to_string(START + 80000) + ":1"},
              {"user_factory", Record{{"other", "0"}}}} {}

GameFixture::~GameFixture() {
    quit();
}

void GameFixture::launch() {
    quit();
    stage_ = std::make_unique<TestStage>(TestStageOptions{.screenSize = screenSize,
                                                          .http = &connection(),
                                                          .clock = &clock,
                                                          .deviceLanguage = language,
                                                          .homeFolder = home.path(),
                                                          .seed = seed});
    const Settings settings{.gatewayHost = gatewayHost, .signingKey = SIGNING_KEY, .userId = userId};
    if (onPhone || screenSize != Devices::DESKTOP)
        entry_ = std::make_unique<Marnolt_andriod>(stage_->runtime(), settings, makePhone());
    else
        entry_ = std::make_unique<FarmFramework>(stage_->runtime(), settings);
    entry_->launch();
}

// The telephony id takes the current user id, and the exchange yields the former one. A relaunch
// as the same user keeps the saved file; going from device-7 to device-8 removes it.
Phone GameFixture::makePhone() {
    // Another user has another phone, which has not saved the former one's id.
    if (const auto former = std::exchange(phoneSettings.telephonyId, userId); !former.empty() && former != userId)
        std::filesystem::remove(home.path() + "/farm/__i.txt");
    return standInPhone(stage_->runtime(), phoneSettings);
}

// The fields stay in the account for later logins too.
void GameFixture::logIn(const Record& fields) {
    for (const auto& [key, value] : fields)
        account.set(key, value);
    launch();
    for (int frame = 0; frame < PATIENCE_IN_FRAMES && !game().localPlayer; ++frame)
        screen().frames();
    ASSERT_TRUE(game().localPlayer) << "the login did not succeed";
    arrive();
    server.requests.clear();
}

void GameFixture::quit() {
    // The entry was given the stage's runtime, so it goes before the stage. On a first launch both
    // are null and the resets do nothing.
    entry_.reset();
    server.hangUp();
    stage_.reset();
}

void GameFixture::refuseLogins(int count) {
    // The refusals are queued before the start, since the login it sends is to meet the first of
    // them.
    for (int refusal = 0; refusal < count; ++refusal)
        server.refuseNext(Routes::LOGIN);
    game().start();
    settle();
    arrive();
}

// Runs one frame before asking, so that a request sent in that frame is waited for too. If the
// wait is given up, frame has reached the limit and the check fails.
void GameFixture::settle() {
    int frame = 0;
    do
        screen().frames();
    while (!OperationManager::getInstance().isIdle() && ++frame < PATIENCE_IN_FRAMES);
    EXPECT_LT(frame, PATIENCE_IN_FRAMES) << "the requests do not come to an end";
}

void GameFixture::flush() {
    // In steps: one long jump would hold the batch back, and the gateway dates a feeding by its arrival.
    for (int step = 0; step < 4; ++step)
        screen().skip(500);
    settle();
}

// The clock moves on only after the first answers are in, by 3.1 seconds altogether, and the
// second settle takes up requests made meanwhile.
void GameFixture::arrive() {
    settle();
    screen().skip(1000);
    screen().skip(2100);
    settle();
}

// Tile 3, 4 is aimed at as 3.5, 4.5, since whole numbers would not give its middle.
Point GameFixture::at(int x, int y) {
    return farm().localToGlobal(Map::intance().iosToScene(x + 0.5, y + 0.5));
}

void GameFixture::tapText(std::string_view key) {
    SCOPED_TRACE(key);
    screen().tap(screen().findByText(getString(key)));
}

void GameFixture::tapNamed(std::string_view name) {
    SCOPED_TRACE(name);
    screen().tap(screen().findByName(name));
}

void GameFixture::tapTab(std::string_view page) {
    screen().tap(screen().findWhere<MenuListRender>([&](const auto& tab) { return tab.data() == page; }));
    screen().advance(500);
    settle();
}

void GameFixture::useToolbar(std::string_view icon) {
    tap<EditToolsRender>();
    // Searches inside the toolbar only, so that the same picture elsewhere is not tapped.
    screen().tap(screen().findByTexture(icon, screen().find<EditToolsUI>().get()));
}

void GameFixture::write(std::string_view text) {
    tap<TextInput>();
    screen().type(text);
}

// Recognises a clip by the address of its built-in data. Effects other than these five are left
// out, and a repeated sound is listed again.
std::vector<std::string> GameFixture::sounds() {
    std::vector<std::string> names;
    for (const auto& effect : screen().audio().effects)
        for (const std::string name : {"button", "harvest", "plow", "seed", "water"})
            if (effect.clip.data() == builtinAsset(name + ".mp3").data())
                names.push_back(name);
    return names;
}

std::optional<std::string> GameFixture::respond(const std::string& body) {
    Record answer;
    if (decodeCall(body).value().argument["commandName"] == Routes::LOGIN) {
        answer = loginAnswer;
        // Set last, so that the account wins over one given in loginAnswer.
        answer.set("user_account", account);
    }
    answer.set("__code", 0);
    answer.set("__end_time", now());
    return encodeAnswer(answer);
}

} // namespace tamblewick
