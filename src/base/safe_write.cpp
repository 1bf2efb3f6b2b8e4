#include "base/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace base {

SafeFile::SafeFile(std::filesystem::path target) : target_(std::move(target)) {
    std::string pattern = target_.string() + ".XXXXXX";
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) {
        Fail("create");
        return;
    }
    temp_ = pattern;
    // Keep the permissions of the file being replaced.
    struct stat info {};
    if (::stat(target_.c_str(), &info) == 0)
        ::fchmod(fd_, info.st_mode & 07777);
    else
        ::fchmod(fd_, 0644);
}

SafeFile::~SafeFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void SafeFile::Fail(std::string_view what) {
    if (!error_.empty()) return;
    errorNumber_ = errno;
    error_ = std::string(what) + ": " + std::strerror(errorNumber_);
}

bool SafeFile::Write(std::string_view bytes) {
    if (!Ok()) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail("write");
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool SafeFile::Commit() {
    if (!Ok()) return false;
    if (::fsync(fd_) != 0) Fail("sync");
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail("close");
    if (!error_.empty()) return false;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        Fail("rename");
        return false;
    }
    committed_ = true;
    const std::filesystem::path folder = target_.has_parent_path() ? target_.parent_path() : ".";
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool WriteFileSafely(const std::filesystem::path& path, std::string_view content, std::string* error) {
    SafeFile file(path);
    file.Write(content);
    const bool ok = file.Commit();
    if (!ok && error) *error = file.Error();
    return ok;
}

}  // namespace base
