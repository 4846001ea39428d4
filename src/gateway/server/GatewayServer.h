#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tamblewick {

class Gateway;

/// Serves a gateway over HTTP on loopback, on threads of its own, for as long as it lives.
class GatewayServer {
public:
    /// Port 0 takes any free one. A host that is not a loopback address stands for 127.0.0.1. Throws a
    /// `std::runtime_error` when the port cannot be had.
    explicit GatewayServer(Gateway& gateway, int port = 0, const std::string& host = "");
    /// Waits for the requests that are being answered.
    ~GatewayServer();

    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::thread listener_;
};

} // namespace tamblewick
