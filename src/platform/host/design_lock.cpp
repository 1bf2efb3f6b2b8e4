#include "platform/host/design_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace host {

DesignLock::DesignLock(const std::filesystem::path& given) {
    // Hosts opened on the design through different links lock the one file they all write.
    std::error_code resolveError;
    auto design = std::filesystem::weakly_canonical(given, resolveError);
    if (resolveError) design = given;
    auto lockPath = design;
    lockPath += ".lock";
    fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = "can't make the lock file " + lockPath.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        error_ = errno == EWOULDBLOCK ? "another Zuzud32 keeps the design " + design.string()
                                      : "can't lock " + lockPath.string() + ": " + std::strerror(errno);
        ::close(fd_);
        fd_ = -1;
    }
}

DesignLock::~DesignLock() {
    // Closing drops the lock; the lock file stays, so the next host locks the same file.
    if (fd_ >= 0) ::close(fd_);
}

DesignLock::DesignLock(DesignLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), error_(std::move(other.error_)) {}

DesignLock& DesignLock::operator=(DesignLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        error_ = std::move(other.error_);
    }
    return *this;
}

}  // namespace host
