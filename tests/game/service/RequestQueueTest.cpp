/*
 * Runs the game against a scripted server to pin down how requests are signed, numbered, queued
 * and timed out, and what the player meets when one fails. The queue tests compare the log that
 * send() fills with the requests the server received. The failure tests script their refusals,
 * faults and drops before the command runs, because an outcome has to be in place before its
 * request goes out. Requests made by logIn() itself are not counted in the server's lists.
 */
#include "engine/remoting/Signature.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/SystemDate.h"
#include "game/service/DealGuard.h"
#include "game/service/RemotingOperation.h"
#include "game/service/RequestGuard.h"
#include "game/service/command/action/UpdateCacheAction.h"
#include "game/service/command/friend/FriendCommands.h"
#include "game/view/panel/ConfirmPanel.h"
#include "game/view/render/social/FriendListRender.h"
#include "game/view/ui/HudButtons.h"
#include "support/GameFixture.h"

namespace tamblewick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct RequestQueue : GameFixture {
    std::vector<std::string> replies;

    // Logs the route when its callback runs and adds " failed" for a null reply, so one list shows
    // both order and result.
    void send(const char* route) {
        Command::execute(route, [this, route](const Value& reply) {
            replies.push_back(route + std::string(reply.isNull() ? " failed" : ""));
        });
    }
    static int& counter() { return RemotingOperation::Shared::instance().INDEX; }
};

TEST_F(RequestQueue, SignsEachRequestAndAddsThePlayerOnceThereIsOne) {
    launch();
    screen().frames(30);
    game().start();
    settle();

    // The signature is worked out again over the received record, which already holds k, so this
    // relies on signature() giving the same result with that entry as without it. Comparing the
    // whole record also shows that there is no gameuid yet.
    const Value first = server.requests.front();
    EXPECT_EQ(first, (Record{{"name", "device-7"},
                             {"commandName", "user/UserLoginCommand"},
                             {"uid", "device-7"},
                             {"__index", 0},
                             {"k", signature(SIGNING_KEY, first.record())}}));
    EXPECT_EQ(server.requests.back()["gameuid"], "7");
    EXPECT_THAT(traces.lines, testing::Each(Not(HasSubstr(SIGNING_KEY))));
}

TEST_F(RequestQueue, SendsOneAtATimeWithTheCounterOfItsCreation) {
    logIn();
    counter() = 5;
    server.answerNext("a", {{"__index", 9}});
    server.answerNext("b", {{"__index", 3}});
    for (const char* route : {"a", "b", "c"})
        send(route);
    EXPECT_THAT(server.routes(), ElementsAre("a"));

    settle();
    EXPECT_THAT(replies, ElementsAre("a", "b", "c"));
    // Sending a with 5 raises the counter to 6, which b and c take on while they wait. The answer
    // to a lifts it to 9, sending b makes it 10, the lower 3 in b's answer is ignored, and sending
    // c makes it 11.
    EXPECT_EQ((List{server.requests[0]["__index"], server.requests[1]["__index"], server.requests[2]["__index"]}),
              (List{5, 6, 6}));
    EXPECT_EQ(counter(), 11);
}

TEST_F(RequestQueue, GivesUpAfterThirtySecondsAndTakesOnlyTheClockFromALateAnswer) {
    logIn();
    server.hold();
    server.answerNext("slow", {{"__index", 70}, {"__end_time", 5000}});
    server.answerNext("next", {});
    send("slow");
    send("next");
    screen().skip(29999);
    EXPECT_TRUE(replies.empty());
    screen().skip(1);
    EXPECT_THAT(replies, ElementsAre("slow failed"));

    // By now slow has been given up and next is out. The late answer adds no second entry for
    // slow, but its __index and __end_time are still taken over.
    server.release();
    settle();
    EXPECT_THAT(replies, ElementsAre("slow failed", "next"));
    EXPECT_EQ(counter(), 70);
    EXPECT_EQ(SystemDate::systemTimeS(), 5000);
}

TEST_F(RequestQueue, GoesOnAfterACallbackThatThrows) {
    logIn();
    // The exception must not leave the queue waiting on a, or b would not go out.
    Command::execute("a", [](const Value&) { throw std::runtime_error("broken"); });
    send("b");
    settle();
    EXPECT_THAT(replies, ElementsAre("b"));
}

TEST_F(RequestQueue, RunsHighAtOnceAndLowLast) {
    logIn();
    const auto queue = [](const char* route) {
        const auto ignore = [](const Value&) {};
        // commit() puts the operation in line, so moveToLow() and moveToHigh() below act on one
        // that is already queued.
        auto operation = std::make_shared<RemotingOperation>(Command::gateway(), ignore, ignore);
        operation->setParams({{"commandName", route}});
        operation->commit();
        return operation;
    };
    const auto first = queue("first");
    queue("low")->moveToLow();
    const auto normal = queue("normal");
    queue("high")->moveToHigh();
    EXPECT_THAT(server.routes(), ElementsAre("first", "high"));
    EXPECT_EQ(first->status(), "working");
    EXPECT_EQ(normal->status(), "pending");
    settle();
    EXPECT_THAT(server.routes(), ElementsAre("first", "high", "normal", "low"));
    // An operation that has been answered reads "waiting"; "pending" is the state of one still in
    // line.
    EXPECT_EQ(normal->status(), "waiting");
}

using FailurePolicy = GameFixture;

TEST_F(FailurePolicy, RestartsTwiceAndThenOffersOnlyToQuit) {
    logIn();
    // A fault, such as the gateway's own, counts as a refusal does.
    server.refuseNext(Routes::REMOVEFRIEND);
    server.faultNext(Routes::REMOVEFRIEND);
    server.dropNext(Routes::REMOVEFRIEND);
    // A __code of null counts as a failure too, unlike the text "0" in a later test.
    server.answerNext(Routes::REMOVEFRIEND, {{"__code", nullptr}});
    const auto failOnce = [this] {
        RemoveFriendCommand{"8", [] { ADD_FAILURE() << "a failed request called back"; }};
        screen().frames();
        EXPECT_TRUE(shows("systemTip02"));
        settle();
    };

    for (const std::size_t restarts : {1, 2}) {
        failOnce();
        EXPECT_EQ(server.sent(Routes::LOGIN).size(), restarts);
        EXPECT_FALSE(isOpen<ConfirmPanel>());
    }
    // Both restarts are used up, so neither of these failures logs in again.
    failOnce();
    failOnce();
    EXPECT_EQ(server.sent(Routes::LOGIN).size(), 2U);
    EXPECT_TRUE(shows("systemTip01"));
    EXPECT_FALSE(shows("cancel"));
    tapText("confirm");
    EXPECT_TRUE(screen().runtime().isExiting());
}

TEST_F(FailurePolicy, AfterTheOfferToQuitIsPutAsideTheGameStillTravelsAndDeals) {
    logIn();
    // A restart hides the strip, and the offer to quit leaves it on show.
    const auto visitRadir = [this] {
        if (!rowWith<FriendListRender>("Radir")) {
            tap<FriendButton>();
            screen().advance(600);
        }
        screen().tap(rowWith<FriendListRender>("Radir"));
        settle();
        screen().skip(3000);
    };
    for (int failure = 0; failure < 3; ++failure) {
        server.refuseNext(Routes::VISITFRIEND);
        visitRadir();
    }
    // This failure comes on top of three failed visits, and putting the offer aside has to free
    // the guard as well.
    server.refuseNext(Routes::REMOVEFRIEND);
    RemoveFriendCommand{"8", DealGuard::instance().until([] {})};
    settle();
    ASSERT_TRUE(shows("systemTip01"));
    screen().back();
    EXPECT_FALSE(DealGuard::instance().isBusy());

    server.answerNext(Routes::VISITFRIEND, {{"friend_account", Record{{"gameuid", "1"}, {"name", "Radir"}}}});
    visitRadir();
    EXPECT_EQ(server.sent(Routes::VISITFRIEND).size(), 4u);
    ASSERT_FALSE(game().isHomeModel());
    // The first way home is refused and the second succeeds, which makes four logins together with
    // the two restarts.
    server.refuseNext(Routes::LOGIN);
    tap<HomeButton>();
    settle();
    screen().back();
    tap<HomeButton>();
    settle();
    EXPECT_EQ(server.sent(Routes::LOGIN).size(), 2u + 2u) << "a failed return home blocks the next";
    EXPECT_TRUE(game().isHomeModel());
}

TEST_F(FailurePolicy, PassesACodeOfZeroAsTextAndIgnoresAFailedPing) {
    logIn();
    bool removed = false;
    server.answerNext(Routes::REMOVEFRIEND, {{"__code", "0"}});
    server.dropNext(Routes::UPDATEACTIONS);
    RemoveFriendCommand{"8", [&] { removed = true; }};
    UpdateCacheAction{"10000"};
    settle();
    EXPECT_TRUE(removed);
    EXPECT_FALSE(DialogController::instance().hasPanel());
    EXPECT_THAT(server.routes(), ElementsAre(Routes::REMOVEFRIEND, Routes::UPDATEACTIONS));
}

TEST_F(FailurePolicy, AnAnswerWithoutAnAccountReplacesNobody) {
    logIn();
    const auto before = game().localPlayer;
    // The account is a text where a record is expected, and the login answer below holds none at
    // all.
    server.answerNext(Routes::VISITFRIEND, {{"friend_account", "gone"}});
    server.answerNext(Routes::LOGIN, {});
    game().visitFriend("8");
    screen().frames(2);
    EXPECT_EQ(game().localPlayer, before);
    EXPECT_TRUE(game().isHomeModel());
    settle();
    EXPECT_EQ(server.sent(Routes::LOGIN).size(), 2U);
}

TEST_F(FailurePolicy, LeavesAGuardBusyUnlessItAsksToBeReleased) {
    logIn();
    RequestGuard accepted, dialog, lasting(RequestGuard::AfterFailure::Release);
    server.refuseNext(Routes::REMOVEFRIEND);
    server.refuseNext(Routes::REMOVEFRIEND);
    // The order matters: the two refusals fall to dialog and lasting, and accepted gets a normal
    // answer.
    for (RequestGuard* request : {&dialog, &lasting, &accepted})
        RemoveFriendCommand{"8", request->until([] {})};
    EXPECT_TRUE(accepted.isBusy() && dialog.isBusy() && lasting.isBusy());
    settle();
    EXPECT_EQ(std::tuple(accepted.isBusy(), dialog.isBusy(), lasting.isBusy()), std::tuple(false, true, false));
}

} // namespace
} // namespace tamblewick
