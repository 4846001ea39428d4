#include "game/gameconfig/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/Routes.h"

namespace tamblewick {
namespace {

struct Address {
    bool secure = false;
    std::string_view authority;
    std::string_view host;
    std::optional<std::string_view> port;

    explicit Address(std::string_view text) : secure(text.starts_with("https://")) {
        if (secure || text.starts_with("http://"))
            text.remove_prefix(text.find("//") + 2);
        if (text.ends_with('/'))
            text.remove_suffix(1);
        authority = host = text;
        if (const auto colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
            host = text.substr(0, colon);
            port = text.substr(colon + 1);
        }
    }

    bool isValid() const {
        if (host.empty() || host.find_first_of("/?#@\\ \t\r\n") != std::string_view::npos)
            return false;
        return !port || (port->find_first_not_of("0123456789") == std::string_view::npos && toNumber(*port) >= 1 &&
                         toNumber(*port) <= 65535);
    }
};

} // namespace

std::string Settings::pathUnder(const std::string& homeFolder) {
    return homeFolder + "/" + Configrations::FARM_FOLDER + "/settings.json";
}

Settings Settings::load(const std::string& path) {
    const auto refuse = [&](const std::string& mend) { return FileError("The settings file " + path + " " + mend); };

    const auto text = readFile(path);
    if (!text && fileExists(path))
        throw refuse("cannot be read. Check its permissions.");
    if (!text)
        throw refuse(
            R"(is missing. Start the game with ./run, or write it with "gatewayHost", "signingKey" and "userId".)");
    const auto json = parseJson(*text);
    if (!json || !json->isRecord())
        throw refuse("is not a JSON object. Mend its syntax.");

    const auto optional = [&](const std::string& key) {
        const Value& value = (*json)[key];
        if (!value.isNull() && !value.isText())
            throw refuse("needs \"" + key + "\" to be a text in double quotes.");
        return value.toText();
    };
    const auto required = [&](const std::string& key) {
        auto value = optional(key);
        if (value.empty())
            throw refuse("needs a value for \"" + key + "\".");
        return value;
    };

    Settings settings{
        required("gatewayHost"), required("signingKey"),    required("userId"), optional("storePublicKey"),
        optional("socialAppId"), optional("communityLink"), (*json)["phone"]};
    if (!Address(settings.gatewayHost).isValid())
        throw refuse(R"(needs "gatewayHost" in the form host:port, with or without http:// or https:// before it.)");
    return settings;
}

std::string Settings::gatewayUrl() const {
    const Address address(gatewayHost);
    return (address.secure ? "https://" : "http://") + std::string(address.authority) + Routes::GATEWAY_PATH;
}

std::string Settings::gatewayName() const {
    return std::string(Address(gatewayHost).host);
}

int Settings::gatewayPort() const {
    const Address address(gatewayHost);
    if (address.port)
        return toInt(*address.port);
    return address.secure ? 443 : 80;
}

} // namespace tamblewick
