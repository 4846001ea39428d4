#pragma once

#include "engine/core/Value.h"

#include <optional>

namespace tamblewick {

/// A plain record becomes a dynamic object, and a sealed one an anonymous object with sealed traits.
std::string encodeAmf3(const Value& value);

/// Nothing unless the bytes are exactly one sound value within the limits of `AmfReader`.
std::optional<Value> decodeAmf3(std::string_view bytes);

} // namespace tamblewick
