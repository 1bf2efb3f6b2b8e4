// Replacing a file safely: the new content goes to a private file beside it, which is synced and
// renamed over the old one only when every write and the sync have succeeded. Through a symbolic
// link, the file replaced is the one the link names, and the link stays. A new file gets the mode
// 0666 without the umask's bits; a replaced one keeps its mode. What killed writers left in the
// folder is removed first.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/private_file.h"

namespace base {

/// What a writer says when a file is written and in place, but its folder could not be synced, so
/// that a crash of the system may still bring back the old file; the file's path follows it.
inline constexpr char kNotDurableText[] =
    "Written, but the disk did not confirm that the change would outlast a system crash: ";

class SafeFile {
  public:
    /// Starts the replacement of `target`; `Ok()` tells whether the private file could be made.
    explicit SafeFile(std::filesystem::path target);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    [[nodiscard]] bool Ok() const { return file_.Ok() && error_.empty(); }
    [[nodiscard]] const std::string& Error() const { return error_; }
    /// The system's error number of the first failure; 0 when there was none.
    [[nodiscard]] int ErrorNumber() const { return errorNumber_; }

    /// Appends bytes; a failure is kept and makes `Commit` fail.
    bool Write(std::string_view bytes);

    /// Syncs, closes and renames over the target. The target is untouched on failure.
    [[nodiscard]] bool Commit();
    /// False after a commit that put the file in place but could not sync its folder.
    [[nodiscard]] bool Durable() const { return durable_; }
    /// The file that is replaced: the one the given name leads to through its symbolic links.
    [[nodiscard]] const std::filesystem::path& Target() const { return target_; }

  private:
    void Fail(std::string_view what);
    std::filesystem::path target_;  // with its links followed
    PrivateFile file_;
    std::string error_;
    int errorNumber_ = 0;
    bool committed_ = false;
    bool durable_ = true;
};

/// Replaces the file at `path` with `content`; false, with the old file intact, on any failure.
[[nodiscard]] bool WriteFileSafely(const std::filesystem::path& path, std::string_view content,
                                   std::string* error = nullptr);

}  // namespace base
