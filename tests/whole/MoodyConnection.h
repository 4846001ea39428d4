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
        /// Some answers come very late or never, some are refusals, and many have fields of the wrong shape.
        Hostile,
    };

    MoodyConnection(const Clock& clock, std::uint64_t seed, TestServer::Backend backend,
                    std::function<void(const std::string&)> note)
        : clock_(clock), random_(seed), backend_(std::move(backend)), note_(std::move(note)) {}

    Mood mood = Mood::Prompt;

    void post(const std::string& url, std::string body, Handler handler) override;
    void pump() override;

private:
    struct Reply {
        Milliseconds due;
        std::optional<std::string> body;
        Handler handler;
    };

    void misbehave(const std::string& request, Reply& reply);
    /// The value with one part of it, at any depth, missing or replaced.
    Value spoil(const Value& value, const std::string& path);
    Value spoilText(const std::string& text);

    const Clock& clock_;
    SeededRandom random_;
    TestServer::Backend backend_;
    std::function<void(const std::string&)> note_;
    std::vector<Reply> replies_;
};

} // namespace tamblewick
