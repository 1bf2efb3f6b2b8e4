// Private files: what a writer builds before it gives it the name others look for. Nobody but its
// maker ever sees one unlocked while the maker lives: it is made anonymous in the target's folder and
// locked, and takes a name only while locked. Where the file system has no anonymous files, it is
// made under its private name with no permissions, locked at once and only then given its mode; a
// clean-up leaves such a file alone while it is young, and its maker makes another when a clean-up
// took it. One that is named and unlocked has no maker any more: a clean-up removes it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace base {

/// The marks that follow a file's name in the names of its private files. Those of a library's
/// creation and batch end in the maker's process number; a replacement's in six letters or digits.
inline constexpr std::string_view kCreationMark = ".new~";
inline constexpr std::string_view kBatchMark = ".batch~";
inline constexpr std::string_view kCompactionMark = ".compact~";
inline constexpr std::string_view kReplacementMark = ".~";

/// True when the name is that of a private file of some file in its folder.
bool IsPrivateFileName(std::string_view name);

/// The mode of a file made new: 0666 without the bits of the process's umask.
mode_t NewFileMode();

class PrivateFile {
  public:
    /// Makes a private file in the folder of `name`, locked, with `mode` (a new file's mode when
    /// none is given). Anonymous where the file system allows; else made under `name`, which, when
    /// `nameIsOurs`, may be a leftover of an earlier process of our number and is then replaced.
    /// Without `anonymous`, made as on a file system that has no anonymous files.
    static PrivateFile Make(const std::filesystem::path& name, std::optional<mode_t> mode, bool nameIsOurs,
                            bool anonymous = true);
    /// The same, given `name` at once: a private file that others see under its name, locked.
    static PrivateFile MakeNamed(const std::filesystem::path& name, std::optional<mode_t> mode);

    PrivateFile() = default;
    PrivateFile(PrivateFile&& other) noexcept;
    PrivateFile& operator=(PrivateFile&& other) noexcept;
    PrivateFile(const PrivateFile&) = delete;
    PrivateFile& operator=(const PrivateFile&) = delete;
    /// Closes the file, which lets its lock go; a private name it still has stays.
    ~PrivateFile();

    [[nodiscard]] bool Ok() const { return fd_ >= 0; }
    [[nodiscard]] int Fd() const { return fd_; }
    /// The system's error number of the last failure.
    [[nodiscard]] int ErrorNumber() const { return error_; }
    /// Its private name; empty while it is anonymous.
    [[nodiscard]] const std::filesystem::path& Name() const { return name_; }

    /// Gives the file the name `target` as well, failing with EEXIST when that name is taken: it
    /// never replaces a file. The private name, if any, goes.
    bool Link(const std::filesystem::path& target);
    /// Puts the file over `target` by a rename; an anonymous one is first given the private name
    /// `transit` (a leftover of that name is replaced).
    bool Replace(const std::filesystem::path& target, const std::filesystem::path& transit);
    /// Puts the file over another private file's name, which is its own private name from then on.
    bool ReplacePrivate(const std::filesystem::path& name, const std::filesystem::path& transit);
    /// Removes its private name, while the lock still says it is at work.
    void Discard();
    /// Hands the open, locked file to the caller, who closes it.
    int Release();

  private:
    bool Fail();
    int fd_ = -1;
    std::filesystem::path name_;
    int error_ = 0;
};

/// What a long-lived process remembers of the folders it has looked through for leftovers.
class LeftoverMemory {
  public:
    /// False when the folder cannot have a leftover not there at the last look, which found none at
    /// work: its modification time is the one seen then, and was already older than the clock's
    /// coarse step, so that no change since could have left it as it was.
    bool MayHaveChanged(const std::filesystem::path& folder);
    /// Remembers the look that `MayHaveChanged` allowed, unless it found a private file at work,
    /// whose maker may die without changing the folder.
    void Looked(const std::filesystem::path& folder, bool sawWork);

  private:
    struct Seen {
        std::int64_t Stamp = 0;  // nanoseconds since the epoch
        bool Settled = false;
    };
    std::unordered_map<std::string, Seen> folders_;
    std::string pendingKey_;
    Seen pending_;
};

/// What a look at a private file found.
enum class Leftover : std::uint8_t {
    Removed,  // nobody held it: it is gone
    AtWork,   // its maker holds it, or it is still being born
    Other,    // not a regular file, or gone meanwhile
};
/// Removes the file at `path` when it is a regular file that no living maker holds.
Leftover RemoveIfLeftover(const std::filesystem::path& path);

/// Removes from `folder` every private file that no living maker holds, of any file there.
/// With `memory`, a folder that cannot have changed since it was last looked through is skipped.
void RemoveLeftovers(const std::filesystem::path& folder, LeftoverMemory* memory = nullptr);

}  // namespace base
