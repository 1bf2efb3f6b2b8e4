#include "base/private_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

namespace base {
namespace {

// A private file with no permissions yet is being born under its name: its maker takes the lock at
// once, so one that is older than this without a lock was left by a maker that died in between.
constexpr std::int64_t kBirthSeconds = 10;
// Attempts to make a private file when another under its name is in the way.
constexpr int kMakeTries = 8;
constexpr std::size_t kReplacementLetters = 6;
constexpr std::size_t kMaxNumber = 9;

bool EndsInNumberAfter(std::string_view name, std::string_view mark) {
    const std::size_t at = name.rfind(mark);
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view digits = name.substr(at + mark.size());
    return !digits.empty() && digits.size() <= kMaxNumber &&
           digits.find_first_not_of("0123456789") == std::string_view::npos;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool LockWaiting(int fd) {
    int r;
    do r = ::flock(fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

bool Young(const struct stat& status) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count() - status.st_ctim.tv_sec <
           kBirthSeconds;
}

bool Unborn(const struct stat& status) {
    return (status.st_mode & 07777) == 0 && Young(status);
}

std::string FdPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

/// True when the system cannot make an anonymous file in that folder, or name one once made.
bool NoAnonymousFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

std::filesystem::path FolderOf(const std::filesystem::path& name) {
    return name.has_parent_path() ? name.parent_path() : std::filesystem::path(".");
}

}  // namespace

// A private file whose lock nobody holds has no maker any more, in this process, another, or on
// another host sharing the folder; unless it is still being born.
Leftover RemoveIfLeftover(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat held {
    }, named{};
    if (fd < 0) {
        // One being born has no permissions, which keeps others out but for the owner's clean-up.
        if (errno != EACCES || ::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) ||
            (named.st_mode & 07777) != 0)
            return Leftover::Other;
        if (Young(named)) return Leftover::AtWork;
        ::unlink(path.c_str());
        return Leftover::Removed;
    }
    Leftover found = Leftover::Other;
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || Unborn(held))
            found = Leftover::AtWork;
        else if (::lstat(path.c_str(), &named) == 0 && SameFile(held, named) && ::unlink(path.c_str()) == 0)
            found = Leftover::Removed;
    }
    ::close(fd);
    return found;
}

bool IsPrivateFileName(std::string_view name) {
    if (EndsInNumberAfter(name, kCreationMark) || EndsInNumberAfter(name, kBatchMark)) return true;
    if (name.size() > kCompactionMark.size() && name.ends_with(kCompactionMark)) return true;
    const std::size_t tail = kReplacementMark.size() + kReplacementLetters;
    return name.size() > tail &&
           name.substr(name.size() - tail, kReplacementMark.size()) == kReplacementMark &&
           std::all_of(name.end() - kReplacementLetters, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

mode_t NewFileMode() {
    // The umask can be read only by setting it, which would race with other threads; the system
    // shows it here instead.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Umask:")) return 0666 & ~mode_t(std::stoul(line.substr(6), nullptr, 8));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

PrivateFile::PrivateFile(PrivateFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), name_(std::move(other.name_)), error_(other.error_) {
    other.name_.clear();
}

PrivateFile& PrivateFile::operator=(PrivateFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        name_ = std::move(other.name_);
        other.name_.clear();
        error_ = other.error_;
    }
    return *this;
}

PrivateFile::~PrivateFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool PrivateFile::Fail() {
    error_ = errno;
    return false;
}

PrivateFile PrivateFile::Make(const std::filesystem::path& name, std::optional<mode_t> mode, bool nameIsOurs,
                              bool anonymous) {
    PrivateFile file;
    // Nobody else can see an anonymous file, so its lock is taken without waiting for anyone.
    int fd = -1;
    errno = EOPNOTSUPP;
    if (anonymous) fd = ::open(FolderOf(name).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode ? 0600 : 0666);
    if (fd >= 0 && ::access("/proc/self/fd", X_OK) != 0) {
        ::close(fd);
        fd = -1;
        errno = EOPNOTSUPP;
    }
    if (fd >= 0) {
        if (!LockWaiting(fd) || (mode && ::fchmod(fd, *mode) != 0)) {
            file.Fail();
            ::close(fd);
            return file;
        }
        file.fd_ = fd;
        return file;
    }
    if (!NoAnonymousFiles(errno)) {
        file.Fail();
        return file;
    }
    for (int tries = 0; tries < kMakeTries; ++tries) {
        fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0);
        if (fd < 0) {
            if (errno == EINTR) continue;
            if (errno != EEXIST || !nameIsOurs) break;
            ::unlink(name.c_str());
            continue;
        }
        struct stat held {
        }, named{};
        const bool locked = LockWaiting(fd);
        // A clean-up elsewhere may have taken the file for a leftover before the lock held: then it
        // is gone from the folder and another is made.
        if (locked && ::fstat(fd, &held) == 0 && ::lstat(name.c_str(), &named) == 0 &&
            SameFile(held, named)) {
            if (::fchmod(fd, mode ? *mode : NewFileMode()) != 0) {
                file.Fail();
                ::unlink(name.c_str());
                ::close(fd);
                return file;
            }
            file.fd_ = fd;
            file.name_ = name;
            return file;
        }
        ::close(fd);
        if (!locked) break;
    }
    file.Fail();
    return file;
}

PrivateFile PrivateFile::MakeNamed(const std::filesystem::path& name, std::optional<mode_t> mode) {
    PrivateFile file = Make(name, mode, true);
    if (!file.Ok() || !file.name_.empty()) return file;
    for (int tries = 0; tries < kMakeTries; ++tries) {
        if (::linkat(AT_FDCWD, FdPath(file.fd_).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            file.name_ = name;
            return file;
        }
        if (errno != EEXIST) break;
        ::unlink(name.c_str());  // a leftover of a process that had our number
    }
    file.Fail();
    ::close(std::exchange(file.fd_, -1));
    return file;
}

bool PrivateFile::Link(const std::filesystem::path& target) {
    error_ = 0;
    if (fd_ < 0) return false;
    if (name_.empty())
        return ::linkat(AT_FDCWD, FdPath(fd_).c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
               Fail();
    if (::link(name_.c_str(), target.c_str()) != 0) return Fail();
    Discard();
    return true;
}

bool PrivateFile::Replace(const std::filesystem::path& target, const std::filesystem::path& transit) {
    error_ = 0;
    if (fd_ < 0) return false;
    if (name_.empty()) {
        for (int tries = 0; tries < kMakeTries && name_.empty(); ++tries) {
            if (::linkat(AT_FDCWD, FdPath(fd_).c_str(), AT_FDCWD, transit.c_str(), AT_SYMLINK_FOLLOW) == 0)
                name_ = transit;
            else if (errno == EEXIST)
                ::unlink(transit.c_str());
            else
                return Fail();
        }
        if (name_.empty()) return Fail();
    }
    if (::rename(name_.c_str(), target.c_str()) != 0) return Fail();
    name_.clear();
    return true;
}

bool PrivateFile::ReplacePrivate(const std::filesystem::path& name, const std::filesystem::path& transit) {
    if (!Replace(name, transit)) return false;
    name_ = name;
    return true;
}

void PrivateFile::Discard() {
    if (name_.empty()) return;
    ::unlink(name_.c_str());
    name_.clear();
}

int PrivateFile::Release() {
    return std::exchange(fd_, -1);
}

bool LeftoverMemory::MayHaveChanged(const std::filesystem::path& folder) {
    // A file system stamps a change with a clock that steps every few milliseconds: a folder changed
    // again within the step of its last stamp keeps that stamp. Only an older stamp is trusted.
    constexpr std::int64_t kSettledNanoseconds = 100'000'000;
    pendingKey_ = folder.empty() ? std::string(".") : folder.string();
    struct stat status {};
    if (::stat(pendingKey_.c_str(), &status) != 0) {
        pending_ = {};
        return true;
    }
    const std::int64_t stamp = std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec;
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    const auto known = folders_.find(pendingKey_);
    if (known != folders_.end() && known->second.Stamp == stamp) return false;
    pending_ = {stamp, now - stamp >= kSettledNanoseconds};
    return true;
}

void LeftoverMemory::Looked(const std::filesystem::path& folder, bool sawWork) {
    const std::string key = folder.empty() ? std::string(".") : folder.string();
    if (key == pendingKey_ && pending_.Settled && !sawWork)
        folders_[key] = pending_;
    else
        folders_.erase(key);
}

void RemoveLeftovers(const std::filesystem::path& folder, LeftoverMemory* memory) {
    const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : folder;
    if (memory && !memory->MayHaveChanged(where)) return;
    bool sawWork = false;
    std::error_code error;
    for (std::filesystem::directory_iterator it(where, error), end; !error && it != end; it.increment(error))
        if (IsPrivateFileName(it->path().filename().string()))
            sawWork = RemoveIfLeftover(it->path()) == Leftover::AtWork || sawWork;
    if (memory) memory->Looked(where, sawWork || error);
}

}  // namespace base
