#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "support/TestServer.h"

namespace tamblewick {

/// The way to a server, as good or as bad as its mood. The server hears a request at once, if at all; the answer
/// travels on the manual clock.
class MoodyConnection final : public HttpClient {
public:
    enum class Mood {
        /// Every answer comes in the next frame.
        Prompt,
        /// Every answer takes a few frames.
        Ordinary,
        /// Answers as ordinary and sound, but now and then a request is turned away, which restarts the game, and
        /// every login after the first takes seconds, so that touches land while one is out.
        Strained,
        /// Some answers come very late or never, some are refusals, and many have fields of the wrong shape.
        Hostile,
    };

    MoodyConnection(const Clock& clock, std::uint64_t seed, TestServer::Backend backend,
                    std::function<void(const std::string&)> note)
        : clock_(clock), random_(seed), backend_(std::move(backend)), note_(std::move(note)) {}

    Mood mood = Mood::Prompt;

    /// How late a strained login's answer may come, and so how late it may set the client's clock.
    static constexpr Milliseconds SLOWEST_LOGIN = 6000;
    /// How many requests have been turned away so far.
    int turnedAway() const { return turnedAway_; }

    void post(const std::string& url, std::string body, Handler handler) override;
    void pump() override;

private:
    struct Reply {
        Milliseconds due;
        std::optional<std::string> body;
        Handler handler;
    };

    void misbehave(const std::string& request, Reply& reply);
    void strain(const std::string& request, Reply& reply);
    /// As a refusal, or as a fault.
    void turnAway(Reply& reply, bool withACode);
    /// The value with one part of it, at any depth, missing or replaced.
    Value spoil(const Value& value, const std::string& path);
    Value spoilText(const std::string& text);

    const Clock& clock_;
    SeededRandom random_;
    TestServer::Backend backend_;
    std::function<void(const std::string&)> note_;
    std::vector<Reply> replies_;
    int turnedAway_ = 0;
    bool hasLoggedIn_ = false;
};

} // namespace tamblewick
