/*
 * Drives the whole game through its start, visits, quitting, background, sound and remembered
 * players. The suites are other names for two fixtures: GameFixture, whose server answers as the
 * test scripts it, and PlayFixture, whose gateway keeps books of its own. Tests move time with
 * frames() and skip(), and use server.hold() to look at the state between a request and its
 * answer. Files in the home folder last from one logIn() to the next, so a second login shows what
 * a new run remembers.
 */
#include "engine/core/Files.h"
#include "game/controller/FieldController.h"
#include "game/controller/FriendInfoController.h"
#include "game/controller/UpdateController.h"
#include "game/controller/VoiceController.h"
#include "game/gameconfig/Configrations.h"
#include "game/service/LocalFiles.h"
#include "game/view/component/GreenProgressBar.h"
#include "game/view/loading/CloudLoadingScreen.h"
#include "game/view/panel/ConfirmPanel.h"
#include "support/PlayFixture.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using StartUp = GameFixture;

// With the login held, the stages can be seen one by one: the picture, the loading text before any
// request or music, then the full bar with the login sent. The clouds must stay until the answer
// is released.
TEST_F(StartUp, GoesFromThePictureThroughTheCloudsToTheFarm) {
    server.hold();
    launch();
    EXPECT_TRUE(screen().findByTexture("startup"));
    screen().frames();
    EXPECT_TRUE(screen().findByText("loading ... "));
    EXPECT_THAT(server.requests, IsEmpty());
    EXPECT_EQ(screen().audio().musicStarts, 0);

    screen().frames(20);
    EXPECT_TRUE(screen().findByText("100%"));
    EXPECT_THAT(server.routes(), ElementsAre(Routes::LOGIN));
    EXPECT_EQ(screen().audio().musicStarts, 1);
    screen().skip(1000);
    EXPECT_FALSE(screen().find<GreenProgressBar>() || screen().findByTexture("startup"));
    EXPECT_TRUE(isOpen<CloudLoadingScreen>());
    EXPECT_EQ(screen().drawCalls(), 1);

    server.release();
    settle();
    EXPECT_FALSE(isOpen<CloudLoadingScreen>());
    EXPECT_EQ(localPlayer().name, "Tess");
    EXPECT_THAT(server.routes(), ElementsAre(Routes::LOGIN, Routes::CREATWEED, Routes::GETSTRANGERS));
}

// After one frame the game is still loading, so neither press of the back key may open the
// question about quitting.
TEST_F(StartUp, AsksNoQuestionBeforeItsTextsHaveLoaded) {
    launch();
    screen().frames();
    screen().runtime().backKey.emit();
    screen().runtime().backKey.emit();
    EXPECT_FALSE(isOpen<ConfirmPanel>());
}

TEST_F(StartUp, TakesTheSavedLanguageBeforeTheDevices) {
    // A saved language wins over the device's. French is not offered and falls back to English.
    // The saved "de" with a line break matches no language, and gives English too, not the
    // device's German.
    const struct {
        const char *saved, *device, *confirm, *face;
    } cases[] = {{nullptr, "de", "Bestätigen", "myFonts_0"},
                 {nullptr, "fr", "Confirm", "myFonts_0"},
                 {"zh-CN", "de", "确认", "CN_FONT_0"},
                 {"de\n", "de", "Confirm", "myFonts_0"}};
    // Rows without a saved language come first, because the file written by a later row stays for
    // those after it.
    for (const auto& row : cases) {
        if (row.saved)
            writeFile(home / "farm/__language.txt", row.saved);
        language = row.device;
        logIn();
        EXPECT_EQ(getString("confirm"), row.confirm);
        EXPECT_EQ(FieldController::FONT_FAMILY(), row.face);
    }
}

// The size is multiplied by the view scale and rounded, then limited by the field's height: 2
// times 35 is 70, but a field 40 high allows 30. Size 0 takes that limit, and 0.5 times 25 is
// 12.5, so 13. Fields without a font ignore the scale.
TEST_F(StartUp, SizesTextByTheViewScale) {
    logIn();
    const struct {
        double scale, height, size, expected;
    } cases[] = {{2, 100, 35, 70}, {2, 40, 35, 30}, {2, 40, 0, 30}, {0.5, 40, 25, 13}};
    for (const auto& row : cases) {
        Configrations::instance().ViewScale = row.scale;
        EXPECT_EQ(FieldController::createSingleLineDynamicField(99, row.height, "", 0, row.size)->format().size,
                  row.expected);
        EXPECT_EQ(FieldController::createNoFontField(99, row.height, "", 0, 20)->format().size, 20);
    }
    // A field this wide is laid out at half size, 2048 with letters of 10, and drawn twice as
    // large, so its width on screen is still 4096.
    const auto wide = FieldController::createNoFontField(4096, 100, "", 0, 20);
    EXPECT_EQ(std::tuple(wide->size().width, wide->format().size, wide->width()), std::tuple(2048, 10, 4096));
}

using Playing = GameFixture;

// The key never quits by itself: a second press closes the question, and leaving takes the confirm
// button.
TEST_F(Playing, TheBackKeyClosesWhatIsOpenOrElseAsksToQuit) {
    logIn();
    screen().back();
    EXPECT_TRUE(shows("warnintLeave"));
    screen().back();
    EXPECT_FALSE(isOpen<ConfirmPanel>());
    screen().back();
    tapText("cancel");
    EXPECT_FALSE(isOpen<ConfirmPanel>() || screen().runtime().isExiting());
    screen().back();
    tapText("confirm");
    EXPECT_TRUE(screen().runtime().isExiting());
}

/// A visit leaves the home farm's books as they are, but a login replaces them, and it answers or fails in time.
TEST_F(Playing, TheBackKeyTakesTheCloudsOfAVisitAwayButNotThoseOfALogin) {
    logIn();
    server.answerNext(Routes::VISITFRIEND, {{"friend_account", Record{{"gameuid", "8"}}}});
    server.hold();
    game().visitFriend("8");
    screen().back();
    EXPECT_FALSE(isOpen<CloudLoadingScreen>());
    server.release();
    arrive();

    server.hold();
    // Going home is a login, so here the key must neither remove the clouds nor ask about
    // quitting.
    game().visitFriend();
    screen().back();
    EXPECT_TRUE(isOpen<CloudLoadingScreen>());
    EXPECT_FALSE(isOpen<ConfirmPanel>());
    server.release();
    arrive();
    EXPECT_TRUE(game().isHomeModel());
    EXPECT_FALSE(isOpen<CloudLoadingScreen>());
}

// The visit to 9 is ignored because the one to 8 is still under way. The name in the visit's
// answer replaces the one remembered from the list of strangers.
TEST_F(Playing, AVisitLeavesOnceAndTheWayHomeIsALoginThatKeepsTheStrangers) {
    server.answerNext(Routes::GETSTRANGERS, {{"strangers", List{Record{{"gameuid", "8"}, {"name", "Before"}}}}});
    logIn();
    server.answerNext(Routes::VISITFRIEND,
                      {{"friend_account", Record{{"gameuid", "8"}, {"name", "After"}}}, {"lastHelp", 99}});
    game().visitFriend("8");
    game().visitFriend("9");
    EXPECT_TRUE(isOpen<CloudLoadingScreen>());
    settle();
    EXPECT_THAT(server.sent(Routes::VISITFRIEND), ElementsAre(Record{{"friend_gameuid", "8"}}));
    EXPECT_EQ(std::tuple(game().isHomeModel(), currentPlayer().lastHelpedTime), std::tuple(false, 99));
    EXPECT_EQ(FriendInfoController::instance().getUser("8").name(), "After");

    // The player's own id means the way home. The coins changed on the server show that the
    // account is loaded anew, while the strangers are kept without asking.
    account.set("coin", 5);
    game().visitFriend("7");
    settle();
    EXPECT_TRUE(game().isHomeModel());
    EXPECT_EQ(localPlayer().coin, 5);
    EXPECT_EQ(localPlayer().strangers.size(), 1U);
    EXPECT_THAT(server.sent(Routes::GETSTRANGERS), IsEmpty());
}

// Both checks come without settle(), so the actions must leave at once. The second request holds
// just the second action, so the first was not sent twice.
TEST_F(Playing, QueuedActionsLeaveWhenTheGameGoesToTheBackgroundOrExits) {
    logIn();
    UpdateController::instance().pushActionData({"7", Configrations::HARVEST, {{"data_id", 1}}});
    screen().runtime().setActive(false);
    EXPECT_EQ(server.sent(Routes::UPDATEFAME).size(), 1U);

    UpdateController::instance().pushActionData({"7", Configrations::HARVEST, {{"data_id", 2}}});
    screen().runtime().exit();
    EXPECT_EQ(server.sent(Routes::UPDATEFAME).back(),
              (Record{{"target_gameuid", "7"}, {"method", 4}, {"list", List{Record{{"data_id", 2}}}}}));
}

// Messages 1 to 3 are six days old and go for their age. Of the 32 left, two exceed the limit of
// 30, and the oldest of type 0 are taken: 25, then 24. Messages 26 to 35 are older by some seconds
// but have type 2, and are spared.
TEST_F(Playing, AFarmLoadPrunesOldAndSurplusMessages) {
    List board;
    for (int id = 1; id <= 35; ++id) {
        const int age = id <= 3 ? 6 * 86400 : id;
        board.emplace_back(
            Record{{"gameuid", "7"}, {"data_id", id}, {"type", id <= 25 ? 0 : 2}, {"updatetime", START - age}});
    }
    logIn();
    account.set("user_message", board);
    game().start();
    settle();

    List deleted;
    for (const Value& entry : server.sent(Routes::LEAVEMESSAGE).at(0)["delMes"].entries()) {
        EXPECT_TRUE(entry.record().isSealed());
        deleted.push_back(entry["data_id"]);
    }
    EXPECT_EQ(deleted, (List{1, 2, 3, 25, 24}));
    EXPECT_EQ(localPlayer().user_mes_vec.size(), 30U);
}

using Login = PlayFixture;

TEST_F(Login, HoldsTheGatewaysAccount) {
    arrange([](Account& player) { player.coin = 77; });
    logIn();
    EXPECT_EQ(std::tie(localPlayer().gameuid, localPlayer().coin), std::tuple(stored().gameuid, 77));
    EXPECT_EQ(localPlayer().cropItems.size(), stored().fields.size());
    EXPECT_EQ(localPlayer().strangers.size(), 5U);
    expectSameBooks();
}

using Sound = GameFixture;

// The next play starts 2000 after the end, not at 1999. Coming back from the background sets the
// volume to 0.2, not to the 0.3 of the start.
TEST_F(Sound, TheMusicPausesBetweenPlaysAndFallsSilentInTheBackground) {
    logIn();
    RecordingAudio& audio = screen().audio();
    EXPECT_EQ(audio.musicVolume, 0.3);
    audio.endMusic();
    screen().skip(1999);
    EXPECT_EQ(audio.musicStarts, 1);
    screen().skip(1);
    EXPECT_EQ(audio.musicStarts, 2);

    screen().runtime().setActive(false);
    EXPECT_EQ(audio.musicVolume, 0);
    screen().runtime().setActive(true);
    EXPECT_EQ(audio.musicVolume, 0.2);

    // Switched off during the pause, the music must not start when the pause is over.
    audio.endMusic();
    VoiceController::instance().setMusic(false);
    screen().skip(2000);
    EXPECT_EQ(audio.musicStarts, 2);
}

// The damaged file leaves both switches on, so "plow" is heard. The next run reads the saved
// switches: no sound, but music still starts.
TEST_F(Sound, TheSwitchesLastAndADamagedFileCountsAsAbsent) {
    writeFile(home / "farm/__voice.txt", "\x0A\x0B");
    logIn();
    VoiceController::instance().playSound("plow");
    VoiceController::instance().setSound(false);
    VoiceController::instance().playSound("seed");
    EXPECT_THAT(sounds(), ElementsAre("plow"));
    EXPECT_EQ(readValueFile(home / "farm/__voice.txt"), (Record{{"music", true}, {"sound", false}}));

    logIn();
    VoiceController::instance().playSound("seed");
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_EQ(screen().audio().musicStarts, 1);
}

using SummaryCache = GameFixture;

// Players 8, asked for at 0, and 9, at 400, leave in one request at 500. Player 10 comes at 550
// and goes with the next. Until an answer arrives a default name stands in.
TEST_F(SummaryCache, LooksUpInBatchesAndRemembersAcrossRuns) {
    logIn();
    FriendInfoController& cache = FriendInfoController::instance();
    server.answerNext(Routes::GETUSERINFO, {{"friends", List{Record{{"gameuid", 8}, {"name", "Ann"}}}}});
    EXPECT_EQ(cache.getUser("8").name(), "Brisel Farmer");
    screen().skip(400);
    cache.checkUser("9");
    screen().skip(100);
    screen().skip(50);
    cache.checkUser("10");
    screen().skip(350);
    EXPECT_THAT(server.sent(Routes::GETUSERINFO),
                ElementsAre(Record{{"friends", List{"8", "9"}}}, Record{{"friends", List{"10"}}}));

    logIn();
    EXPECT_EQ(FriendInfoController::instance().getUser("8").name(), "Ann");
}

// Of the ids 101 to 250 the last hundred stay, so 151 is known and 150 is not. The file is cut
// down to match.
TEST_F(SummaryCache, LoadsTheNewestHundredAndNothingFromADamagedFile) {
    const std::string file = home / "farm/__friend.txt";
    List summaries;
    for (int id = 101; id <= 250; ++id)
        summaries.emplace_back(Record{{"gameuid", id}});
    writeValueFile(file, summaries);
    logIn();
    EXPECT_FALSE(FriendInfoController::instance().checkUser("150"));
    EXPECT_TRUE(FriendInfoController::instance().checkUser("151"));
    EXPECT_EQ(readValueFile(file).list().size(), 100U);

    // Cut off after 40 bytes the file can no longer be read: nothing is known, and an empty list
    // replaces it.
    writeFile(file, readFile(file)->substr(0, 40));
    logIn();
    EXPECT_FALSE(FriendInfoController::instance().checkUser("151"));
    EXPECT_EQ(readValueFile(file), List{});
}

} // namespace
} // namespace tamblewick
