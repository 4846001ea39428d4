/*
 * Declares a social network that answers locally, with no identity or permissions to check. It
 * derives privately from `Owner`, so deferring callbacks stays an internal matter.
 */
#pragma once

#include "engine/core/Owner.h"
#include "engine/device/SocialService.h"

namespace tamblewick {

/// A social network that lets everybody in, asks before each share and posts nothing.
class SandboxSocial final : public SocialService, Owner {
public:
    explicit SandboxSocial(bool supported) : supported_(supported) {}

    // Support is only reported here; the other calls do not test it, so callers have to ask first.
    bool isSupported() const override { return supported_; }
    void init(const std::string&, bool) override {}
    bool isLoggedIn() const override { return loggedIn_; }
    void logIn(const std::vector<std::string>& readPermissions, LoginHandler handler) override;
    bool canPresentShareDialog() const override { return true; }
    void shareDialog(const Post& post, DialogHandler handler) override;
    void webDialog(const std::string& method, const Record& parameters, DialogHandler handler) override;

private:
    bool supported_;
    // Set by `logIn` and not cleared or saved, so a new object starts logged out.
    bool loggedIn_ = false;
};

} // namespace tamblewick
