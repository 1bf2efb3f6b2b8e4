// Keeps a second host from writing the design file this one keeps.
#pragma once

#include <filesystem>
#include <string>

namespace host {

/// An exclusive lock on "<design>.lock" beside the file the path names through any links, held for
/// the object's life. Locks of other processes and
/// other DesignLock objects of this one exclude each other alike.
class DesignLock {
  public:
    DesignLock() = default;
    explicit DesignLock(const std::filesystem::path& design);
    ~DesignLock();
    DesignLock(DesignLock&& other) noexcept;
    DesignLock& operator=(DesignLock&& other) noexcept;
    DesignLock(const DesignLock&) = delete;
    DesignLock& operator=(const DesignLock&) = delete;

    /// True when this host may write the design.
    [[nodiscard]] bool Held() const { return fd_ >= 0; }
    /// Why the lock is not held: another host has it, or the lock file can't be made.
    [[nodiscard]] const std::string& Error() const { return error_; }

  private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace host
