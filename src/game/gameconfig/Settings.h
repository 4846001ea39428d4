#pragma once

#include "engine/core/Value.h"

namespace tamblewick {

/// What an installation is told rather than built with: `farm/settings.json` under the home folder.
struct Settings {
    std::string gatewayHost; ///< `host:port`, with or without `http://` or `https://` before it
    std::string signingKey;
    std::string userId;
    std::string storePublicKey;
    std::string socialAppId;
    std::string communityLink;
    Value phone; ///< the stand-in phone's values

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
