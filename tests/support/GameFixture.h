#pragma once

#include "engine/device/Phone.h"
#include "game/controller/DialogController.h"
#include "game/controller/GameController.h"
#include "game/gameconfig/LanguageController.h"
#include "game/gameconfig/Routes.h"
#include "game/gameconfig/Settings.h"
#include "support/TestServer.h"
#include "support/TestStage.h"
#include "support/TraceLog.h"

#include <gmock/gmock.h>

namespace tamblewick {

class FarmFramework;

/// The whole client with its baked assets, without a window, on a manual clock. Its server logs `account` in and
/// accepts every other request without a word; `server` scripts anything else.
class GameFixture : public testing::Test {
protected:
    static constexpr const char* SIGNING_KEY = "test key";
    /// The server second at which every test begins.
    static constexpr int START = ManualClock::START / 1000;

    GameFixture();
    ~GameFixture() override;

    // What to set before `launch` or `logIn`.
    std::string userId = "device-7";
    std::string language = "en";
    std::string gatewayHost = "127.0.0.1:1";
    /// Of the client's random numbers.
    std::uint64_t seed = 1;
    /// Any size but the desktop's means the phone entry.
    Size screenSize{1024, 768};
    /// Asks for the phone entry at the desktop's size too.
    bool onPhone = false;
    /// Its telephony id is always `userId`.
    PhoneSettings phoneSettings;
    /// A returning player of level 0 with an empty farm, to whom no dialog is due.
    Record account;
    /// Further fields of the login's answer.
    Record loginAnswer;

    /// Starts the client, anew if it is running; the home folder and the clock go on.
    void launch();
    /// Launches with these fields set in the account, waits until the farm and the HUD stand, and forgets the requests.
    void logIn(const Record& fields = {});
    void quit();

    /// Restarts the game and refuses so many logins in a row, each of which is a failure: from the third of the run on,
    /// the game offers only to quit.
    void refuseLogins(int count);
    /// Runs frames until no request is waiting or out.
    void settle();
    /// Lets the batch of farm actions leave and be answered.
    void flush();
    /// Waits until the farm that was asked for stands, and the clouds are gone.
    void arrive();
    /// The server second now.
    int now() const { return static_cast<int>(clock.calendarTime() / 1000); }

    TestStage& screen() { return *stage_; }
    static GameController& game() { return GameController::instance(); }
    static FarmScene& farm() { return *game().currentFarm; }
    /// The middle of a tile, on the screen.
    static Point at(int x, int y);

    /// The row of that kind which shows the text, or null.
    template <class Row>
    std::shared_ptr<Row> rowWith(std::string_view text) {
        return screen().findWhere<Row>([&](Row& row) { return screen().findByText(text, &row) != nullptr; });
    }

    /// Taps the topmost control of that kind.
    template <class Control>
    void tap() {
        screen().tap(screen().find<Control>());
    }
    /// Taps the topmost text of this language key.
    void tapText(std::string_view key);
    void tapNamed(std::string_view name);
    /// Taps the button with this caption, or the cross, in the row that shows the text.
    template <class Row>
    void tapInRow(std::string_view text, std::string_view caption = "") {
        const auto row = rowWith<Row>(text);
        ASSERT_TRUE(row) << "no row shows " << text;
        screen().tap(caption.empty() ? screen().findByName("removeButton", row.get())
                                     : screen().findByText(caption, row.get()));
    }
    /// Turns the open menu to a page.
    void tapTab(std::string_view page);
    /// Opens the edit toolbar and taps the tool with this icon.
    void useToolbar(std::string_view icon);
    /// Types into the topmost input.
    void write(std::string_view text);

    /// Whether the text of this language key is on view.
    bool shows(std::string_view key) { return screen().findByText(getString(key)) != nullptr; }
    template <class Panel>
    bool isOpen() {
        return screen().find<Panel>() != nullptr;
    }
    /// The names of the sound effects so far.
    std::vector<std::string> sounds();

    /// What the client posts its requests to.
    virtual HttpClient& connection() { return server; }
    /// The phone entry's phone.
    virtual Phone makePhone();
    /// The body of the response to a request that is not scripted.
    virtual std::optional<std::string> respond(const std::string& body);

    TraceLog traces;
    TemporaryFolder home;
    ManualClock clock;
    TestServer server{[this](const std::string& body) { return respond(body); }};

private:
    std::unique_ptr<TestStage> stage_;
    std::unique_ptr<FarmFramework> entry_;
};

} // namespace tamblewick
