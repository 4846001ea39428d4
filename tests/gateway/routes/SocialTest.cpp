#include "game/model/MessageData.h"
#include "gateway/GatewayFixture.h"

#include <set>

namespace tamblewick {
namespace {

using C = Configrations;

class GatewaySocial : public GatewayTest {
protected:
    static Value deletion(const char* board, int id) {
        return Record{{"addMes", List{}}, {"delMes", List{Record{{"gameuid", board}, {"data_id", id}}}}};
    }

    void write(const std::string& uid, const char* board, int id, const char* text) {
        const MessageData entry{board, "a forged writer", id, text, C::MESSTYPE_ROBBER};
        call(Routes::LEAVEMESSAGE, Record{{"addMes", List{entry.toRecord()}}, {"delMes", List{}}}, uid);
    }

    /// Each entry as "id writer type text;".
    std::string boardOf(const std::string& gameuid) {
        std::string text;
        const auto account = gateway.findAccount(gameuid).value();
        for (const auto& entry : account.board)
            text += std::to_string(entry.id) + " " + entry.writer + " " + std::to_string(entry.type) + " " +
                    entry.text + ";";
        return text;
    }
};

TEST_F(GatewaySocial, TwoPlayersFindInviteAcceptAndPart) {
    call(Routes::CREATPERSON, R"({"name": "Bob", "sex": 0})", "bob");
    EXPECT_EQ(call(Routes::GETUSERINFO, R"({"friends": [1002, "1002", 0, -2147483648, "x"]})")["friends"],
              json(R"([{"gameuid": "1002", "name": "Bob", "sex": 0, "exp": 0, "achieve": "||"}])"));

    // The id that Ann takes for Bob's board is also that of his note on hers, which must stay.
    call(Routes::HELPFRIEND, R"({"target": "1001", "speed": [], "data_id": 1})", "bob");
    logIn();
    call(Routes::VISITFRIEND, R"({"friend_gameuid": "1002"})");
    call(Routes::INVITEFRIEND, R"({"target": "1002", "data_id": 1})");
    call(Routes::INVITEFRIEND, R"({"target": "1002", "data_id": 2})");
    EXPECT_EQ(boardOf("1001"), "1 1002 2 ;");
    EXPECT_EQ(boardOf("1002"), "1 1001 1 ;");
    EXPECT_TRUE(refuses(Routes::ACCEPTFRIEND, R"({"target": "1002", "data_id": 1})"));

    // At home the same request comes from the note's own button.
    logIn();
    call(Routes::INVITEFRIEND, R"({"target": "1002", "data_id": 1})");
    EXPECT_EQ(boardOf("1001"), "");

    logIn("bob");
    call(Routes::ACCEPTFRIEND, R"({"target": "1001", "data_id": 1})", "bob");
    EXPECT_EQ(boardOf("1002"), "");
    EXPECT_EQ(logIn()["user_friend"], "1002");
    EXPECT_EQ(logIn("bob")["user_friend"], "1001");
    for (int tap = 0; tap < 2; ++tap)
        call(Routes::REMOVEFRIEND, R"({"target": "1002"})");
    EXPECT_TRUE(ann().friends.empty() && bob().friends.empty());
}

TEST_F(GatewaySocial, AnInvitationThatTheClientShowsCanBeAcceptedOnceAfterItsDeletion) {
    call(Routes::CREATPERSON, R"({"name": "Bob", "sex": 0})", "bob");
    call(Routes::INVITEFRIEND, R"({"target": "1001", "data_id": 9})", "bob");
    logIn();
    call(Routes::LEAVEMESSAGE, deletion("1001", 9));
    call(Routes::ACCEPTFRIEND, R"({"target": "1002", "data_id": 9})");
    EXPECT_TRUE(bob().isFriend("1001"));
    call(Routes::REMOVEFRIEND, R"({"target": "1001"})", "bob");
    EXPECT_TRUE(refuses(Routes::ACCEPTFRIEND, R"({"target": "1002", "data_id": 9})"));
}

TEST_F(GatewaySocial, StrangersAreThoseWithAProfileWhoAreNoFriendsAndBuiltInOnesAccept) {
    const auto suggested = [&] {
        std::set<std::string> ids;
        for (const auto& summary : call(Routes::GETSTRANGERS)["strangers"].entries())
            ids.insert(summary["gameuid"].toText());
        return ids;
    };
    EXPECT_EQ(suggested().size(), 5u);
    for (const char* gameuid : {"1", "3", "4", "5"})
        call(Routes::INVITEFRIEND, Record{{"target", gameuid}, {"data_id", 1}});
    EXPECT_EQ(logIn()["user_friend"], "3,4,5");
    EXPECT_EQ(suggested(), (std::set<std::string>{"6", "7", "8"}));
    call(Routes::CREATPERSON, R"({"name": "Bob", "sex": 0})", "bob");
    EXPECT_TRUE(suggested().contains("1002"));
}

TEST_F(GatewaySocial, HelpSpeedsCropsOnceADayAndTheDogFindsCoinsUnlessItIsStopped) {
    const Value helpBob = R"({"target": "1002", "speed": [4, 4, 77], "data_id": 1})";
    EXPECT_EQ(call(Routes::HELPFRIEND, helpBob), json("{}"));
    EXPECT_EQ(bob().fields[3].plantTime, START - 1800);
    wait(HOUR);
    EXPECT_EQ(call(Routes::VISITFRIEND, R"({"friend_gameuid": "1002"})")["lastHelp"], START);
    EXPECT_TRUE(refuses(Routes::HELPFRIEND, helpBob));

    arrange([](Account& account) { account.pets = {{"100000", {{"110000", 1}}}}; });
    wait(DAY - HOUR - 1);
    random.script = {0.5, 0.5, 0.1};
    EXPECT_EQ(call(Routes::HELPFRIEND, helpBob)["dog"], json(R"({"rob": false, "coin": 40})"));
    EXPECT_EQ(call(Routes::HELPFRIEND, R"({"target": "2", "speed": [], "data_id": 1})")["dog"],
              json(R"({"rob": true, "coin": 40})"));
    EXPECT_EQ(boardOf("1002"), "1 1001 2 ;2 1001 2 ;");
    EXPECT_EQ(boardOf("2"), "1 1001 2 ;2 1001 4 40;");
    EXPECT_EQ(ann().coin, 540);
    EXPECT_EQ(ann().love, 6);
}

TEST_F(GatewaySocial, AnEntryIsFiledUnderAFreeIdAndDeletedByTheOneItsOwnerKnows) {
    logIn();
    write("bob", "1001", 1, "hello");
    write("ann", "1001", 1, "mine");
    EXPECT_EQ(boardOf("1001"), "1 1002 0 hello;2 1001 0 mine;");
    for (int tap = 0; tap < 2; ++tap)
        call(Routes::LEAVEMESSAGE, deletion("1001", 1));
    EXPECT_EQ(logIn()["user_message"], json(R"([{"gameuid": "1001", "f_gameuid": "1002", "data_id": 1,
                                                 "message": "hello", "type": 0, "updatetime": 1800000000}])"));
    call(Routes::LEAVEMESSAGE, deletion("1001", 1));
    EXPECT_EQ(boardOf("1001"), "");
}

TEST_F(GatewaySocial, AVisitorDeletesOnlyWhatPruningTakes) {
    arrange(
        [](Account& account) {
            account.post({50, "3", C::MESSTYPE_HELP, "", START - 5.0 * DAY - 1});
            account.post({51, "3", C::MESSTYPE_HELP, "", START - 4.0 * DAY});
            for (int id = 1; id <= 21; ++id)
                account.post({id, "3", C::MESSTYPE_MES, "hi", START - 100.0 + id});
        },
        "bob");
    EXPECT_TRUE(refuses(Routes::LEAVEMESSAGE, deletion("1002", 2)));
    EXPECT_TRUE(refuses(Routes::LEAVEMESSAGE, deletion("1002", 51)));
    for (const int id : {50, 1, 1})
        call(Routes::LEAVEMESSAGE, deletion("1002", id));
    EXPECT_EQ(bob().board.size(), 21u);
}

} // namespace
} // namespace tamblewick
