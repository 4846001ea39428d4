/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it with all
 * its content at the end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tamblewick {

/// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the final name over the X's in path_ itself.
        if (!mkdtemp(path_.data()))
            throw std::runtime_error("cannot create " + path_);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    // A copy would remove the same folder again.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "tamblewick-XXXXXX";
};

} // namespace tamblewick
