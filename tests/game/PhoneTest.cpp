/*
 * Runs the game as a phone app and checks how it picks its user id, finds its files, and deals
 * with the store, the social network and gem purchases. The fixtures shape the phone or the
 * gateway before logIn() starts a run; a test then emits store signals or taps, lets settle()
 * finish the traffic, and reads the result from the server's log, the store's calls and the
 * player. The log is counted from after the login that logIn() makes. Another logIn() in the same
 * test is the next start of the game, with the files and the books of the run before.
 */
#include "engine/core/Files.h"
#include "engine/device/standin/StandInStorage.h"
#include "game/Marnolt_andriod.h"
#include "game/gameconfig/Configrations.h"
#include "game/view/panel/ConfirmPanel.h"
#include "game/view/panel/store/PaymentRewardsPanel.h"
#include "game/view/panel/store/TreasurePanel.h"
#include "support/PlayFixture.h"
#include "support/TemporaryFolder.h"

#include <filesystem>

#include <sqlite3.h>

namespace tamblewick {
namespace {

using namespace testing;

class PhoneEntry : public GameFixture {
protected:
    PhoneEntry() { onPhone = true; }

    // The settings and telephonyId are read when the phone is made, so a test has to set them
    // before it logs in or launches.
    Phone makePhone() override {
        Phone phone = GameFixture::makePhone();
        if (phoneSettings.extension)
            phone.extensions[AndroidNativeSetting::EXTENSION_ID] = std::make_shared<StandInExtension>(
                Record{{"Andriod_marnolt", phoneSettings.extensionValue}}, telephonyId);
        return phone;
    }

    std::string telephonyId;
    const std::string idFile = home.path() + "/farm/__i.txt";
};

// The sources are asked in the order of the fields: file, extension, shared object, telephony, and
// at last a T with the clock's time. Blank text and text of zeros alone count as no id. In the
// fourth case the space, the empty text and "00" are passed over, and "351" wins.
TEST_F(PhoneEntry, TakesTheFirstUsableUserIdAndKeepsIt) {
    struct Case {
        const char *file, *extension, *sharedObject, *telephony, *expected;
    };
    for (const Case& given :
         {Case{"T17", "e", "s", "t", "T17"}, Case{"000", "e", "s", "t", "e"}, Case{nullptr, "0", "s", "t", "s"},
          Case{" ", "", "00", "351", "351"}, Case{nullptr, "", "", "000000000000000", nullptr}}) {
        // The case before has left its id in this file, which is asked first and would win again.
        std::filesystem::remove(idFile);
        if (given.file)
            writeFile(idFile, given.file);
        phoneSettings.extensionValue = given.extension;
        phoneSettings.sharedObject = given.sharedObject;
        telephonyId = given.telephony;
        // Read before logIn(), so the expected id holds only if the game takes the time before the
        // clock moves on.
        const std::string expected = given.expected ? given.expected : "T" + std::to_string(clock.calendarTime());
        logIn();
        EXPECT_EQ(game().userID, expected);
        EXPECT_EQ(readFile(idFile), expected);
    }

    // The last case had no usable source, so its id was made from the time. The second login must
    // find it in the file and not make another from a later time.
    const std::string timeBased = game().userID;
    logIn();
    EXPECT_EQ(game().userID, timeBased);
}

TEST_F(PhoneEntry, DoesWithoutTheDeviceExtension) {
    // The value "e" is set although the extension is left out, so an id of "e" would show that it
    // had still been asked.
    phoneSettings = {.extension = false, .extensionValue = "e"};
    launch();
    EXPECT_THAT(game().userID, StartsWith("T1"));
    EXPECT_THAT(traces.lines, Contains("[AndroidUid] extCtx is null."));
}

TEST_F(PhoneEntry, StopsRatherThanReplaceAnIdThatItCannotRead) {
    // A folder in the file's place makes the path exist and yet fail to read, which is not the
    // same as having no id.
    std::filesystem::create_directories(idFile);
    EXPECT_THAT([&] { launch(); }, ThrowsMessage<FileError>(HasSubstr(idFile)));
}

TEST_F(PhoneEntry, LiesInLandscapeAndKeepsItsFilesInItsOwnFolder) {
    // The screen is given upright, 800 by 1280, and the viewport must come out as 1280 by 800.
    screenSize = {800, 1280};
    writeFile(home.path() + "/marnolt_andriod/__language.txt", "de");
    logIn();
    const Configrations& config = Configrations::instance();
    EXPECT_EQ(config.PLATFORM, "Andriod");
    EXPECT_EQ((Size{config.ViewPortWidth, config.ViewPortHeight}), (Size{1280, 800}));
    EXPECT_EQ(config.Language, "de");
}

/// A store and a social network that answer only as the test makes them.
struct SilentStore : StoreService {
    void init(const std::string&) override {}
    bool isSupported() const override { return true; }
    void requestDetails(const std::vector<std::string>&) override { calls.emplace_back("details"); }
    void purchase(const std::string& productId) override { calls.push_back("buy " + productId); }
    void reportQueue() override {}
    // Product and receipt are joined without a gap, so the call for an empty product and receipt
    // reads "remove " and nothing more.
    void removeFromQueue(const std::string& productId, const std::string& receipt) override {
        calls.push_back("remove " + productId + receipt);
    }

    std::vector<std::string> calls;
};

// Reports that nobody is logged in and that the native dialog is missing, so a share has to go
// through logIn() and webDialog(). Both handlers are kept for the test to call with an answer of
// its choice.
struct SilentSocial : SocialService {
    bool isSupported() const override { return true; }
    void init(const std::string&, bool) override {}
    bool isLoggedIn() const override { return false; }
    void logIn(const std::vector<std::string>&, LoginHandler handler) override { onLogin = std::move(handler); }
    bool canPresentShareDialog() const override { return false; }
    void shareDialog(const Post&, DialogHandler) override { FAIL() << "it cannot present that dialog"; }
    void webDialog(const std::string&, const Record&, DialogHandler handler) override { onDialog = std::move(handler); }

    LoginHandler onLogin;
    DialogHandler onDialog;
};

class PlatformBridge : public GameFixture {
protected:
    PlatformBridge() { onPhone = true; }

    // Starting the game asks for the prices once. Taking that call out of the list lets each test
    // compare the calls from an empty start.
    void SetUp() override {
        logIn();
        ASSERT_THAT(std::exchange(store->calls, {}), ElementsAre("details"));
    }

    Phone makePhone() override {
        Phone phone = GameFixture::makePhone();
        phone.store = store;
        phone.social = social;
        return phone;
    }

    // Settles first, so that queued pings have left. The ids add up over a test: a second call
    // returns the earlier ones too.
    std::vector<std::string> pings() {
        settle();
        std::vector<std::string> ids;
        for (const Value& ping : server.sent(Routes::UPDATEACTIONS))
            ids.push_back(ping["actionId"].toText());
        return ids;
    }

    const std::shared_ptr<SilentStore> store = std::make_shared<SilentStore>();
    const std::shared_ptr<SilentSocial> social = std::make_shared<SilentSocial>();
};

TEST_F(PlatformBridge, BuysNothingWhilePurchasesAreDisabled) {
    store->purchasesDisabled.emit();
    PlatForm::FormBuyGems("littleFarmGem");
    EXPECT_THAT(pings(), ElementsAre("10001"));
    EXPECT_TRUE(shows("warningPay"));
    EXPECT_THAT(store->calls, IsEmpty());

    store->purchasesEnabled.emit();
    PlatForm::FormBuyGems("largeFarmGem");
    EXPECT_THAT(pings(), ElementsAre("10001", "10000"));
    // The product id is not the pack's name with a fixed prefix: this pack has another prefix than
    // the little one in the next test.
    EXPECT_THAT(store->calls, ElementsAre("buy brisel_farm.largefarmgem"));
}

// The first failure comes with no purchase begun, so it is reported to the server and cleared from
// the queue under an empty product, but the player sees no warning. As no prices have arrived,
// they are asked for again. Once detailsFailed has answered, the second failure asks no more.
TEST_F(PlatformBridge, TellsOfAFailedPurchaseOnlyIfItStartedItAndAsksForPricesUntilAnswered) {
    store->purchaseFailed.emit();
    EXPECT_THAT(pings(), ElementsAre("10002"));
    EXPECT_FALSE(shows("warningPay01"));
    EXPECT_THAT(std::exchange(store->calls, {}), ElementsAre("remove ", "details"));

    store->detailsFailed.emit();
    PlatForm::FormBuyGems("littleFarmGem");
    store->purchaseFailed.emit();
    settle();
    EXPECT_TRUE(shows("warningPay01"));
    EXPECT_THAT(store->calls, ElementsAre("buy tamblewick.littlefarmgem", "remove tamblewick.littlefarmgem"));
}

TEST_F(PlatformBridge, KeepsTheKnownPricesWhenTheDetailsAreUnreadable) {
    store->detailsReceived.emit(R"({"details": {"tamblewick.littlefarmgem":
        {"price": "1,79 €", "price_amount_micros": 1790000, "price_currency_code": "EUR"}}})");
    for (const char* damaged : {"{", R"({"details": 3})", R"({"details": {"tamblewick.littlefarmgem": []}})"})
        store->detailsReceived.emit(damaged);

    EXPECT_THAT(pings(), ElementsAre("recived", "recived", "recived"));
    // The number is the price in millionths: 1790000 becomes 1.79. The damaged answers after it
    // must neither clear nor change the entry.
    EXPECT_THAT(Configrations::instance().treasureDetails,
                ElementsAre(Pair("littleFarmGem", FieldsAre("1,79 €", 1.79, "EUR"))));
}

TEST_F(PlatformBridge, VerifiesAReceiptOnceAtATimeAndRemovesItWhenTheServerHasJudgedIt) {
    const std::string accepted = R"({"orderId":"1","productId":"p"})";
    const std::string refused = R"({"orderId":"2","productId":"p"})";
    const auto report = [&](const std::string& receipt) {
        store->purchaseSucceeded.emit(R"({"receipt":)" + receipt + "}");
    };

    // The answer is held back so that the second report arrives while the first still waits for
    // its verdict.
    server.hold();
    report(accepted);
    report(accepted);
    screen().frames(3);
    EXPECT_THAT(store->calls, Not(Contains("remove p" + accepted)));
    server.release();
    settle();
    // One entry for two reports shows that the receipt was sent once. It travels both parsed and
    // as the exact text from the store.
    EXPECT_THAT(server.sent(Routes::GOOGLEPAY),
                ElementsAre(Record{{"receipt", *parseJson(accepted)}, {"receiptStr", accepted}}));
    EXPECT_THAT(store->calls, Contains("remove p" + accepted));

    // A refusal is a verdict too, and still restarts the client.
    server.refuseNext(Routes::GOOGLEPAY);
    report(refused);
    settle();
    EXPECT_THAT(store->calls, Contains("remove p" + refused));
    // The accepted receipt caused no login, so the one counted here is the restart after the
    // refusal.
    EXPECT_THAT(server.sent(Routes::LOGIN), SizeIs(1));
}

// Each failure leaves the receipt in the store's queue, tells the player that it is kept, and
// changes neither the gems nor the run. A later start sends the receipts again.
TEST_F(PlatformBridge, KeepsAReceiptThatGotNoVerdictForTheNextStartAndRestartsNothing) {
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"lost connection", [&] { server.dropNext(Routes::GOOGLEPAY); }},
        {"fault", [&] { server.faultNext(Routes::GOOGLEPAY); }},
        {"answer without a code",
         [&] {
             // An answer without a code is no verdict, so its 900 gems must not reach the player,
             // who still has 20 below.
             server.answerNext(Routes::GOOGLEPAY, {{"__code", nullptr}, {"gem", 900}});
         }},
        {"time-out",
         [&] {
             // By the time the answer is released the client has given up waiting, so it must no
             // longer count.
             server.hold();
             screen().skip(30001);
             server.release();
         }},
    };
    // The order number makes each receipt a different one. With equal receipts the rule of one
    // sending per run would swallow the later cases.
    const auto receipt = [](int order) { return R"({"orderId":")" + std::to_string(order) + R"(","productId":"p"})"; };
    const auto report = [&](int order) { store->purchaseSucceeded.emit(R"({"receipt":)" + receipt(order) + "}"); };

    // So many failures of other routes would have ended the run in the offer to quit.
    for (int order = 0; order < std::ssize(failures); ++order) {
        SCOPED_TRACE(failures[order].first);
        report(order);
        screen().frames();
        failures[order].second();
        settle();
        EXPECT_TRUE(shows("payKept"));
        EXPECT_FALSE(shows("warningPay01"));
        // The same receipt reported again in this run adds no request: after the third case, order
        // 2, the count is 3.
        report(order);
        settle();
        EXPECT_THAT(server.sent(Routes::GOOGLEPAY), SizeIs(order + 1)) << "it is sent once a run";
        EXPECT_THAT(server.sent(Routes::LOGIN), IsEmpty());
        EXPECT_FALSE(isOpen<ConfirmPanel>());
        EXPECT_EQ(localPlayer().gem, 20);
        EXPECT_THAT(store->calls, Not(Contains("remove p" + receipt(order))));
    }

    // In the new run the receipts count as unsent. Nothing makes the server fail now, so each gets
    // its verdict and leaves the queue.
    logIn();
    for (int order = 0; order < std::ssize(failures); ++order)
        report(order);
    settle();
    EXPECT_THAT(server.sent(Routes::GOOGLEPAY), SizeIs(std::ssize(failures)));
    for (int order = 0; order < std::ssize(failures); ++order)
        EXPECT_THAT(store->calls, Contains("remove p" + receipt(order)));
}

// A login error ends the share, while a cancelled login still opens the dialog. In the dialog's
// answer the mere presence of "cancel" or "error" denies the reward, even with the value false; an
// empty record counts as shared.
TEST_F(PlatformBridge, RewardsOnlyAShareThatWentThrough) {
    struct Case {
        SocialService::LoginResult login;
        Value dialog; ///< nothing when no dialog may open
        bool shared;
    };
    for (const Case& given : {Case{{.error = "offline"}, {}, false}, Case{{.cancelled = true}, Record{}, true},
                              Case{{true}, Record{{"cancel", false}}, false},
                              Case{{true}, Record{{"error", "no"}}, false}, Case{{true}, Record{{"id", 1}}, true}}) {
        bool shared = false;
        PlatForm::sharelike([&] { shared = true; });
        social->onLogin(given.login);
        ASSERT_EQ(social->onDialog == nullptr, given.dialog.isNull());
        // Taking the handler out leaves null behind, so the check above cannot be met by the
        // dialog of an earlier case.
        if (const auto answer = std::exchange(social->onDialog, {}))
            answer(given.dialog);
        EXPECT_EQ(shared, given.shared) << given.dialog;
    }
}

class GemPurchase : public PlayFixture {
protected:
    explicit GemPurchase(const std::string& database = ":memory:") : PlayFixture(database) {
        screenSize = {1280, 720};
        arrange([](Account& player) { player.gem = 50; });
    }

    // Loses a message on either leg. Without reachesGateway the body is never handled; without
    // reachesClient the gateway has handled it, and may have changed its books, before the answer
    // is dropped.
    std::optional<std::string> respond(const std::string& body) override {
        if (!reachesGateway)
            return std::nullopt;
        const auto answer = PlayFixture::respond(body);
        return reachesClient ? answer : std::nullopt;
    }

    void chooseTheSmallPack() {
        openPanel<TreasurePanel>();
        screen().frames();
        screen().tap(screen().findByText("$1.99"));
        screen().advance(300);
    }

    void pay() {
        screen().tap(screen().findByName("sheetConfirm"));
        settle();
    }

    bool reachesGateway = true;
    bool reachesClient = true;
};

// The pack adds 200 gems to the 50 the fixture arranged, and 2000 coins as the bonus.
TEST_F(GemPurchase, CreditsThePackAndItsBonus) {
    logIn();
    const int coins = localPlayer().coin;
    chooseTheSmallPack();
    pay();
    EXPECT_EQ(localPlayer().gem, 250);
    EXPECT_EQ(localPlayer().coin, coins + 2000);
    ASSERT_TRUE(isOpen<PaymentRewardsPanel>());
    tapText("confirm");
    EXPECT_FALSE(isOpen<PaymentRewardsPanel>());
    EXPECT_TRUE(isOpen<TreasurePanel>());
    expectSameBooks();
    EXPECT_THAT(server.sent(Routes::GOOGLEPAY), SizeIs(Le(1))) << "the purchase is still in the store's queue";
}

// The first back key closes the store's sheet and leaves the panel open; the second reaches the
// game and closes the panel.
TEST_F(GemPurchase, IsCancelledByTheBackKeyWhichTheGameDoesNotSee) {
    logIn();
    chooseTheSmallPack();
    screen().tap(Point{5, 5});
    screen().back();
    settle();
    EXPECT_FALSE(screen().findByName("sheetConfirm"));
    EXPECT_TRUE(shows("warningPay01"));
    EXPECT_TRUE(isOpen<TreasurePanel>());
    EXPECT_THAT(server.sent(Routes::GOOGLEPAY), IsEmpty());
    screen().back();
    EXPECT_FALSE(isOpen<TreasurePanel>());
}

/// A gateway database in a file of its own, which another process can lock.
struct DatabaseFile {
    TemporaryFolder folder;
    // Built from the folder, which therefore has to be declared before it.
    const std::string path = folder / "gateway.db";
};

// DatabaseFile is the first base, so the path exists when GemPurchase takes it, and the folder
// outlives the fixture that uses the database.
class GemPurchaseOnDisk : private DatabaseFile, public GemPurchase {
protected:
    GemPurchaseOnDisk() : GemPurchase(path) {}
    // Frees the database even when a failed assertion ends the test during the outage.
    ~GemPurchaseOnDisk() override { unlockTheDatabase(); }

    void lockTheDatabase() {
        // A second connection holds the lock, as another process would. A failed ASSERT leaves
        // this helper, not the test that called it.
        ASSERT_EQ(sqlite3_open(path.c_str(), &locker_), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(locker_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        // The gateway then meets a fault of its own, which is no verdict.
        mayBeRefused = true;
    }
    void unlockTheDatabase() {
        // Closing the connection rolls back its open transaction and so frees the lock. The
        // pointer is null afterwards, and closing null does nothing, so the destructor may call
        // this again.
        sqlite3_close(std::exchange(locker_, nullptr));
        mayBeRefused = false;
    }

private:
    sqlite3* locker_ = nullptr;
};

// Each outage ends with 200 gems more, from 50 to 250, 450 and 650. When the answer is lost the
// gateway has already seen the receipt, so the second sending must not credit it again.
TEST_F(GemPurchaseOnDisk, IsCreditedExactlyOnceAfterTheGatewayWasDown) {
    int gems = 50;
    const struct {
        const char* name;
        std::function<void(bool down)> set;
    } outages[] = {
        {"the receipt is lost on its way", [this](bool down) { reachesGateway = !down; }},
        {"the answer is lost", [this](bool down) { reachesClient = !down; }},
        {"the database is locked", [this](bool down) { down ? lockTheDatabase() : unlockTheDatabase(); }},
    };
    for (const auto& [name, set] : outages) {
        SCOPED_TRACE(name);
        logIn();
        chooseTheSmallPack();
        set(true);
        pay();
        EXPECT_TRUE(shows("payKept"));
        EXPECT_FALSE(shows("warningPay01"));
        EXPECT_FALSE(isOpen<ConfirmPanel>());
        EXPECT_EQ(localPlayer().gem, gems);

        set(false);
        // The next start sends the kept receipt during the login, so the gems are there as soon as
        // it is done.
        logIn();
        gems += 200;
        EXPECT_EQ(localPlayer().gem, gems);
        EXPECT_EQ(stored().gem, gems);

        // Going home loads the farm again, which must not send the settled receipt once more.
        game().visitFriend();
        settle();
        settle();
        EXPECT_THAT(server.sent(Routes::GOOGLEPAY), IsEmpty());
    }
}

TEST_F(GemPurchase, WaitsForTheNextStartAfterALostConnection) {
    logIn();
    chooseTheSmallPack();
    server.dropNext(Routes::GOOGLEPAY);
    pay();
    EXPECT_TRUE(shows("payKept"));
    EXPECT_TRUE(isOpen<TreasurePanel>());
    EXPECT_THAT(server.sent(Routes::LOGIN), IsEmpty());

    // Neither the return home nor a restart sends it again in this run.
    game().visitFriend();
    settle();
    openPanel<TreasurePanel>();
    screen().frames();
    server.refuseNext(Routes::BUYCOINS);
    tapNamed("littleFarmCoin");
    settle();
    // One login is the way home, the other the restart after the refused coin purchase. The
    // dropped receipt is still the one payment request.
    EXPECT_THAT(server.sent(Routes::LOGIN), SizeIs(2));
    expectSameBooks();
    EXPECT_THAT(server.sent(Routes::GOOGLEPAY), SizeIs(1));
    EXPECT_EQ(localPlayer().gem, 50);

    logIn();
    EXPECT_EQ(localPlayer().gem, 250);
    expectSameBooks();
}

} // namespace
} // namespace tamblewick
