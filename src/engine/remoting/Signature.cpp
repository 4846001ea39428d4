/*
 * Signs a request by flattening its fields to one string and taking the MD5 of the key followed by
 * that string. `getHashString` and `joinFields` call each other, so lists and unsealed records are
 * flattened however they are nested.
 */
#include "engine/remoting/Signature.h"

#include "engine/core/Text.h"

#include <array>
#include <fmt/format.h>
#include <map>
#include <md5.h>

namespace tamblewick {
namespace {

std::string joinFields(const Record& record) {
    // The map sorts by UTF-16 units, which can differ from the byte order of UTF-8 keys; {b: 2, a:
    // 1} becomes "a1b2".
    std::map<std::u16string, std::string> pairs;
    for (const auto& [key, value] : record)
        pairs[toUtf16(key)] = key + getHashString(value);
    std::string text;
    for (const auto& pair : pairs)
        text += pair.second;
    return text;
}

} // namespace

std::string getHashString(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Boolean:
        return value.isTruthy() ? "1" : "";
    case Value::Kind::List: {
        Record indexed;
        // Indexes sort as text, so in a list of eleven the element "10" comes between "1" and "2".
        for (const auto& element : value.list())
            indexed.append(std::to_string(indexed.size()), element);
        return joinFields(indexed);
    }
    case Value::Kind::Record:
        return value.record().isSealed() ? "" : joinFields(value.record());
    default:
        return value.toText();
    }
}

std::string signature(std::string_view key, const Record& request) {
    Record fields = request;
    fields.erase(SIGNATURE_FIELD);
    // The server digests only the low byte of each UTF-16 code unit.
    const std::u16string units = toUtf16(std::string(key) + joinFields(fields));
    const std::vector<std::uint8_t> bytes(units.begin(), units.end());

    MD5_CTX context;
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest;
    MD5Init(&context);
    if (!bytes.empty())
        MD5Update(&context, bytes.data(), bytes.size());
    MD5Final(digest.data(), &context);
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

} // namespace tamblewick
