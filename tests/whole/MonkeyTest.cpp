#include "whole/Monkey.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/remoting/Packet.h"
#include "game/model/player/GamePlayer.h"
#include "game/service/OperationManager.h"
#include "game/view/ui/HudButtons.h"
#include "gateway/account/AccountRecords.h"
#include "support/Books.h"
#include "support/PlayFixture.h"
#include "whole/MoodyConnection.h"

#include <fmt/format.h>

#include <array>
#include <numeric>

namespace tamblewick {
namespace {

using testing::IsEmpty;
using Mood = MoodyConnection::Mood;

constexpr int EVENTS = 1000;

/// A monkey let loose on the client. The seed decides all: the entry, the language, the account, every event and every
/// whim of the connection.
class MonkeyRun final : public PlayFixture {
public:
    MonkeyRun(int runSeed, Mood mood) : mood_(mood), random_(runSeed), monkey_(random_.index(1 << 30)) {
        constexpr Size SCREENS[] = {{1024, 768}, {1280, 720}, {1024, 768}, {800, 480}, {2400, 1080}};
        seed = random_.index(1 << 30);
        dice = ScriptedRandom(random_.index(1 << 30));
        screenSize = SCREENS[runSeed % std::size(SCREENS)];
        language = LanguageController::LANGUAGES[random_.index(std::size(LanguageController::LANGUAGES))].code;
        mayBeRefused = mood == Mood::Hostile;
        // A strained login's answer sets the client's clock late by the time it took.
        if (mood == Mood::Strained)
            clockLateness = MoodyConnection::SLOWEST_LOGIN / 1000.0;
        if (const int wealth = runSeed % 3; wealth > 0)
            arrange([&](Account& player) {
                settleOn(player, *gateway.findAccount(wealth == 1 ? "3" : "6"), wealth == 1 ? 4 : 500);
            });
    }

    ~MonkeyRun() override { quit(); }

    /// Gives all that happened: the events, the requests and what became of their answers.
    std::vector<std::string> play(int events) {
        relaunch();
        for (int event = 1; event <= events && !HasFailure(); ++event) {
            note(fmt::format("{}: {}", event, random_.next() < 0.02 ? jumpInTime() : monkey_.act(screen())));
            if (random_.next() < 0.05)
                screen().drawCalls();
            expectNoAlarmingTrace();
            // Before the first login the strings may not have come, which only a hostile run excuses.
            if (mood_ == Mood::Hostile || (mood_ == Mood::Strained && game().localPlayer))
                hasGivenUp_ = hasGivenUp_ || shows("systemTip01");

            if (screen().runtime().isExiting() || (hasGivenUp_ && random_.next() < 0.1))
                relaunch();
            else if (mood_ == Mood::Hostile && event % 200 == 0)
                expectRecovery();
            else if (mood_ != Mood::Hostile && random_.next() < 0.05)
                expectBooksToAgree();
        }
        if (mood_ != Mood::Hostile && !HasFailure()) {
            expectBooksToAgree();
            connection_->mood = Mood::Ordinary;
            game().visitFriend();
            settle();
            expectSameBooks();
        }
        return story_;
    }

    void printReach() const {
        fmt::print("routes: {}\npanels: {}\n", fmt::join(routes_, " "), fmt::join(monkey_.panelsSeen(), " "));
    }

private:
    void TestBody() override {}
    HttpClient& connection() override { return *connection_; }

    void note(const std::string& line) {
        static const bool isLogged = std::getenv("MONKEY_LOG");
        if (isLogged)
            std::cout << line << std::endl;
        story_.push_back(line);
    }

    std::optional<std::string> respond(const std::string& body) override {
        const Value request = decodeCall(body).value().argument;
        const std::string route = request["commandName"].toText();
        routes_.insert(route);
        note("    " + toJson(request));
        const int love = route == Routes::HELPFRIEND ? stored().love : 0;
        // What the client sends between a request turned away and the login of the restart stands on books in doubt.
        if (mood_ == Mood::Strained)
            mayBeRefused = toCome_.refusals != connection_->turnedAway();
        auto response = PlayFixture::respond(body);
        if (route == Routes::HELPFRIEND)
            toCome_.love += stored().love - love;
        else if (route == Routes::INVITEFRIEND && !localPlayer().isFriend(request["target"].toText()))
            toCome_.friends.insert(request["target"].toText());
        else if (route == Routes::ACCEPTFRIEND)
            toCome_.friends.erase(request["target"].toText());
        else if (route == Routes::LOGIN)
            toCome_ = {.refusals = connection_->turnedAway()};
        return response;
    }

    void relaunch() {
        note("launch");
        quit();
        connection_.emplace(
            clock, random_.index(1 << 30), [this](const std::string& body) { return respond(body); },
            [this](const std::string& whim) { note("        " + whim); });
        connection_->mood = mood_;
        hasGivenUp_ = false;
        launch();
        screen().frames(2);
    }

    std::string jumpInTime() {
        // In the running game a batch leaves within two seconds, and a healthy answer does not take hours.
        if (mood_ != Mood::Hostile)
            flush();
        const int seconds = random_.pick(std::array{10, 40, 150, 900, 3700, 15'000, 30'000, 90'000, 500'000});
        screen().skip(seconds * Milliseconds{1000});
        return fmt::format("let {} seconds pass", seconds);
    }

    /// An exception in a success step is swallowed; and with sound answers nothing is missing or unknown.
    void expectNoAlarmingTrace() {
        for (const std::string& line : std::exchange(traces.lines, {})) {
            const bool isAboutData = line.starts_with("no asset") || line.starts_with("no language") ||
                                     line.starts_with("FIELD") || line.starts_with("error ----");
            if (line.starts_with("the callback") || line == "command error" ||
                (isAboutData && mood_ != Mood::Hostile && game().localPlayer))
                ADD_FAILURE() << "trace: " << line;
        }
    }

    /// Unlike a new login, this leaves the dialogs open and the client's copy to drift on. After a request was turned
    /// away, the books are known again only from the login of the restart.
    void expectBooksToAgree() {
        flush();
        if (!game().localPlayer || toCome_.refusals != connection_->turnedAway())
            return;
        Account held = stored();
        held.love -= toCome_.love;
        std::erase_if(held.friends, [this](const std::string& id) { return toCome_.friends.contains(id); });
        EXPECT_THAT(Books(localPlayer()).differencesFrom(Books(GamePlayer(accountRecord(held))), clockLateness),
                    IsEmpty())
            << "client against gateway";
    }

    /// Once the connection is sound again, what outlives a restart must work again, even after the offer to quit.
    void expectRecovery() {
        note("recover");
        connection_->mood = Mood::Prompt;
        screen().skip(40'000);
        settle();
        if (game().localPlayer) {
            // The offer to quit can be put aside with the back key, and then the game goes on.
            if (hasGivenUp_ || shows("systemTip01"))
                screen().back();
            expectSent(Routes::VISITFRIEND, [&] { game().visitFriend("7"); });
            // A wrong "gameuid" is refused with every request until the client is started anew.
            if (localPlayer().gameuid == stored().gameuid)
                expectLongLivedButtonsToWork();
        }
        relaunch();
    }

    void expectLongLivedButtonsToWork() {
        // Out of the way: the phone's own sheets, and a tutorial that might open the calendar.
        while (!screen().runtime().overlay().children().empty() && screen().findByName("sheetCancel"))
            screen().back();
        arrange([this](Account& player) {
            player.missions.clear();
            player.friends.clear();
            player.helpTimes.clear();
            player.skillTime = 0;
            player.fields = {{1, "10017", 0, 0, static_cast<double>(now())}};
            player.factory.queue = {"70001"};
            player.factory.finished = 1;
        });
        const auto travel = [this](const std::string& gameuid) {
            game().visitFriend(gameuid);
            settle();
            screen().skip(6000);
            DialogController::instance().destroy();
        };
        const auto press = [this](const std::shared_ptr<DisplayObject>& button) {
            return [this, button] { screen().tap(button); };
        };

        travel("");
        expectSent(Routes::UserSkill, press(screen().find<SkillButton>()));
        expectSent(Routes::CREAT_MISSIONS, press(screen().find<TaskButton>()));
        DialogController::instance().showFacPanel();
        expectSent(Routes::HARVEST_FORMULA, press(screen().findByName("harvestButton")));
        travel("7");
        expectSent(Routes::INVITEFRIEND, press(screen().find<InviteButton>()));
        expectSent(Routes::HELPFRIEND, press(screen().find<HelpButton>()));
    }

    void expectSent(Routes::Route route, const std::function<void()>& act) {
        auto reached = std::exchange(routes_, {});
        act();
        settle();
        EXPECT_TRUE(routes_.contains(route)) << "nothing sends " << route << " any more";
        routes_ = std::move(reached);
    }

    const Mood mood_;
    SeededRandom random_;
    Monkey monkey_;
    std::optional<MoodyConnection> connection_;
    std::vector<std::string> story_;
    std::set<std::string> routes_;
    /// What the client hears of only at its next login: the love for a help, and that an invitation was accepted. And
    /// how many requests had been turned away by the last login.
    struct {
        int love = 0;
        std::set<std::string> friends;
        int refusals = 0;
    } toCome_;
    bool hasGivenUp_ = false;
};

/// The usual few, or those that MONKEY_SEEDS names: "17" or "100-199".
std::vector<int> seeds() {
    const char* asked = std::getenv("MONKEY_SEEDS");
    const auto ends = split(asked && *asked ? asked : "0-2", '-');
    std::vector<int> all(std::max(0, toInt(ends.back()) - toInt(ends.front()) + 1));
    std::iota(all.begin(), all.end(), toInt(ends.front()));
    return all;
}

class MonkeyTest : public testing::TestWithParam<int> {
protected:
    static void letLoose(Mood mood) {
        // Said beforehand, since a crash leaves no time for it.
        std::cout << "to replay: MONKEY_LOG=1 MONKEY_SEEDS=" << GetParam() << " whole_tests --gtest_filter='*."
                  << testing::UnitTest::GetInstance()->current_test_info()->name() << "'" << std::endl;
        MonkeyRun run(GetParam(), mood);
        run.play(EVENTS);
        run.printReach();
    }
};

TEST_P(MonkeyTest, KeepsTheBooksWithPromptAnswers) {
    letLoose(Mood::Prompt);
}

TEST_P(MonkeyTest, KeepsTheBooksWithOrdinaryLatency) {
    letLoose(Mood::Ordinary);
}

TEST_P(MonkeyTest, KeepsTheBooksThroughSlowRestarts) {
    letLoose(Mood::Strained);
}

TEST_P(MonkeyTest, SurvivesAHostileServer) {
    letLoose(Mood::Hostile);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

TEST(MonkeyReplay, TheSameSeedTellsTheSameStory) {
    const auto story = [] { return MonkeyRun(1, Mood::Hostile).play(250); };
    const auto first = story();
    EXPECT_EQ(first, story());
}

} // namespace
} // namespace tamblewick
