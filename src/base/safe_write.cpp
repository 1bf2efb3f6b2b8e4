#include "base/safe_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace base {
namespace {

// The temporary file of a replacement is the target's name, this mark and six characters of
// mkstemp. Its writer holds an exclusive lock on it until it has taken the target's name.
constexpr std::string_view kTempMark = ".~";
constexpr std::size_t kTempSuffix = 6;
// Tries to make a temporary file that no clean-up removed before its writer held its lock.
constexpr int kCreateTries = 4;

bool IsTemporaryOf(std::string_view candidate, std::string_view name) {
    if (candidate.size() != name.size() + kTempMark.size() + kTempSuffix || !candidate.starts_with(name) ||
        candidate.substr(name.size(), kTempMark.size()) != kTempMark)
        return false;
    return std::all_of(candidate.end() - kTempSuffix, candidate.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A replacement killed before its rename leaves its temporary file behind. One whose lock nobody
// holds has no writer any more, on this host or on another sharing the folder: it is removed.
void RemoveLeftovers(const std::filesystem::path& target) {
    const std::string name = target.filename().string();
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& path = it->path();
        if (!IsTemporaryOf(path.filename().string(), name)) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(path.c_str(), &named) == 0 && SameFile(held, named))
            ::unlink(path.c_str());
        ::close(fd);
    }
}

}  // namespace

SafeFile::SafeFile(std::filesystem::path target) : target_(std::move(target)) {
    RemoveLeftovers(target_);
    for (int tries = 0; fd_ < 0 && tries < kCreateTries; ++tries) {
        std::string pattern = target_.string() + std::string(kTempMark) + std::string(kTempSuffix, 'X');
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            Fail("create");
            return;
        }
        // A clean-up elsewhere may have taken the new file for a leftover before the lock was held;
        // then it is gone from the folder and another is made.
        struct stat held {
        }, named{};
        int locked;
        do locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            Fail("lock");
            ::unlink(pattern.c_str());
            ::close(fd);
            return;
        }
        if (::fstat(fd, &held) == 0 && ::lstat(pattern.c_str(), &named) == 0 && SameFile(held, named)) {
            fd_ = fd;
            temp_ = pattern;
        } else {
            ::close(fd);
        }
    }
    if (fd_ < 0) {
        errno = EEXIST;
        Fail("create");
        return;
    }
    // Keep the permissions of the file being replaced.
    struct stat info {};
    if (::stat(target_.c_str(), &info) == 0)
        ::fchmod(fd_, info.st_mode & 07777);
    else
        ::fchmod(fd_, 0644);
}

SafeFile::~SafeFile() {
    // Removed while still locked, so that no clean-up can mistake it for a leftover meanwhile.
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
    if (fd_ >= 0) ::close(fd_);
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
    if (::fsync(fd_) != 0) {
        Fail("sync");
        return false;
    }
    // Renamed while the lock is held: until then the file is a replacement at work, not a leftover.
    // The sync has put the bytes on disk, so the close that follows has nothing left to fail on.
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        Fail("rename");
        return false;
    }
    committed_ = true;
    ::close(fd_);
    fd_ = -1;
    // The file is in place whatever the folder's sync says; a crash before it may bring back the old.
    const std::filesystem::path folder = target_.has_parent_path() ? target_.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    durable_ = dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) ::close(dir);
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
