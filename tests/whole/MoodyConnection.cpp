/*
 * Hands a request to the backend at once, or refuses it, and queues a reply that holds the outcome
 * and the time it falls due; pumping passes due replies to their handlers. The mood at the time of
 * posting decides the delay and the damage, so a later change of mood leaves queued replies as
 * they are. All draws come from one seeded generator, so the same requests, answers and moods
 * bring the same misfortunes.
 */
#include "whole/MoodyConnection.h"

#include "engine/device/Runtime.h"
#include "engine/remoting/Packet.h"
#include "game/gameconfig/Routes.h"

#include <algorithm>
#include <limits>

namespace tamblewick {
namespace {

using Limits = std::numeric_limits<double>;

const List ODD_VALUES{// Wrong kinds.
                      nullptr, true, false, "", "x", "|", ":::", "\xff\xfe", std::string(3000, 'w'), List{},
                      List{1, "x", nullptr}, List{Record{}}, Record{}, Record{{"0", Record{{"id", List{}}}}},
                      // Numbers out of range.
                      0, -1, 0.5, 1000, 2147483647, -2147483648.0, 4294967296.0, 1e300, -1e300, Limits::infinity(),
                      -Limits::infinity(), Limits::quiet_NaN(),
                      // Ids of nothing, and of something else.
                      "99999", "10000", "14000", "20001", "30000", "40001", "50000", "51000", "60001", "70001", "80000",
                      "90000", "100002", "110000", "coin", "gem", "exp"};

} // namespace

void MoodyConnection::post(const std::string&, std::string body, Handler handler) {
    const double latency = mood == Mood::Prompt ? 0 : random_.between(0, 100);
    Reply reply{clock_.runTime() + static_cast<Milliseconds>(latency), std::nullopt, std::move(handler)};
    if (mood == Mood::Hostile)
        misbehave(body, reply);
    else if (mood == Mood::Strained)
        strain(body, reply);
    else
        reply.body = backend_(body);
    replies_.push_back(std::move(reply));
}

void MoodyConnection::pump() {
    // A client that quits waits by the wall clock, while the manual one stands still.
    const auto isDue = [this](const Reply& reply) {
        return reply.due <= clock_.runTime() || Runtime::instance().isExiting();
    };
    // The queue is emptied before the first handler runs, since a handler may post again and so
    // append to it. Such a new reply waits for the next pump, even when it is due at once.
    for (Reply& reply : std::exchange(replies_, {})) {
        if (isDue(reply))
            reply.handler(reply.body);
        else
            replies_.push_back(std::move(reply));
    }
}

void MoodyConnection::misbehave(const std::string& request, Reply& reply) {
    // Failures are rare, since the third ends a run.
    const std::size_t lot = random_.index(100);
    // The body stays without a value, and the handler is given just that once the reply falls due;
    // the backend never sees the request.
    if (lot == 0)
        return note_("the request is lost");
    if (lot <= 2) {
        turnAway(reply, lot == 1);
        return;
    }

    // From here on the backend has carried out the request, whatever becomes of its answer.
    reply.body = backend_(request);
    if (lot == 3) {
        note_("the answer is cut short");
        reply.body->resize(random_.index(reply.body->size()));
    } else if (lot == 4) {
        note_("the answer comes after the time-out");
        reply.due += 31'000;
    } else if (lot < 25) {
        note_("the answer is late");
        reply.due += static_cast<Milliseconds>(random_.between(500, 8000));
    } else if (lot < 75) {
        const Value sound = decodeAnswer(*reply.body).value;
        // A login's answer has hundreds of fields, most others a handful.
        Value spoilt = sound;
        // An answer of 200 bytes is spoilt once, one of 3000 between 1 and 11 times, each time on
        // top of the damage before.
        for (auto count = 1 + random_.index(1 + reply.body->size() / 300); count > 0; --count)
            spoilt = spoil(spoilt, "");
        Record answer = spoilt.record();
        // Of the 50 lots that spoil an answer, only lot 25 lets damage to the code stand.
        if (lot > 25)
            answer.set("__code", sound["__code"]);
        reply.body = encodeAnswer(answer);
    }
}

void MoodyConnection::strain(const std::string& request, Reply& reply) {
    // The exchange runs for logins alone, so other requests leave the flag unset and the first
    // login keeps its ordinary delay.
    if (decodeCall(request).value().argument["commandName"] == Routes::LOGIN && std::exchange(hasLoggedIn_, true))
        reply.due += static_cast<Milliseconds>(random_.between(2000, SLOWEST_LOGIN));
    // Seldom, since from the third failure of a run on no restart comes.
    if (random_.index(100) < 2)
        return turnAway(reply, random_.next() < 0.5);
    reply.body = backend_(request);
}

void MoodyConnection::turnAway(Reply& reply, bool withACode) {
    note_("the request is turned away");
    ++turnedAway_;
    reply.body = withACode ? encodeAnswer(Record{{"__code", 1}}) : encodeFault(random_.pick(ODD_VALUES));
}

// Follows one random branch down and rebuilds a copy of each level on the way back. A top level
// with parts is always entered; below it, each level has one chance in ten of being replaced
// whole.
Value MoodyConnection::spoil(const Value& value, const std::string& path) {
    const bool goesDeeper = path.empty() || random_.next() < 0.9;
    if (goesDeeper && !value.record().empty()) {
        Record record = value.record();
        const auto anyField = [&] { return *(record.begin() + static_cast<int>(random_.index(record.size()))); };
        // What has parts of its own gets a second chance.
        Record::Field field = anyField();
        for (int chance = 0; chance < 2 && field.value.entries().empty(); ++chance)
            field = anyField();
        if (random_.next() < 0.1) {
            note_(path + "/" + field.key + " is left out");
            record.erase(field.key);
        } else {
            record.set(field.key, spoil(field.value, path + "/" + field.key));
        }
        return record;
    }
    if (goesDeeper && !value.list().empty()) {
        List list = value.list();
        const std::size_t index = random_.index(list.size());
        if (random_.next() < 0.1)
            list.push_back(list[index]);
        list[index] = spoil(list[index], path + "/" + std::to_string(index));
        return list;
    }
    const bool isCompound = value.isText() && value.toText().find_first_of(":|;,") != std::string::npos;
    const Value odd = goesDeeper && isCompound ? spoilText(value.toText()) : random_.pick(ODD_VALUES);
    note_(path + " becomes " + odd.toText().substr(0, 80));
    return odd;
}

// For 10000:80|10008:20 and a drawn position of 7, the piece runs from 6 up to 8, so 80 is
// replaced. With no separator before the position, npos + 1 wraps to 0 and the piece starts the
// text. The text must not be empty, which holds because the caller has found a separator in it.
Value MoodyConnection::spoilText(const std::string& text) {
    constexpr const char* SEPARATORS = ":|;,";
    const std::size_t start = text.find_last_of(SEPARATORS, random_.index(text.size())) + 1;
    const std::size_t end = std::min(text.find_first_of(SEPARATORS, start), text.size());
    return text.substr(0, start) + random_.pick(ODD_VALUES).toText() + text.substr(end);
}

} // namespace tamblewick
