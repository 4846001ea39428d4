#pragma once

#include "engine/core/Json.h"
#include "engine/remoting/HttpClient.h"

#include <deque>
#include <map>

namespace tamblewick {

/// The far end of the client's connection, without a socket. Requests pass through the real codec, are noted, and are
/// answered in the next frame: as scripted for their route, or else by the backend.
class TestServer final : public HttpClient {
public:
    /// Maps the body of a request to the body of its response, or to nothing for a failed connection.
    using Backend = std::function<std::optional<std::string>(const std::string& body)>;

    explicit TestServer(Backend backend) : backend_(std::move(backend)) {}

    /// Every request so far, whole, oldest first.
    List requests;
    /// The requests of one route, without the fields of the envelope.
    List sent(std::string_view route) const;
    /// The routes of all requests so far.
    std::vector<std::string> routes() const;

    /// The next request of this route gets these fields, with the code 0 unless they give another.
    void answerNext(const std::string& route, Record fields);
    void refuseNext(const std::string& route) { answerNext(route, {{"__code", 1}}); }
    /// The next request of this route finds no connection.
    void dropNext(const std::string& route) { script_[route].emplace_back(); }
    /// The next request of this route is answered with a fault.
    void faultNext(const std::string& route);

    /// Until `release`, requests are noted but not answered.
    void hold() { held_ = true; }
    /// Holds, as `hold` does, from the next request of this route on.
    void holdFrom(std::string route) { holdFrom_ = std::move(route); }
    void release() { held_ = false; }
    /// Forgets the requests that are still to be answered.
    void hangUp() { waiting_.clear(); }

    void post(const std::string& url, std::string body, Handler handler) override;
    void pump() override;

private:
    struct Call {
        std::string route;
        std::string body;
        Handler handler;
    };

    std::optional<std::string> respond(const Call& call);

    Backend backend_;
    std::map<std::string, std::deque<std::optional<std::string>>> script_;
    std::deque<Call> waiting_;
    bool held_ = false;
    std::string holdFrom_;
};

} // namespace tamblewick
