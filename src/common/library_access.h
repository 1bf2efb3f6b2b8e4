// Reading and writing library entries through the kernel, and finding a name along the library
// search sequence. Every routine reports through its result and leaves messages to the caller.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/configuration.h"
#include "kernel/types.h"

namespace common {

struct FileState;

/// A library opened through the kernel, closed with the object.
class KernelLibrary {
  public:
    KernelLibrary(const std::filesystem::path& path, std::string_view tag, std::int32_t mode);
    ~KernelLibrary();
    KernelLibrary(KernelLibrary&& other) noexcept;
    KernelLibrary(const KernelLibrary&) = delete;
    KernelLibrary& operator=(const KernelLibrary&) = delete;
    KernelLibrary& operator=(KernelLibrary&&) = delete;

    explicit operator bool() const { return static_cast<bool>(handle_); }
    [[nodiscard]] kernel::Library Handle() const { return handle_; }
    /// Closes the library now: what the kernel's close says (kernel::kLibNotDurable when a change
    /// made through it may not outlast a crash of the system).
    std::int32_t Close();

  private:
    kernel::Library handle_;
};

[[nodiscard]] bool DevEntryExists(const std::filesystem::path& library, std::string_view name);
[[nodiscard]] bool SymEntryExists(const std::filesystem::path& library, std::string_view name);
[[nodiscard]] bool DeleteDevEntry(const std::filesystem::path& library, std::string_view name);
[[nodiscard]] bool DeleteSymEntry(const std::filesystem::path& library, std::string_view name);
/// With `durable`, false is kept there when the entry is saved but may not outlast a crash of the
/// system (a library made for it whose folder could not be synced).
[[nodiscard]] bool SaveDevToLib(const std::filesystem::path& library, kernel::DeviceId part,
                                std::string_view name, bool* durable = nullptr);
[[nodiscard]] bool SaveSymToLib(const std::filesystem::path& library, kernel::SymbolId symbol,
                                std::string_view name, bool* durable = nullptr);

/// Loads an entry under the target id and names it after the entry. On success `id` holds the
/// id loaded under; when the entry was found but failed to load it is 0, and the old object
/// under the id is gone. A missing entry changes nothing.
[[nodiscard]] bool LoadDevFromLib(kernel::DeviceId& id, const std::filesystem::path& library,
                                  std::string_view name);
[[nodiscard]] bool LoadSymFromLib(kernel::SymbolId& id, const std::filesystem::path& library,
                                  std::string_view name);

/// The entry names of a library in directory order; nothing when it does not open with the tag.
[[nodiscard]] std::optional<std::vector<std::string>> ListLibraryEntryNames(
    const std::filesystem::path& library, std::string_view tag);
/// The first of the files that opens with the tag and holds the entry; files that do not open are
/// passed over.
[[nodiscard]] std::optional<std::size_t> FindLibraryHolding(std::span<const std::filesystem::path> files,
                                                            std::string_view tag, std::string_view name);

/// The first library of a search sequence that holds the entry, left open with its reader.
struct FoundLib {
    std::filesystem::path Path;
    std::int32_t ListIndex = 0;
    KernelLibrary FoundLibHandle;
    kernel::LibReader FoundLibReader;
};

[[nodiscard]] std::optional<FoundLib> SearchLibs(const Configuration& config, FileState& files, LibList list,
                                                 std::string_view name);

enum class SymbolKind : std::int32_t { Schematic = 0, Package = 1 };

struct FoundSymbol {
    kernel::SymbolId Id = 0;
    /// "Local library" when found in the design, else the library's path.
    std::string Where;
    std::int32_t ListIndex = 0;
};

/// A symbol by name: from the design, else loaded from the search sequence under the caller's
/// work id, whose old object goes first.
[[nodiscard]] std::optional<FoundSymbol> FindLibSymbol(const Configuration& config, FileState& files,
                                                       SymbolKind kind, std::string_view name,
                                                       kernel::SymbolId workId);

}  // namespace common
