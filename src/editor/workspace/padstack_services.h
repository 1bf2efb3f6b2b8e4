// Padstacks of packages: making, pruning, moving them into a work symbol for editing and back, and
// saving them to a padstack library.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/configuration.h"
#include "editor/workspace/editor_prompts.h"
#include "kernel/types.h"

namespace editor {

inline constexpr std::int32_t kPadstackScratch = 0x100;

struct MadePadstack {
    kernel::Object Padstack;
    kernel::Key Key = 0;
};

/// A new padstack with its hole in the symbol's map (symbol 0: the design's map). Key 0 lets the
/// map choose. Nothing when the kernel refuses, and then nothing is left behind.
[[nodiscard]] std::optional<MadePadstack> MakeSymbolPadstack(kernel::SymbolId symbol, kernel::Key key,
                                                             std::int32_t holeCategory,
                                                             std::int32_t holeDiameter);

/// Deletes every padstack of the symbol that no pad uses, except `keep`.
void DeleteUnusedPadstacks(kernel::Key keep, kernel::SymbolId symbol);

/// Copies padstack `key` of the symbol into a new work symbol `temp`: its hole, and its items as the
/// work symbol's own, texts with their text. Shows message 76 on failure and leaves no work symbol.
[[nodiscard]] bool PadstackToTempSymbol(EditorPrompts& prompts, kernel::SymbolId temp, std::string_view name,
                                        kernel::SymbolId symbol, kernel::Key key);

/// Adds the work symbol's padstack to the target under `key` (0: the map chooses) and deletes the
/// work symbol. The key given, or nothing after message 77; a failure removes only what it added.
[[nodiscard]] std::optional<kernel::Key> TempSymbolToPadstack(EditorPrompts& prompts, kernel::SymbolId temp,
                                                              kernel::SymbolId target, kernel::Key key);

/// Replaces hole and items of padstack `key` of the owner by the work symbol's. The work symbol is
/// read whole before anything is replaced; message 79 on failure. The work symbol stays.
bool UpdatePadstackFromTemp(EditorPrompts& prompts, kernel::SymbolId temp, kernel::SymbolId owner,
                            kernel::Key key);

enum class PadstackSaveMode { AskName = 0, ConfirmName = 1, OfferName = 2 };

/// Saves the work symbol into the padstack library `library` under a name the mode gets, asking
/// before an entry is overwritten. False only when a save was tried and failed (message 82); the
/// work symbol keeps its own name in every case.
bool SavePadstackToLibrary(EditorPrompts& prompts, PadstackSaveMode mode, kernel::SymbolId temp,
                           std::string_view name, const std::filesystem::path& library);

enum class SymbolKindFilter { Schematic = 0, Package = 1, Any = 2 };

/// The stored symbol of that name; work symbols (-1 to -99) are passed over.
[[nodiscard]] std::optional<kernel::SymbolId> FindSymbolInDatabase(SymbolKindFilter kind,
                                                                   std::string_view name);

/// A symbol a part names, and where it was found.
struct FetchedSymbol {
    kernel::SymbolId Id = 0;
    /// "Local library" for the design's own, else the library's path.
    std::string Library;
    /// The library's place in its search sequence; 0 for the design's own.
    std::int32_t LibraryIndex = 0;
};

/// A schematic symbol or package by name: the design's own, else the first of the configured
/// libraries that holds it, loaded under work id -2 (symbol) or -1 (package) and named. Nothing
/// when neither has it or the entry cannot be loaded; the library is closed again in every case.
[[nodiscard]] std::optional<FetchedSymbol> FetchPartSymbol(const common::Configuration& config,
                                                           common::FileState& files, SymbolKindFilter kind,
                                                           std::string_view name);

}  // namespace editor
