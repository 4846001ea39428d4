#pragma once

#include "engine/core/Json.h"
#include "engine/remoting/Packet.h"
#include "engine/remoting/Signature.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/Routes.h"
#include "gateway/server/GameData.h"
#include "gateway/server/Gateway.h"
#include "support/ScriptedRandom.h"
#include "support/TraceLog.h"

#include <gtest/gtest.h>

namespace tamblewick {

inline constexpr const char* TEST_KEY = "a key for tests";

inline Value json(std::string_view text) {
    return parseJson(text).value();
}

/// A request's body as the client would send it.
inline std::string signedCall(const std::string& uid, const std::string& route, const Value& fields,
                              const std::string& key = TEST_KEY) {
    Record record = fields.record();
    record.set("commandName", route);
    record.set("uid", uid);
    record.set(SIGNATURE_FIELD, signature(key, record));
    return encodeCall({Routes::REMOTE_METHOD, record});
}

/// A gateway with the real game data, on which "ann" (gameuid 1001) and "bob" (1002) have their starter farms.
class GatewayTest : public testing::Test {
protected:
    static constexpr int START = ManualClock::START / 1000;
    static constexpr int HOUR = 3600;
    static constexpr int DAY = 24 * HOUR;

    GatewayTest() {
        for (const char* name : {"ann", "bob"})
            arrange([](Account& account) { account.board.clear(); }, name);
    }

    Value send(const std::string& body) { return decodeAnswer(gateway.answer(body)).value; }

    /// The route's own fields of an answer that must be a success. Fields may be given as a JSON text.
    Value call(const std::string& route, const Value& fields = {}, const std::string& uid = "ann") {
        Record answer = attempt(route, fields, uid).record();
        EXPECT_EQ(answer["__code"], 0) << route << ' ' << fields << ": " << answer["__message"];
        answer.erase("__code");
        answer.erase("__end_time");
        return answer;
    }

    bool refuses(const std::string& route, const Value& fields = {}, const std::string& uid = "ann") {
        return attempt(route, fields, uid)["__code"] == 1;
    }

    static Value batch(int method, std::string_view list) {
        return Record{{"target_gameuid", "1001"}, {"method", method}, {"list", json(list)}};
    }

    void act(int method, std::string_view list) { call(Routes::UPDATEFAME, batch(method, list)); }
    Value logIn(const std::string& uid = "ann") { return call(Routes::LOGIN, {}, uid)["user_account"]; }
    Account ann() { return gateway.accountOf("ann"); }
    Account bob() { return gateway.accountOf("bob"); }
    int held(std::string_view id) { return countOf(ann().items, id); }
    void wait(int seconds) { clock.advance(seconds * Milliseconds{1000}); }

    void arrange(const std::function<void(Account&)>& change, const std::string& uid = "ann") {
        Account account = gateway.accountOf(uid);
        change(account);
        gateway.save(account);
    }

    TraceLog traces;
    ManualClock clock;
    ScriptedRandom random;
    SpecController specs = loadGameData();
    Gateway gateway{clock, random, specs, TEST_KEY, ":memory:"};

private:
    Value attempt(const std::string& route, const Value& fields, const std::string& uid) {
        return send(signedCall(uid, route, fields.isText() ? json(fields.toText()) : fields));
    }
};

} // namespace tamblewick
