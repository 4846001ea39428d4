/*
 * Reads the settings file into a Settings object, or throws a FileError that tells the player what
 * to mend. The text is parsed as JSON, wrapped in a Section whose readers check the kind of each
 * value, and the gateway host is then tested as an Address. The gateway getters parse that host
 * again whenever they are called, so the stored text stays the single source for the URL, name and
 * port.
 */
#include "game/gameconfig/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "game/gameconfig/Configrations.h"
#include "game/gameconfig/Routes.h"

namespace tamblewick {
namespace {

// Splits a host setting into its parts: "myhost:8080/" gives the host myhost, the port 8080 and
// the authority myhost:8080. The parts are views into the text passed in, which must outlive this
// object.
struct Address {
    bool secure = false;
    std::string_view authority;
    std::string_view host;
    std::optional<std::string_view> port;

    explicit Address(std::string_view text) : secure(text.starts_with("https://")) {
        if (secure || text.starts_with("http://"))
            text.remove_prefix(text.find("//") + 2);
        // This has to come before the port is split off, or the slash would end up in the port.
        // Only one slash is dropped; a second one makes the address invalid.
        if (text.ends_with('/'))
            text.remove_suffix(1);
        authority = host = text;
        // The last colon starts the port, so "[::1]:8080" splits correctly. A text that ends in a
        // bracket has no port, and its colons belong to the host.
        if (const auto colon = text.rfind(':'); colon != std::string_view::npos && !text.ends_with(']')) {
            host = text.substr(0, colon);
            port = text.substr(colon + 1);
        }
    }

    bool isValid() const {
        if (host.empty() || host.find_first_of("/?#@\\ \t\r\n") != std::string_view::npos)
            return false;
        // The digit test comes first so that forms such as "1e3" or "+80" are refused before any
        // conversion.
        return !port || (port->find_first_not_of("0123456789") == std::string_view::npos && toNumber(*port) >= 1 &&
                         toNumber(*port) <= 65535);
    }
};

FileError refusal(const std::string& path, const std::string& mend) {
    return FileError("The settings file " + path + " " + mend);
}

/// One JSON object of the file. Its readers refuse a value of the wrong kind.
struct Section {
    Value values;
    /// How a message says where in the file the object is.
    std::string place;
    std::string path;

    std::string text(const std::string& key) const {
        return checked(key, values[key].isText(), "a text in double quotes").toText();
    }

    // Reading through text first means that a value of the wrong kind gets the message about its
    // kind, and only an empty one gets this message.
    std::string requiredText(const std::string& key) const {
        if (text(key).empty())
            throw refusal(path, "needs a value for \"" + key + "\".");
        return text(key);
    }

    bool truth(const std::string& key, bool fallback) const {
        const Value& value = checked(key, values[key].isBoolean(), "true or false");
        return value.isNull() ? fallback : value.isTruthy();
    }

    // A fraction such as 400.5 differs from its whole part and is refused. Null passes the check
    // and takes the fallback.
    double screenSide(const std::string& key, double fallback) const {
        const double pixels = values[key].toNumber();
        const bool good = values[key].isNumber() && pixels == toInt(pixels) && pixels >= 320 && pixels <= 7680;
        return checked(key, good, "a whole number from 320 to 7680").isNull() ? fallback : pixels;
    }

    // The place is worded to follow the key, so a bad width is reported as: needs "width" of
    // "phone" to be a whole number from 320 to 7680.
    Section section(const std::string& key) const {
        return {checked(key, values[key].isRecord(), "a JSON object"), " of \"" + key + "\"", path};
    }

    // Null is let through even when good is false, which leaves each reader to supply its own
    // default.
    const Value& checked(const std::string& key, bool good, const std::string& wanted) const {
        if (!good && !values[key].isNull())
            throw refusal(path, "needs \"" + key + "\"" + place + " to be " + wanted + ".");
        return values[key];
    }
};

// A default-constructed PhoneSettings supplies the fallbacks, so the usual values are not repeated
// here. The three texts have no fallback.
PhoneSettings readPhone(const Section& phone) {
    const PhoneSettings usual;
    return {.width = phone.screenSide("width", usual.width),
            .height = phone.screenSide("height", usual.height),
            .store = phone.truth("store", usual.store),
            .social = phone.truth("social", usual.social),
            .extension = phone.truth("extension", usual.extension),
            .extensionValue = phone.text("extensionValue"),
            .sharedObject = phone.text("sharedObject"),
            .telephonyId = phone.text("telephonyId")};
}

} // namespace

std::string Settings::pathUnder(const std::string& homeFolder) {
    return homeFolder + "/" + Configrations::FARM_FOLDER + "/settings.json";
}

Settings Settings::load(const std::string& path) {
    const auto refuse = [&](const std::string& mend) { return refusal(path, mend); };

    const auto text = readFile(path);
    // A failed read has two causes, and the existence test tells them apart so that the message
    // names the right remedy.
    if (!text && fileExists(path))
        throw refuse("cannot be read. Check its permissions.");
    if (!text)
        throw refuse(
            R"(is missing. Start the game with ./run, or write it with "gatewayHost", "signingKey" and "userId".)");
    const auto json = parseJson(*text);
    if (!json || !json->isRecord())
        throw refuse("is not a JSON object. Mend its syntax.");

    const Section top{*json, "", path};
    // The values are passed by position. The first three are all strings, so swapping two of them
    // would still compile.
    Settings settings{top.requiredText("gatewayHost"), top.requiredText("signingKey"), top.requiredText("userId"),
                      top.text("storePublicKey"),      top.text("socialAppId"),        top.text("communityLink"),
                      readPhone(top.section("phone"))};
    // The getters below do not validate the host, so a malformed one has to be stopped here.
    if (!Address(settings.gatewayHost).isValid())
        throw refuse(R"(needs "gatewayHost" in the form host:port, with or without http:// or https:// before it.)");
    return settings;
}

// Uses the authority and not the host, so that a configured port stays in the URL.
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
    // Without a written port the scheme decides: 443 for https, and 80 for http or no scheme.
    return address.secure ? 443 : 80;
}

} // namespace tamblewick
