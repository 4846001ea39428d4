#pragma once

#include "engine/core/Value.h"

// The client's small files under the home folder. One that cannot be read or decoded counts as absent.
namespace tamblewick {

/// The path of a file in the data folder, which depends on the entry.
std::string dataFile(std::string_view name);
/// The path of a file that stays in the folder "farm" on every entry.
std::string farmFile(std::string_view name);

/// The one AMF3 value that a file holds; nothing when it is absent.
Value readValueFile(const std::string& path);
void writeValueFile(const std::string& path, const Value& value);

/// The language code that the next start will ask for: the saved one, or else the device's.
std::string requestedLanguage();
void saveLanguage(std::string_view code);

} // namespace tamblewick
