#pragma once

#include "engine/core/Value.h"

namespace tamblewick {

inline constexpr const char* SIGNATURE_FIELD = "k";

/// The canonical string that is signed: every key followed by the text of its value, in the order of the keys' UTF-16
/// code units. A list is keyed by its indexes; false, nothing and a sealed record give the empty text.
std::string getHashString(const Value& value);

/// The 32 upper-case hexadecimal digits that belong in the signature field of a request. That field itself is left
/// out, so the receiver checks a request with the same call.
std::string signature(std::string_view key, const Record& request);

} // namespace tamblewick
