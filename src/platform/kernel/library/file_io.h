// The few system calls a library file needs. Every call that changes the disk (write, sync, rename,
// link) goes through here, so a test can make the nth of them fail, tear or stop the process dead.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <unordered_map>

namespace kernel::impl {

enum class FaultKind : std::uint8_t {
    Error,    // the call fails with EIO and changes nothing
    Short,    // a write puts down half its bytes and says so; a sync or rename fails
    NoSpace,  // a write puts down half its bytes, then fails with ENOSPC
};

/// The system never tears a write this small that stays inside one page: it lands whole or not at
/// all. Changes are made visible by such writes, and a fault leaves them out entirely.
inline constexpr std::size_t kAtomicWrite = 8;

class FileIo {
  public:
    /// From the nth changing call on (counting from 1): with `crash`, that call tears and every later
    /// one does nothing, as if the process had died there; else only that one call fails.
    void FailAt(std::int64_t n, FaultKind kind, bool crash);
    /// From the nth changing call on, every one fails as `kind` says while the process lives on: a
    /// disk that keeps failing, until `ClearFaults`.
    void FailFrom(std::int64_t n, FaultKind kind);
    void ClearFaults() { failAt_ = 0, dead_ = false, persist_ = false; }
    /// Changing calls made so far.
    std::int64_t Changes() const { return changes_; }
    bool Dead() const { return dead_; }

    int Open(const std::filesystem::path& path, int flags, mode_t mode = 0644);
    void Close(int fd);
    /// Reads exactly `out.size()` bytes at `offset`; false on error or end of file.
    bool ReadAt(int fd, std::span<std::byte> out, std::int64_t offset);
    /// Writes all of `data` at `offset`, going on after short writes; false when a write fails.
    bool WriteAt(int fd, std::span<const std::byte> data, std::int64_t offset);
    /// Copies the first `bytes` bytes of one file into another from its start, in the system where
    /// it can; false when a read or write fails.
    bool Copy(int from, int to, std::int64_t bytes);
    bool Sync(int fd);
    bool SyncFolder(const std::filesystem::path& folder);
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Gives `to` the file `from` names; fails when `to` exists, so it never replaces a file.
    bool Link(const std::filesystem::path& from, const std::filesystem::path& to);
    void Unlink(const std::filesystem::path& path);
    bool LockExclusive(int fd);
    /// Takes the lock only when nobody holds it, without waiting.
    bool TryLockExclusive(int fd);
    void Unlock(int fd);
    std::int64_t Size(int fd);

    /// False when the folder holds no file that was not there when this said true for it last: its
    /// modification time is the one seen then, and was already older than the clock's coarse step,
    /// so that no change since could have left it as it was.
    bool FolderMayHaveChanged(const std::filesystem::path& folder);

  private:
    enum class Fate : std::uint8_t { Run, Fault, Dead };
    /// Counts one changing call and says what becomes of it.
    Fate Next();
    bool Faulty() { return Next() != Fate::Run; }

    std::int64_t changes_ = 0;
    std::int64_t failAt_ = 0;
    FaultKind kind_ = FaultKind::Error;
    bool crash_ = false;
    bool persist_ = false;
    bool dead_ = false;
    std::unordered_map<std::string, std::int64_t> folderTimes_;  // nanoseconds since the epoch
};

}  // namespace kernel::impl
