#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tamblewick {

/// A file that the program cannot go on without is missing or damaged. The message names the file and the mend.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// True as well when something stands there that cannot be read.
bool fileExists(const std::string& path);

/// The whole content; nothing when the file is missing or cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Replaces the whole content, creating the folders on the way. After a crash the file holds either the old content
/// or the new. A failure is traced and gives false.
bool writeFile(const std::string& path, std::string_view content);

std::string homeFolder();

/// The folder that the running program lies in.
std::string programFolder();

} // namespace tamblewick
