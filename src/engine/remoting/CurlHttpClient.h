#pragma once

#include "engine/core/Clock.h"
#include "engine/remoting/HttpClient.h"

#include <memory>

namespace tamblewick {

/// HTTP and HTTPS on the caller's thread, each request on a connection of its own. A redirect, a certificate that
/// does not check out and a response larger than a packet may be are all failures.
class CurlHttpClient final : public HttpClient {
public:
    /// Longer than a request waits, because an answer that comes late still sets the server clock.
    static constexpr Milliseconds TRANSFER_LIMIT = 120'000;

    explicit CurlHttpClient(Milliseconds transferLimit = TRANSFER_LIMIT);
    /// Drops the transfers that are under way, without running their handlers.
    ~CurlHttpClient() override;

    void post(const std::string& url, std::string body, Handler handler) override;
    void pump() override;

private:
    class Transfer;
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace tamblewick
