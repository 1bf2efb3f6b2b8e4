// The edit under way: what is edited, in which domain, and what the selection dialogs handed back.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/types.h"

namespace editor {

enum class EditKindValue : std::int32_t { None = 0, Part = 1, Symbol = 2, Package = 3, Padstack = 4 };

/// `EditDomain` values: 1 schematic, 0 layout, -1 none.
inline constexpr std::int32_t kDomainSchematic = 1;
inline constexpr std::int32_t kDomainLayout = 0;
inline constexpr std::int32_t kDomainNone = -1;

/// The work symbol that holds a padstack while it is chosen or edited.
inline constexpr kernel::SymbolId kPadstackWorkSymbol = -1;

struct EditSession {
    std::int32_t EditKind = 0;
    std::int32_t EditDomain = kDomainNone;
    kernel::SymbolId CurSymbolId = 0;
    std::string CurSymbolName;
    kernel::SymbolId BackupSymbolId = 0;
    bool EditOpen = false;
    /// -1 when a selection dialog was left with a choice, 0 otherwise.
    std::int32_t DialogChoice = 0;
    bool SelDialogClosed = false;
    /// Where the padstack under edit comes from: "library", or "Smb:" and a package name.
    std::string CurPadstackSource;
    /// The padstack library a padstack edit came from; saving goes back there, not to the default.
    std::string PadstackSourcePath;
    /// 0: the padstack came from the library or is new; 1: it belongs to package `PadstackPackageId`.
    std::int32_t PadstackSourceMode = 0;
    kernel::SymbolId PadstackPackageId = 0;
    std::int32_t PadstackSelectMode = 0;
    bool PadstackEditing = false;
    std::int32_t LastPadstackNumber = 0;
    std::int32_t EditStartEntryCount = 0;
    kernel::ComponentId EditSymbolUse = 0;
    bool UseLibPadstack = false;
    bool RenumberActive = false;
};

}  // namespace editor
