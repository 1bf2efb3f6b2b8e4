// Entries of library files as the load and save dialogs of symbols, packages and parts list, find,
// copy and delete them. One kind of library a `LibraryKind`; the questions and messages go through
// the editor's prompts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/workspace/editor_prompts.h"
#include "kernel/types.h"

namespace editor::dialogs {

struct LibraryKind {
    std::string_view Tag;        // the kernel's library tag
    std::string_view Extension;  // "SYMBOL"
    std::string_view Overwrite;  // the question before an entry is replaced
    int CantDeleteMessage;       // " from disk library"
    int CantCopyMessage;         // " to lib: " and the target
};

inline constexpr LibraryKind kSymbolLibraries{kernel::kSymbolLibTag, "SYMBOL", "Overwrite Symbol: ", 8, 9};
inline constexpr LibraryKind kPadstackLibraries{kernel::kSymbolLibTag, "PADSTACK", "Overwrite Padstack: ", 81,
                                                82};
inline constexpr LibraryKind kPackageLibraries{kernel::kSymbolLibTag, "PACKAGE", "Overwrite Package: ", 8, 9};

/// The pattern of the kind's files: "*.SYMBOL".
[[nodiscard]] std::string LibraryPattern(const LibraryKind& kind);

/// The names of a library in directory order; nothing when it cannot be opened.
[[nodiscard]] std::optional<std::vector<std::string>> ListLibraryNames(const std::filesystem::path& library,
                                                                       const LibraryKind& kind);

/// The first of the files, in their order, that holds the name.
[[nodiscard]] std::optional<std::size_t> FindInLibraries(std::span<const std::filesystem::path> files,
                                                         const LibraryKind& kind, std::string_view name);

/// A library name typed or chosen for a target: the kind's extension in place of its own. Nothing for
/// an empty name, or one that would leave its folder.
[[nodiscard]] std::optional<std::filesystem::path> TargetLibrary(const std::filesystem::path& chosen,
                                                                 const LibraryKind& kind);

/// Writes an entry into a library under a name; false when it is not on disk.
using SaveEntryFn = std::function<bool(const std::filesystem::path& library, std::string_view name)>;
/// Whether a library holds the entry.
using EntryExistsFn = std::function<bool(const std::filesystem::path& library, std::string_view name)>;
using DeleteEntryFn = std::function<bool(const std::filesystem::path& library, std::string_view name)>;

class LibraryEntries {
  public:
    LibraryEntries(const LibraryKind& kind, EditorPrompts& prompts) : kind_(kind), prompts_(prompts) {}

    /// Asks before an entry of that name is overwritten; the failure's message when the save fails.
    /// False when nothing was written.
    [[nodiscard]] bool CopyTo(const std::filesystem::path& target, std::string_view name,
                              const EntryExistsFn& exists, const SaveEntryFn& save) const;

    /// Asks, then deletes; the failure's message when the entry stays.
    [[nodiscard]] bool DeleteFrom(const std::filesystem::path& library, std::string_view name,
                                  const DeleteEntryFn& remove) const;

  private:
    const LibraryKind& kind_;
    EditorPrompts& prompts_;
};

/// The symbol kinds of the library functions of the design.
[[nodiscard]] bool SymbolEntryExists(const std::filesystem::path& library, std::string_view name);
[[nodiscard]] bool DeleteSymbolEntry(const std::filesystem::path& library, std::string_view name);

}  // namespace editor::dialogs
