// Replacing a file safely: the new content goes to a temporary file beside it, which is synced and
// renamed over the old one only when every write and the sync have succeeded. The temporary file is
// locked while it is written; one that a killed process left unlocked is removed by the next
// replacement of the same file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace base {

class SafeFile {
  public:
    /// Starts the replacement of `target`; `Ok()` tells whether the temporary file could be made.
    explicit SafeFile(std::filesystem::path target);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    [[nodiscard]] bool Ok() const { return fd_ >= 0 && error_.empty(); }
    [[nodiscard]] const std::string& Error() const { return error_; }
    /// The system's error number of the first failure; 0 when there was none.
    [[nodiscard]] int ErrorNumber() const { return errorNumber_; }

    /// Appends bytes; a failure is kept and makes `Commit` fail.
    bool Write(std::string_view bytes);

    /// Syncs, closes and renames over the target. The target is untouched on failure.
    [[nodiscard]] bool Commit();

  private:
    void Fail(std::string_view what);
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    std::string error_;
    int errorNumber_ = 0;
    bool committed_ = false;
};

/// Replaces the file at `path` with `content`; false, with the old file intact, on any failure.
[[nodiscard]] bool WriteFileSafely(const std::filesystem::path& path, std::string_view content,
                                   std::string* error = nullptr);

}  // namespace base
