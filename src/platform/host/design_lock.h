// Keeps a second host from writing the design file this one keeps.
#pragma once

#include <filesystem>
#include <string>

namespace host {

/// An exclusive lock on "<design>.lock" beside the file the path names through any links, and on
/// the design file itself when it is there, so that a hard link under another name is locked too;
/// held for the object's life. Locks of other processes and other DesignLock objects of this one
/// exclude each other alike.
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
    /// Moves the lock on the design file to the file now under its name, which a save replaces;
    /// false, with the lock on the file it had kept, when that file can't be locked.
    bool FollowSave();
    /// True when the lock is not held because another holder has it.
    [[nodiscard]] bool HeldElsewhere() const { return heldElsewhere_; }
    /// Why the lock is not held: another host has it, or the lock file can't be made.
    [[nodiscard]] const std::string& Error() const { return error_; }

  private:
    /// Locks the regular file under the design's name, or nothing when none is there.
    bool LockDesignFile();
    void Release();

    std::filesystem::path design_;
    int fd_ = -1;
    int fileFd_ = -1;
    std::string error_;
    bool heldElsewhere_ = false;
};

}  // namespace host
