/*
 * Plays the strip of friends, the social page and the message board by touch, and checks the rows
 * shown, the requests sent and the player's records. Socialising adds the common touches to
 * whichever fixture it is given. SocialTest sets it on GameFixture, where each answer is scripted
 * and can be held or refused, so that rows can be scrolled away, rebuilt or closed while a request
 * is out. TwoFarmersTest sets it on PlayFixture, where two stored accounts take turns and what one
 * farmer does must show up for the other.
 */
#include "engine/ui/TextInput.h"
#include "game/controller/FriendInfoController.h"
#include "game/model/entity/PetItem.h"
#include "game/view/panel/pet/PetSearchPanel.h"
#include "game/view/panel/social/CommunicationPanel.h"
#include "game/view/render/social/BoardRows.h"
#include "game/view/render/social/PlayerRows.h"
#include "game/view/ui/FriendsList.h"
#include "game/view/ui/HudButtons.h"
#include "support/PlayFixture.h"

namespace tamblewick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

/// The touches that lead to the social screens.
template <class Fixture>
class Socialising : public Fixture {
protected:
    using Fixture::screen;

    // The extra time lets what the button opens come to rest before it is touched. The template
    // and this-> in the body are needed because tap belongs to a base that depends on the template
    // parameter.
    template <class Control>
    void press() {
        this->template tap<Control>();
        screen().advance(600);
    }

    void openSocialPage() {
        press<MenuButton>();
        this->tapTab("social");
    }

    /// The texts of each row, from top to bottom.
    template <class Row>
    std::vector<std::vector<std::string>> rows() {
        std::vector<std::vector<std::string>> texts;
        // Finds just the rows that are built at the moment. One that has been scrolled out of view
        // is missing from the result.
        for (const auto& row : screen().template findAll<Row>())
            texts.push_back(screen().texts(row.get()));
        return texts;
    }
};

class SocialTest : public Socialising<GameFixture> {
protected:
    // An experience of 90 is level 3, as 10 × 3 × 3 = 90, and that is the "3" expected beside
    // these names.
    static Record summary(const char* id, const char* name) { return {{"gameuid", id}, {"name", name}, {"exp", 90}}; }

    // An entry on the board of player 7, who is the one logged in. The age is in seconds before
    // START, and the rows show whole days: 100000 reads as 1d, 200000 as 2d, 300000 as 3d and
    // 400000 as 4d.
    static Record entry(int id, const char* writer, int type, int age, std::string text = "") {
        return {{"gameuid", "7"}, {"f_gameuid", writer},        {"data_id", id},
                {"type", type},   {"message", std::move(text)}, {"updatetime", START - age}};
    }

    // Scripts the answer to the next visit, so it must be called before the touch or call that
    // starts the visit.
    void expectVisit(const char* id, List board = {}) {
        server.answerNext(Routes::VISITFRIEND, {{"friend_account", Record{{"gameuid", id}, {"user_message", board}}}});
    }

    // Looks the strip up at every call, so no test keeps a reference to it across the arrival at
    // another farm.
    DataList<FriendListEntry>& strip() { return *screen().find<DataList<FriendListEntry>>(); }
    void tapTile(std::string_view text) { screen().tap(rowWith<FriendListRender>(text)); }
};

TEST_F(SocialTest, TheStripOpensOnTheTabAndTheTileOfTheFarmShown) {
    logIn({{"user_friend", "11,12,13,14,15,16"}});
    press<FriendButton>();
    // Farms 1 and 2 come before the friends of the account. At home no tile is selected, as none
    // of them is the farm shown.
    EXPECT_THAT(strip().items(), ElementsAre("1", "2", "11", "12", "13", "14", "15", "16"));
    EXPECT_EQ(strip().selectedIndex(), ListView::NONE);

    expectVisit("2");
    tapTile("Revo");
    arrive();
    EXPECT_EQ(strip().selectedIndex(), 1);
    // This farm is already on the screen, so the second tap must send nothing, and one visit
    // request is expected in all.
    tapTile("Revo");
    EXPECT_THAT(server.sent(Routes::VISITFRIEND), ElementsAre(Record{{"friend_gameuid", "2"}}));

    expectVisit("16");
    game().visitFriend("16");
    arrive();
    EXPECT_TRUE(screen().findAll<FriendListRender>().back()->isSelected()) << "scrolled into view";

    // Ann is given twice and must appear once. Farm 22 is a stranger's, so the strip opens on the
    // strangers' tab, with the find tile after them and index 1 selected.
    localPlayer().addStrangers(List{summary("21", "Ann"), summary("22", "Bob"), summary("21", "Ann")});
    expectVisit("22");
    game().visitFriend("22");
    arrive();
    EXPECT_THAT(strip().items(), ElementsAre("21", "22", FIND_TILE));
    EXPECT_EQ(strip().selectedIndex(), 1);
}

TEST_F(SocialTest, TheFindTileFetchesStrangersOnceAndGivesWayToThem) {
    logIn();
    press<FriendButton>();
    tapText("stranger");
    server.hold();
    server.answerNext(Routes::GETSTRANGERS, {{"strangers", List{summary("21", "Ann")}}});
    // Both taps fall while the answer is held, and only one request may come of them. The
    // strangers then take their places before the find tile, and none is selected.
    tapTile("Find");
    tapTile("Find");
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::GETSTRANGERS), SizeIs(1));
    EXPECT_THAT(rows<FriendListRender>(), ElementsAre(ElementsAre("Ann", "3"), ElementsAre("Find")));
    EXPECT_EQ(strip().selectedIndex(), ListView::NONE);
}

TEST_F(SocialTest, OnlyAConfirmedRemovalEndsAFriendshipEvenWhenThePageHasClosed) {
    logIn({{"user_friend", "11"}});
    openSocialPage();
    // Radir is one of the two farms that are in the list without being friends, so there is
    // nothing to remove.
    EXPECT_FALSE(screen().findByName("removeButton", rowWith<FriendItemRender>("Radir").get()));
    tapInRow<FriendItemRender>("Brisel Farmer");
    tapText("cancel");
    EXPECT_THAT(server.sent(Routes::REMOVEFRIEND), IsEmpty());

    tapInRow<FriendItemRender>("Brisel Farmer");
    server.hold();
    tapText("confirm");
    // Closes the page while the removal is out. The friend stays in the list until the server has
    // answered, and the answer must take effect without the page.
    screen().back();
    EXPECT_TRUE(localPlayer().isFriend("11"));
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::REMOVEFRIEND), ElementsAre(Record{{"target", "11"}}));
    EXPECT_THAT(localPlayer().friends, IsEmpty());
}

TEST_F(SocialTest, FindingSendsTheTypedNumberUnlessItIsTooLargeOrAlreadyOnTheCard) {
    logIn();
    openSocialPage();
    screen().advance(600);
    tapText("find");
    const auto input = screen().find<TextInput>();
    server.answerNext(Routes::GETUSERINFO, {{"friends", List{summary("9", "Ann")}}});
    server.hold();
    // The box drops the x and keeps the digits, so it holds "009". The request goes out for 9, and
    // neither the second tap nor the further digit counts until the answer has come.
    write("0x09");
    tapText("find");
    tapText("find");
    write("1");
    EXPECT_EQ(input->text(), "009") << "frozen while its request is out";
    server.release();
    settle();

    // An empty sent means that no request may go out, which is not the same as a request for 0.
    struct Case {
        const char* typed;
        std::optional<int> sent;
        bool warns;
    };
    // The card shows player 9, so "9" needs no request, while "09" is a different text and is sent
    // as 9. An empty box sends 0. 2147483647 is the largest int and still goes out, but 4294967305
    // is 2^32 + 9, which cut to 32 bits would wrongly ask for player 9, so it brings the warning
    // without a request.
    for (const auto& [typed, sent, warns] : {Case{"9", {}, false}, Case{"09", 9, true}, Case{"", 0, true},
                                             Case{"2147483647", 2147483647, true}, Case{"4294967305", {}, true}}) {
        SCOPED_TRACE(typed);
        server.requests.clear();
        input->setText(typed);
        tapText("find");
        settle();
        EXPECT_EQ(server.sent(Routes::GETUSERINFO), (sent ? List{Record{{"friends", List{*sent}}}} : List{}));
        EXPECT_EQ(shows("warnintTip05"), warns);
        EXPECT_TRUE(screen().findByText("Ann")) << "the card stays";
        // Lets the warning run out, so that the next case does not see the one from this round.
        screen().skip(5100);
    }
    tapText("stranger");
    tapText("find");
    EXPECT_EQ(screen().find<TextInput>()->text(), "4294967305");
    EXPECT_TRUE(screen().findByText("Ann"));
}

TEST_F(SocialTest, TheBoardSortsItsEntriesIntoMessagesAndNotices) {
    // Type 0 is a plain message and type 1 from a player an invitation, but type 1 from farm 1
    // reads as help. Type 3 is a completed order. Type 4 is help that a guard dog met, and it
    // appears on both tabs, with its text of 25 as the coins.
    logIn({{"user_message", List{entry(1, "7", 0, 300000, "Mine"), entry(2, "21", 1, 200000), entry(3, "1", 1, 200000),
                                 entry(4, "21", 4, 100000, "25"), entry(5, "21", 3, 400000)}}});
    // Makes Ann's name and level known beforehand, so her rows can show them without asking the
    // server.
    FriendInfoController::instance().addNewUser(SimplePlayer(summary("21", "Ann")));
    press<CommunicationButton>();
    const std::string intercepted = getString("Husky") + " " + getString("InterceptTip") + " Coin:25";
    EXPECT_THAT(rows<MessageRender>(), ElementsAre(ElementsAre("Leave A Message", "Send"),
                                                   ElementsAre("Ann", "(1d ago)", intercepted, "Visit"),
                                                   ElementsAre("Brisel Farmer", "(3d ago)", "Mine")));
    tapText("info");
    // The notices keep the order of the account, entries 2 to 5, and are not sorted by age. An
    // invitation offers Accept, and other notices from a player who is no friend offer Invite.
    EXPECT_THAT(rows<NoticeRender>(),
                ElementsAre(ElementsAre("3", "Ann", "(2d ago)", "Invited you", "Accept", "Visit"),
                            ElementsAre("0", "Radir", "(2d ago)", "Helped you", "Visit"),
                            ElementsAre("3", "Ann", "(1d ago)", "Helped you", "Invite", "Visit"),
                            ElementsAre("3", "Ann", "(4d ago)", "Completed your order !", "Invite", "Visit")));
}

TEST_F(SocialTest, EachSendTakesItsOwnIdAndReachesTheBoardAfterTheDialogHasClosed) {
    logIn({{"user_message", List{entry(7, "1", 2, 60)}}});
    press<CommunicationButton>();
    tapText("send");
    server.hold();
    // The limit is 100 characters, not bytes: 99 spaces and one character of three bytes fit, and
    // the x is cut off. The tap on send before anything was typed adds no request.
    write(std::string(99, ' ') + "鸡x");
    tapText("send");
    tapText("send");
    screen().back();
    server.release();
    settle();

    const auto request = [](int id) {
        const MessageData posted{"7", "7", id, std::string(99, ' ') + "鸡"};
        return Record{{"addMes", List{Value(posted.toRecord())}}, {"delMes", List{}}};
    };
    EXPECT_THAT(server.sent(Routes::LEAVEMESSAGE), ElementsAre(request(8), request(9)));
    // The board held entry 7, so the two posts take 8 and 9 without waiting for each other's
    // answer. Both are added after the board has closed.
    ASSERT_THAT(localPlayer().user_mes_vec, SizeIs(3));
    EXPECT_EQ(localPlayer().user_mes_vec[1].data_id, 8);
    EXPECT_NEAR(localPlayer().user_mes_vec[2].updatetime, now(), 1);
}

TEST_F(SocialTest, TheComposeRowKeepsItsTextAndItsSendingWhileItScrollsAwayAndBack) {
    List board;
    // Twelve notes make the list long enough to push the compose row out of view, and leave 13 as
    // the id of the next post.
    for (int id = 1; id <= 12; ++id)
        board.push_back(entry(id, "21", 0, id * 60, "Note " + std::to_string(id)));
    logIn({{"user_message", board}});
    press<CommunicationButton>();
    const auto scrollAwayAndBack = [&] {
        const Point middle = screen().find<DataList<MessageData>>()->globalBounds().centre();
        screen().drag(middle, middle - Point{0, 400});
        screen().advance(1000);
        EXPECT_FALSE(rowWith<MessageRender>("Leave A Message")) << "out of view";
        screen().drag(middle, middle + Point{0, 400});
        screen().advance(1000);
    };
    // Finds the input anew each time, because the row that held it is built again after scrolling.
    const auto typed = [&] { return screen().find<TextInput>()->text(); };

    write("Hello");
    scrollAwayAndBack();
    EXPECT_EQ(typed(), "Hello");

    server.hold();
    tapText("send");
    scrollAwayAndBack();
    // The rebuilt row must know that a request is out and refuse the typing. Once the answer has
    // come, the box is empty and takes text again.
    write(" again");
    EXPECT_EQ(typed(), "Hello") << "frozen while its request is out";
    server.release();
    settle();
    const MessageData posted{"7", "7", 13, "Hello"};
    EXPECT_THAT(server.sent(Routes::LEAVEMESSAGE),
                ElementsAre(Record{{"addMes", List{Value(posted.toRecord())}}, {"delMes", List{}}}));
    EXPECT_EQ(typed(), "");
    write("Bye");
    EXPECT_EQ(typed(), "Bye");

    tapText("info");
    tapText("message");
    EXPECT_EQ(typed(), "") << "lost when the list is built anew";
}

TEST_F(SocialTest, AFailedPostLeavesItsTextFreeOnceTheGameHasOfferedToQuit) {
    logIn();
    // The first two failures restart the game, which closes the board.
    for (int failure = 1; failure <= 3; ++failure) {
        press<CommunicationButton>();
        write("Hello");
        // Set in each round, as it refuses a single request. The third failure leaves the board
        // open, so the same row has to give its text back for another try.
        server.refuseNext(Routes::LEAVEMESSAGE);
        tapText("send");
        settle();
        screen().skip(2000);
    }
    ASSERT_TRUE(shows("systemTip01"));
    const auto input = screen().find<TextInput>();
    EXPECT_FALSE(input->isFrozen()) << "no new row comes";
    EXPECT_EQ(input->text(), "Hello");
}

TEST_F(SocialTest, APostThatFailsWhileItsRowScrolledAwayLeavesTheRowThatShowsItFree) {
    List board;
    for (int id = 1; id <= 12; ++id)
        board.push_back(entry(id, "21", 0, id * 60, "Note " + std::to_string(id)));
    logIn({{"user_message", board}});
    // After three refused logins a further failure no longer restarts the game, so the board stays
    // open. The call to back() clears the offer to quit before the board is opened.
    refuseLogins(3);
    screen().back();
    press<CommunicationButton>();
    write("Hello");
    server.refuseNext(Routes::LEAVEMESSAGE);
    server.hold();
    tapText("send");
    const Point middle = screen().find<DataList<MessageData>>()->globalBounds().centre();
    // Scrolling there and back replaces the row that sent the post. The refusal then has to free
    // the row now on the screen, not the one that is gone.
    screen().drag(middle, middle - Point{0, 400});
    screen().advance(1000);
    screen().drag(middle, middle + Point{0, 400});
    screen().advance(1000);
    server.release();
    settle();

    // The offer to quit now lies above the board.
    const auto input = screen().find<TextInput>();
    EXPECT_FALSE(input->isFrozen());
    EXPECT_EQ(input->text(), "Hello");
}

TEST_F(SocialTest, ANoticeSendsEachRequestOnceHoweverOftenItsRowIsRebuilt) {
    logIn({{"user_message", List{entry(1, "21", 1, 100000), entry(2, "21", 1, 200000), entry(3, "22", 3, 300000),
                                 entry(4, "2", 2, 400000)}}});
    press<CommunicationButton>();
    server.hold();
    for (int round = 0; round < 2; ++round) {
        // Changing tabs builds the rows anew, and the second round taps all of them again while
        // the first requests are held. What has been sent must therefore be remembered outside the
        // rows.
        tapText("info");
        tapInRow<NoticeRender>("(1d ago)", "Accept");
        tapInRow<NoticeRender>("(2d ago)", "Accept");
        tapInRow<NoticeRender>("(3d ago)", "Invite");
        tapInRow<NoticeRender>("Revo");
        tapText("message");
    }
    server.release();
    settle();
    EXPECT_THAT(server.sent(Routes::ACCEPTFRIEND),
                ElementsAre(Record{{"target", "21"}, {"data_id", 1}}, Record{{"target", "21"}, {"data_id", 2}}));
    EXPECT_THAT(server.sent(Routes::INVITEFRIEND), ElementsAre(Record{{"target", "22"}, {"data_id", 3}}));
    const Value deleted = Record{{"gameuid", "7"}, {"data_id", 4}};
    EXPECT_THAT(server.sent(Routes::LEAVEMESSAGE), ElementsAre(Record{{"addMes", List{}}, {"delMes", List{deleted}}}));
    EXPECT_THAT(localPlayer().friends, ElementsAre("21"));
    EXPECT_THAT(localPlayer().user_mes_vec, IsEmpty());
}

// The text mixes tags, an emoji, right-to-left letters and an entity, and all of it must show as
// typed. The stray byte \xFF is not valid UTF-8 and appears as U+FFFD. The line breaks and the
// very long words test the height and the width of the row.
TEST_F(SocialTest, OtherPeoplesTextStaysPlainAndDoesNotReshapeItsRow) {
    const std::string markup = "<b>🌽 مرحبا</b> &amp;";
    logIn({{"user_message", List{entry(1, "21", 0, 1, "Hello"), entry(2, "22", 0, 2, markup + "\xFF"),
                                 entry(3, "22", 0, 3, std::string(40, '\n') + std::string(100000, 'W'))}}});
    FriendInfoController::instance().addNewUser(
        SimplePlayer(summary("22", ("a\nb\n" + std::string(9999, 'M')).c_str())));
    press<CommunicationButton>();
    EXPECT_TRUE(screen().findByText(markup + "\uFFFD"));
    const auto plain = screen().findByName("removeButton", rowWith<MessageRender>("Hello").get())->globalBounds();
    for (const auto& row : screen().findAll<MessageRender>()) {
        const auto cross = screen().findByName("removeButton", row.get());
        // The compose row has no cross, so it is passed over.
        if (!cross)
            continue;
        // The row that says Hello gives the measure: every cross must stand in the same column at
        // the same height, and each text must end to the left of it and within its own row.
        EXPECT_NEAR(cross->globalBounds().x, plain.x, 0.01);
        EXPECT_NEAR(cross->globalBounds().height, plain.height, 0.01);
        for (const auto& text : screen().findAll<TextField>(row.get())) {
            EXPECT_LE(text->globalBounds().right(), plain.x);
            EXPECT_LE(text->globalBounds().bottom(), row->globalBounds().bottom());
        }
    }
}

class TwoFarmersTest : public Socialising<PlayFixture> {
protected:
    /// Gives the new account's gameuid.
    std::string settleFarmer(const std::string& name, bool hasGuardDog) {
        // Chooses the account that arrange() and stored() work on, so it has to be set first.
        userId = name;
        arrange([&](Account& farmer) {
            farmer.name = name;
            farmer.exp = 100;
            farmer.board.clear();
            if (hasGuardDog)
                farmer.pets.push_back({PetItem::GUARD_DOG});
        });
        return stored().gameuid;
    }

    void playAs(const std::string& name) {
        userId = name;
        logIn();
    }

    /// Helps with the gateway's dice set for a find of 20 coins and this throw for the guard dog.
    void help(double guardThrow) {
        // The first throw settles the find and the second the dog: 0.99 lets the helper pass and 0
        // has her caught. The script must be in place before the button is pressed.
        dice.script = {0.5, guardThrow};
        press<HelpButton>();
        settle();
        ASSERT_TRUE(isOpen<PetSearchPanel>());
        EXPECT_TRUE(screen().findByText("×20"));
    }

    void goHome() {
        press<HomeButton>();
        arrive();
    }
};

TEST_F(TwoFarmersTest, FindInviteAcceptHelpWriteAndPart) {
    const std::string ann = settleFarmer("Ann", false);
    const std::string bob = settleFarmer("Bob", true);

    // Ann finds Bob, invites him, writes to him and helps. His guard dog is asleep.
    playAs("Ann");
    // Kept for the whole test. The first help adds 20, and the second, which the dog stops, must
    // leave the sum at that.
    const int coins = localPlayer().coin;
    openSocialPage();
    tapText("find");
    write(bob);
    tapText("find");
    settle();
    tapText("visit");
    arrive();
    ASSERT_EQ(currentPlayer().name, "Bob");
    press<InviteButton>();
    press<CommunicationButton>();
    write("Привет, 你好");
    tapText("send");
    settle();
    EXPECT_THAT(rows<MessageRender>(),
                ElementsAre(SizeIs(2), testing::AllOf(Contains("Привет, 你好"), Not(Contains("Visit")))));
    // This is another farmer's board, so it has neither the tab for notices nor a cross to delete
    // with.
    EXPECT_FALSE(shows("info") || screen().findByName("removeButton"));
    screen().tap(screen().findByName("closeButton"));
    help(0.99);
    EXPECT_FALSE(shows("InterceptTip"));
    tapText("confirm");
    EXPECT_EQ(localPlayer().coin, coins + 20);
    goHome();
    EXPECT_EQ(localPlayer().coin, coins + 20);

    // Bob reads, deletes and accepts. His first look at the board fetches Ann's name.
    playAs("Bob");
    press<CommunicationButton>();
    tapInRow<MessageRender>("Привет, 你好");
    settle();
    // The row that is left is the one for writing.
    EXPECT_THAT(rows<MessageRender>(), SizeIs(1));
    tapText("info");
    tapInRow<NoticeRender>("Invited you", "Accept");
    settle();
    // The invitation is gone, and the note about her help no longer offers Invite, since the two
    // are friends now.
    EXPECT_THAT(rows<NoticeRender>(),
                ElementsAre(testing::AllOf(IsSupersetOf({"Ann", "Helped you"}), Not(Contains("Invite")))));
    EXPECT_THAT(localPlayer().friends, ElementsAre(ann));
    expectSameBooks();

    // A day later Ann comes by the strip, and the guard dog is awake.
    clock.advance(86'400'000);
    userId = "Ann";
    // Puts the next login reward ahead of the present time, so that it does not disturb this login
    // or the count of coins. It uses now(), so it comes after the clock has moved on.
    arrange([&](Account& farmer) { farmer.nextLoginReward = now() + 80000; });
    playAs("Ann");
    press<FriendButton>();
    screen().tap(rowWith<FriendListRender>("Bob"));
    arrive();
    EXPECT_FALSE(screen().find<InviteButton>());
    help(0);
    EXPECT_TRUE(shows("InterceptTip"));
    tapText("confirm");
    EXPECT_TRUE(screen().findByTexture("AngryIcon"));
    goHome();
    EXPECT_EQ(localPlayer().coin, coins + 20);

    // She takes it badly.
    openSocialPage();
    tapInRow<FriendItemRender>("Bob");
    tapText("confirm");
    settle();
    EXPECT_THAT(rows<FriendItemRender>(), ElementsAre(Contains("Radir"), Contains("Revo")));
    expectSameBooks();

    playAs("Bob");
    screen().back();
    // Ann ended the friendship from her side, and it must be gone from Bob's list too. His board
    // keeps the report of the dog's catch, with the 20 coins.
    EXPECT_THAT(localPlayer().friends, IsEmpty());
    press<CommunicationButton>();
    EXPECT_THAT(rows<MessageRender>(), ElementsAre(SizeIs(2), Contains(testing::EndsWith("Coin:20"))));
}

} // namespace
} // namespace tamblewick
