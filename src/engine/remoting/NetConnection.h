#pragma once

#include "engine/remoting/HttpClient.h"
#include "engine/remoting/Packet.h"

namespace tamblewick {

/// Calls the remote methods of one remoting gateway.
class NetConnection {
public:
    using Handler = std::function<void(RemotingOutcome outcome)>;

    NetConnection(HttpClient& http, std::string url) : http_(http), url_(std::move(url)) {}

    /// The handler runs at most once, from a later `pump` of the HTTP client, even when this object is gone by then.
    void call(std::string method, Value argument, Handler handler);

private:
    HttpClient& http_;
    std::string url_;
};

} // namespace tamblewick
