#pragma once

#include "engine/core/Value.h"

#include <functional>

namespace tamblewick {

/// Sharing on a phone's social network. A handler runs later, never from within the call.
class SocialService {
public:
    struct LoginResult {
        bool succeeded = false;
        bool cancelled = false;
        std::string error;
    };

    struct Post {
        std::string link;
        std::string title;
        std::string caption;
        std::string description;
    };

    using LoginHandler = std::function<void(const LoginResult&)>;
    /// Receives a record, which has the member "cancel" or "error" when nothing was shared.
    using DialogHandler = std::function<void(const Value&)>;

    virtual ~SocialService() = default;

    virtual bool isSupported() const = 0;
    virtual void init(const std::string& appId, bool logging) = 0;

    virtual bool isLoggedIn() const = 0;
    virtual void logIn(const std::vector<std::string>& readPermissions, LoginHandler handler) = 0;

    virtual bool canPresentShareDialog() const = 0;
    virtual void shareDialog(const Post& post, DialogHandler handler) = 0;
    virtual void webDialog(const std::string& method, const Record& parameters, DialogHandler handler) = 0;
};

} // namespace tamblewick
