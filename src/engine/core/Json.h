#pragma once

#include "engine/core/Value.h"

#include <iosfwd>
#include <optional>

namespace tamblewick {

/// Nothing when the text is not JSON or is nested unreasonably deep.
std::optional<Value> parseJson(std::string_view text);

/// Compact JSON, the fields in their own order.
std::string toJson(const Value& value);

std::ostream& operator<<(std::ostream& out, const Value& value);

} // namespace tamblewick
