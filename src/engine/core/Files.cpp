/*
 * Reads and replaces whole files and finds the home and program folders. A write goes to a
 * temporary file beside the target, is synced to disk and only then renamed over it, so a reader
 * never meets half a file.
 */
#include "engine/core/Files.h"

#include "engine/core/Trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include <pwd.h>
#include <unistd.h>

namespace tamblewick {
namespace {

namespace fs = std::filesystem;

// Goes on after a partial write with what is left, and repeats a write that a signal interrupted.
bool writeAndSync(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const auto written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            content.remove_prefix(written);
    }
    return fsync(descriptor) == 0;
}

} // namespace

bool fileExists(const std::string& path) {
    std::error_code ignored;
    // The link itself is examined, not its target, so a dangling link counts as existing.
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::string content(size, '\0');
    // A file that shrank since its size was taken gives nothing; one that grew is cut at the old
    // size.
    if (!file || std::fread(content.data(), 1, size, file.get()) != size)
        return std::nullopt;
    return content;
}

bool writeFile(const std::string& path, std::string_view content) {
    std::error_code ignored; // a folder that could not be made shows in the next step
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // In the same folder, because a rename cannot cross file systems. mkstemp puts the real name
    // in place of the X's.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    const bool written =
        descriptor >= 0 && writeAndSync(descriptor, content) && std::rename(temporary.c_str(), path.c_str()) == 0;
    // Traced before close and unlink, which may overwrite errno.
    if (!written)
        trace("cannot write " + path + ": " + std::strerror(errno));
    if (descriptor >= 0) {
        close(descriptor);
        if (!written)
            unlink(temporary.c_str());
    }
    return written;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    // Without a usable HOME the user database decides, and failing that the current folder.
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

std::string programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace tamblewick
