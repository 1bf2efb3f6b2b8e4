// One part library kept open while many of its parts are changed: each part's texts are read and
// saved back through the same handle, so that the library's directory is read once and not once a
// part. The saves of one opening go into the library together when it is closed, with one sync: a
// run that fails or is killed leaves the library as it was before.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/types.h"

namespace massupdate {

/// The outcome of changing one part.
enum class PartChange { Saved, NotFound, NotLoaded, NotSaved };

/// Removes whatever part the work id holds.
void ClearWorkPart(kernel::DeviceId workId);

class OpenPartLibrary {
  public:
    /// Opens the library to write, or only to read when it cannot be written.
    explicit OpenPartLibrary(const std::filesystem::path& path);
    /// Closes the library as `Close` does, when that has not been done.
    ~OpenPartLibrary();
    OpenPartLibrary(const OpenPartLibrary&) = delete;
    OpenPartLibrary& operator=(const OpenPartLibrary&) = delete;
    explicit operator bool() const { return static_cast<bool>(library_); }

    /// Puts every save made so far into the library and closes it. True when they are all there;
    /// false when none is, as after a failed save, and the library then holds what it held before.
    [[nodiscard]] bool Close();
    /// False after a close that put the saves in place but could not sync the library's folder:
    /// they are in the library, but a crash of the system may still undo them.
    [[nodiscard]] bool Durable() const { return durable_; }

    /// Writes the new text of a part into its second argument, or returns false to leave it.
    using TextChange = std::function<bool(std::string_view text, std::string& changed)>;
    /// Gives the part the text `change` makes of its current text and saves it back, with its prefix
    /// and all else as they were. Whatever part the work id holds is removed first.
    PartChange ChangePart(kernel::DeviceId workId, std::string_view name, const TextChange& change);

  private:
    kernel::Library library_;
    bool durable_ = true;
    std::string changed_;  // its room kept from part to part
};

/// The part names of a library, sorted without regard to case; nothing when it cannot be opened.
[[nodiscard]] std::optional<std::vector<std::string>> ListLibraryParts(const std::filesystem::path& path);

}  // namespace massupdate
