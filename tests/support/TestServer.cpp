/*
 * Plays the network's part: post notes a request and queues it, and pump hands out the answers
 * later, so that none arrives inside the call that asked. Scripted answers of a route are used up
 * in order before the backend is asked. Holding stops only the answers, not the noting.
 */
#include "support/TestServer.h"

#include "engine/remoting/Packet.h"

#include <utility>

namespace tamblewick {

List TestServer::sent(std::string_view route) const {
    List found;
    for (const Value& request : requests) {
        if (request["commandName"].toText() != route)
            continue;
        Record fields = request.record();
        for (const char* envelope : {"commandName", "uid", "gameuid", "__index", "k"})
            fields.erase(envelope);
        found.emplace_back(fields);
    }
    return found;
}

std::vector<std::string> TestServer::routes() const {
    std::vector<std::string> names;
    for (const Value& request : requests)
        names.push_back(request["commandName"].toText());
    return names;
}

void TestServer::answerNext(const std::string& route, Record fields) {
    if (!fields.has("__code"))
        fields.set("__code", 0);
    script_[route].emplace_back(encodeAnswer(fields));
}

void TestServer::faultNext(const std::string& route) {
    script_[route].emplace_back(encodeFault(Record{{"faultString", "the server is unwell"}}));
}

void TestServer::post(const std::string&, std::string body, Handler handler) {
    // Must come before the body is moved into the queue.
    requests.push_back(decodeCall(body).value().argument);
    waiting_.push_back({requests.back()["commandName"].toText(), std::move(body), std::move(handler)});
}

void TestServer::pump() {
    // An empty deque costs an allocation, and a quiet frame is to make none.
    if (held_ || waiting_.empty())
        return;
    // Empties the queue first, so that a request posted by a handler waits for the next pump.
    for (Call& call : std::exchange(waiting_, {})) {
        // When A, B and C wait and B has the held route, A is still answered, while B and C go
        // back in their order.
        if (call.route == holdFrom_) {
            held_ = true;
            holdFrom_.clear();
        }
        if (held_)
            waiting_.push_back(std::move(call));
        else
            call.handler(respond(call));
    }
}

std::optional<std::string> TestServer::respond(const Call& call) {
    auto& scripted = script_[call.route];
    // Asks whether the queue is empty, not the response: an empty response in the script stands
    // for a dropped connection.
    if (scripted.empty())
        return backend_(call.body);
    auto response = std::move(scripted.front());
    scripted.pop_front();
    return response;
}

} // namespace tamblewick
