#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tamblewick {

/// Posts AMF packets without ever making the frame wait.
class HttpClient {
public:
    /// Receives the body of a successful response, or nothing after a failed connection or an HTTP error.
    using Handler = std::function<void(std::optional<std::string> body)>;

    virtual ~HttpClient() = default;

    /// The handler runs at most once, from a later `pump`.
    virtual void post(const std::string& url, std::string body, Handler handler) = 0;

    /// Moves the transfers on and runs the handlers of those that have ended. A handler may post again.
    virtual void pump() = 0;
};

} // namespace tamblewick
