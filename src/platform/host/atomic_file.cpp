/*
 * Replaces a file by filling a hidden temporary file in the same folder and renaming it over the
 * target. The order is write, sync, close, rename, then sync of the folder. A failure up to the
 * rename removes the temporary file and reports the text of errno.
 */
#include "platform/host/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace host {
namespace {

// Reads errno, so it must run before the unlink that cleans up, which may change it.
std::string Reason(const std::filesystem::path& path) {
    return path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than asked for; the loop goes on with the rest.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The result is not reported: by now the new file is already under its name.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // The folder is the target's own because a rename can't cross file systems. For "a/x.txt" the
    // pattern is "a/.x.txt.XXXXXX".
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    // mkstemp writes the chosen name into its argument, so it needs a writable buffer that ends in
    // a zero.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = "can't write " + Reason(path);
        return false;
    }
    const std::filesystem::path temp(name.data());
    // mkstemp makes the file readable by its owner only, hence the new mode. The sync comes before
    // the rename so that a crash can't leave the name on contents that never reached the disk.
    const bool written = ::fchmod(fd, 0644) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // The close may overwrite errno; the reason for a failed write is put back below, while a
    // failure of the close alone keeps its own.
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        if (!written) errno = savedErrno;
        error = "can't write " + Reason(path);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = "can't write " + Reason(path);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace host
