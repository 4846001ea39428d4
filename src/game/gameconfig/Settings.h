#pragma once

#include <string>

namespace tamblewick {

/// The stand-in phone: the member "phone" of the settings, in which every value is optional.
struct PhoneSettings {
    double width = 1280;
    double height = 720;
    // Which of its services work.
    bool store = true;
    bool social = true;
    bool extension = true;
    // Where it may hold a user id.
    std::string extensionValue;
    std::string sharedObject;
    std::string telephonyId;
};

/// What an installation is told rather than built with: `farm/settings.json` under the home folder.
struct Settings {
    std::string gatewayHost; ///< `host:port`, with or without `http://` or `https://` before it
    std::string signingKey;
    std::string userId;
    std::string storePublicKey;
    std::string socialAppId;
    std::string communityLink;
    PhoneSettings phone;

    static std::string pathUnder(const std::string& homeFolder);

    /// Throws a `FileError` that names the file and the mend, and never quotes the key.
    static Settings load(const std::string& path);

    std::string gatewayUrl() const;
    /// The name or address in `gatewayHost`, without scheme or port.
    std::string gatewayName() const;
    /// The port of `gatewayHost`, or its scheme's own when it names none.
    int gatewayPort() const;
};

} // namespace tamblewick
