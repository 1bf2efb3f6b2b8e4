#include "platform/host/design_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/regular_file.h"

namespace host {
namespace {

std::string KeptElsewhereText(const std::filesystem::path& design) {
    return "another Zuzud32 keeps the design " + design.string();
}

}  // namespace

DesignLock::DesignLock(const std::filesystem::path& given) {
    // Hosts opened on the design through different links lock the one file they all write.
    std::error_code resolveError;
    design_ = std::filesystem::weakly_canonical(given, resolveError);
    if (resolveError) design_ = given;
    auto lockPath = design_;
    lockPath += ".lock";
    std::error_code openError;
    fd_ = base::OpenRegularFile(lockPath, O_RDWR | O_CREAT, openError);
    if (fd_ < 0) {
        error_ = "can't make the lock file " + lockPath.string() + ": " + openError.message();
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere_ = errno == EWOULDBLOCK;
        error_ = heldElsewhere_ ? KeptElsewhereText(design_)
                                : "can't lock " + lockPath.string() + ": " + std::strerror(errno);
        Release();
        return;
    }
    // A hard link names the same file under another path, whose lock file is another one.
    if (!LockDesignFile()) Release();
}

bool DesignLock::LockDesignFile() {
    std::error_code error;
    const int fd = base::OpenRegularFile(design_, O_RDONLY, error);
    if (fd < 0) return true;  // a design not yet saved, or no file a host could write over
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only another holder refuses: where the file system can't lock a file opened to read,
        // the lock file beside it still keeps hosts apart, as it always has.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        if (held) {
            heldElsewhere_ = true;
            error_ = KeptElsewhereText(design_);
        }
        return !held;
    }
    if (fileFd_ >= 0) ::close(fileFd_);
    fileFd_ = fd;
    return true;
}

bool DesignLock::FollowSave() {
    if (!Held()) return false;
    // A save that wrote the file in place leaves the lock where it is; a second lock of this
    // process on the same file would refuse itself.
    struct stat held {
    }, named{};
    if (fileFd_ >= 0 && ::fstat(fileFd_, &held) == 0 && ::stat(design_.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
        return true;
    return LockDesignFile();
}

void DesignLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    if (fileFd_ >= 0) ::close(fileFd_);
    fd_ = -1;
    fileFd_ = -1;
}

DesignLock::~DesignLock() {
    // Closing drops the locks; the lock file stays, so the next host locks the same file.
    Release();
}

DesignLock::DesignLock(DesignLock&& other) noexcept
    : design_(std::move(other.design_)),
      fd_(std::exchange(other.fd_, -1)),
      fileFd_(std::exchange(other.fileFd_, -1)),
      error_(std::move(other.error_)),
      heldElsewhere_(other.heldElsewhere_) {}

DesignLock& DesignLock::operator=(DesignLock&& other) noexcept {
    if (this != &other) {
        Release();
        design_ = std::move(other.design_);
        fd_ = std::exchange(other.fd_, -1);
        fileFd_ = std::exchange(other.fileFd_, -1);
        error_ = std::move(other.error_);
        heldElsewhere_ = other.heldElsewhere_;
    }
    return *this;
}

}  // namespace host
