#include "gateway/server/GatewayServer.h"

#include "engine/remoting/Packet.h"
#include "game/gameconfig/Routes.h"
#include "gateway/server/Gateway.h"

#include <httplib.h>

namespace tamblewick {
namespace {

std::string loopbackAddress(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1 && host.starts_with("127."))
        return host;
    return host == "[::1]" ? "::1" : "127.0.0.1";
}

/// A restart must not wait for old connections to fade. The library's own choice would also let two gateways share
/// one port unnoticed.
void reuseAddress(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// Keeps no more of a body than it takes to see that it is oversized.
std::string readBounded(const httplib::ContentReader& read) {
    std::string body;
    const bool isWhole = read([&](const char* bytes, std::size_t count) {
        body.append(bytes, std::min(count, MAX_PACKET_SIZE + 1 - body.size()));
        return true;
    });
    return isWhole ? body : "";
}

} // namespace

GatewayServer::GatewayServer(Gateway& gateway, int port, const std::string& host)
    : server_(std::make_unique<httplib::Server>()), port_(port) {
    server_->set_socket_options(reuseAddress);
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_max_count(1);
    server_->Post(Routes::GATEWAY_PATH,
                  [&gateway](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& read) {
                      response.set_content(gateway.answer(readBounded(read)), AMF_CONTENT_TYPE);
                  });

    const auto address = loopbackAddress(host);
    if (port == 0)
        port_ = server_->bind_to_any_port(address);
    if (port == 0 ? port_ < 0 : !server_->bind_to_port(address, port))
        throw std::runtime_error("Port " + std::to_string(port) + " of " + address +
                                 R"( cannot be opened. Stop what uses it, or name another in "gatewayHost".)");
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // A server that has not started yet cannot be stopped.
    while (!server_->is_running())
        std::this_thread::yield();
}

GatewayServer::~GatewayServer() {
    server_->stop();
    listener_.join();
}

} // namespace tamblewick
