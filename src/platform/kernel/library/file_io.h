// The few system calls a library file needs. Every call that changes the disk (write, sync, putting a
// private file in place) goes through here, so a test can make the nth of them fail, tear or stop the
// process dead.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/private_file.h"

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
    FileIo();
    /// Waits until every file handed to `CloseLater` is closed.
    ~FileIo();
    FileIo(FileIo&&) noexcept;
    FileIo& operator=(FileIo&&) noexcept;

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

    /// Opens a regular file as base::OpenRegularFile does: anything else under the name gives -1.
    int OpenRegular(const std::filesystem::path& path, int flags);
    void Close(int fd);
    /// Closes the file on a thread of this object's own, for a file whose last close would hold the
    /// caller up: the close of a library that a new file has replaced frees its blocks. It lets the
    /// file's lock go at once. In the caller's thread when no thread can be made.
    void CloseLater(int fd);
    /// Reads exactly `out.size()` bytes at `offset`; false on error or end of file.
    bool ReadAt(int fd, std::span<std::byte> out, std::int64_t offset);
    /// Writes all of `data` at `offset`, going on after short writes; false when a write fails.
    bool WriteAt(int fd, std::span<const std::byte> data, std::int64_t offset);
    /// Copies the first `bytes` bytes of one file into another from its start, in the system where
    /// it can; false when a read or write fails.
    bool Copy(int from, int to, std::int64_t bytes) { return CopyRange(from, 0, to, 0, bytes); }
    /// Copies `bytes` bytes at `fromAt` of one file to `toAt` of another, in the same way.
    bool CopyRange(int from, std::int64_t fromAt, int to, std::int64_t toAt, std::int64_t bytes);
    bool Sync(int fd);
    bool SyncFolder(const std::filesystem::path& folder);
    /// Makes a private file (base/private_file.h), under `name` at once when `named`, else anonymous
    /// where the file system allows; none once the process is dead.
    base::PrivateFile MakePrivate(const std::filesystem::path& name, std::optional<mode_t> mode, bool named);
    /// Gives a private file the name `to`; fails when `to` exists, so it never replaces a file.
    bool LinkPrivate(base::PrivateFile& file, const std::filesystem::path& to);
    /// Puts a private file over `to`, an anonymous one by way of the private name `transit`.
    bool ReplaceWithPrivate(base::PrivateFile& file, const std::filesystem::path& to,
                            const std::filesystem::path& transit);
    /// Puts a private file over another private file's name, which it keeps as its own.
    bool ReplacePrivate(base::PrivateFile& file, const std::filesystem::path& name,
                        const std::filesystem::path& transit);
    /// Removes a private file's name, while it is still locked.
    void DiscardPrivate(base::PrivateFile& file);
    void Unlink(const std::filesystem::path& path);
    bool LockExclusive(int fd);
    /// Takes the lock only when nobody holds it, without waiting.
    bool TryLockExclusive(int fd);
    void Unlock(int fd);
    std::int64_t Size(int fd);

    /// Removes what killed processes left in the folder, unless it cannot have changed since the
    /// last look found nothing at work there.
    void RemoveLeftovers(const std::filesystem::path& folder);

  private:
    enum class Fate : std::uint8_t { Run, Fault, Dead };
    /// Counts one changing call and says what becomes of it.
    Fate Next();
    bool Faulty() { return Next() != Fate::Run; }

    class Closer;
    std::unique_ptr<Closer> closer_;  // made at its first use
    std::int64_t changes_ = 0;
    std::int64_t failAt_ = 0;
    FaultKind kind_ = FaultKind::Error;
    bool crash_ = false;
    bool persist_ = false;
    bool dead_ = false;
    base::LeftoverMemory leftovers_;
};

}  // namespace kernel::impl
