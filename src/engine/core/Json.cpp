/*
 * Converts between JSON text and Value by way of nlohmann's ordered_json, which keeps fields in
 * the order they were added. Reading parses, checks the depth and then converts recursively;
 * writing converts first and then dumps.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ostream>

namespace tamblewick {
namespace {

using Json = nlohmann::ordered_json;

// Also bounds the recursion of fromLibrary() on parsed text.
constexpr int MAX_DEPTH = 64;
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

Value fromLibrary(const Json& json) {
    if (json.is_boolean())
        return json.get<bool>();
    // Integers become doubles too, so those beyond 2^53 may be rounded.
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_array()) {
        List list;
        for (const auto& element : json)
            list.push_back(fromLibrary(element));
        return list;
    }
    if (json.is_object()) {
        Record record;
        for (const auto& field : json.items())
            record.append(field.key(), fromLibrary(field.value()));
        return record;
    }
    // A JSON null becomes the default Value.
    return {};
}

Json toLibrary(const Value& value) {
    if (value.isBoolean())
        return value.isTruthy();
    if (value.isNumber()) {
        const double number = value.toNumber();
        // Whole numbers go out as integers, so 3.0 is written as 3 and not 3.0. NaN fails the
        // first test and infinity the second; both stay doubles, which the library dumps as null.
        const bool whole = number == std::trunc(number) && std::abs(number) <= LARGEST_EXACT_INTEGER;
        return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    if (value.isText())
        return value.toText();
    if (value.isList()) {
        auto array = Json::array();
        for (const auto& element : value.list())
            array.push_back(toLibrary(element));
        return array;
    }
    if (value.isRecord()) {
        auto object = Json::object();
        for (const auto& [key, field] : value.record())
            object[key] = toLibrary(field);
        return object;
    }
    return nullptr;
}

} // namespace

std::optional<Value> parseJson(std::string_view text) {
    bool tooDeep = false;
    const auto keepShallow = [&](int depth, Json::parse_event_t, Json&) {
        // Remembered in a flag, because a refused element is merely left out and the parse itself
        // would still succeed. Once set, it refuses everything that follows.
        tooDeep |= depth > MAX_DEPTH;
        return !tooDeep;
    };
    // The last argument turns exceptions off; bad text gives a discarded value instead.
    const auto json = Json::parse(text, keepShallow, false);
    if (tooDeep || json.is_discarded())
        return std::nullopt;
    return fromLibrary(json);
}

std::string toJson(const Value& value) {
    // Invalid UTF-8 is written as the replacement character, where the default handler would
    // throw.
    return toLibrary(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    return out << toJson(value);
}

} // namespace tamblewick
