// Entries, pads and items of the symbol under edit: adding, reading back, writing back, renaming.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/workspace/picked_object.h"
#include "editor/workspace/sim_data.h"
#include "kernel/records.h"
#include "kernel/types.h"

namespace editor {

/// `S_InsertEntry` appends for any wanted number outside 1..count.
inline constexpr std::int32_t kAppend = -1;

enum class OwnerKind : std::int32_t {
    Symbol = 0,
    SchematicComponent = 1,
    LayoutComponent = 2,
    LayoutTexts = 3,
    Branch = 4
};

/// Inserts a pin at `wanted` and gives it the record's attributes; an empty name becomes the entry's
/// number. The new entry's number, or empty when the kernel refused it.
[[nodiscard]] std::optional<std::int32_t> AddEntry(kernel::SymbolId symbol, const kernel::EntryRec& rec,
                                                   std::string_view name, std::string_view simName,
                                                   std::int32_t wanted);

/// Inserts a pad: the rotation in `NamePtr`, the padstack key in `PaShiftX`.
[[nodiscard]] std::optional<std::int32_t> AddPad(kernel::SymbolId symbol, const kernel::EntryRec& rec,
                                                 std::int32_t wanted);

/// Makes an item (a text takes `text`, not the record's text) and appends it to the owner's array.
[[nodiscard]] std::optional<std::int32_t> AddItemToOwner(OwnerKind owner, std::int32_t ownerId,
                                                         const kernel::ItemRec& rec, std::string_view text);

/// Appends an item to a padstack; a text item keeps the text its record names.
[[nodiscard]] std::optional<std::int32_t> AddPadstackItem(kernel::Object padstack,
                                                          const kernel::ItemRec& rec);

/// Reads item or entry `index` into the picked-object buffers. For an item `picked.PickedKind`
/// becomes its type; kinds 21 to 23 read an entry. Symbol 0 reads a layout text of the design.
[[nodiscard]] bool ReadPickedObject(PickedObject& picked, kernel::SymbolId symbol, std::int32_t index,
                                    std::string& text);

/// Reads the picked object's records again after it changed in the design, so that its highlight
/// follows; the saved records, which a cancel puts back, stay as they are.
void RereadPickedObject(PickedObject& picked, kernel::SymbolId symbol);

/// Moves an entry, then sets a pad's rotation (layout) or a pin's text position (schematic).
void PlaceEntry(kernel::SymbolId symbol, std::int32_t n, const kernel::EntryRec& entry,
                const kernel::EntryRec& pad, bool layout);

void UpdateSymbolItem(kernel::SymbolId symbol, std::int32_t n, const kernel::ItemRec& rec);
void UpdateTextItem(kernel::SymbolId symbol, std::int32_t n, const kernel::ItemRec& rec);

/// Entries named with a plain number take their own number as name.
void RenumberEntryNames(kernel::SymbolId symbol);

/// Whether an entry other than `skip` carries the name (mode 0) or simulation name (mode 1).
[[nodiscard]] bool IsEntryNameTaken(int mode, kernel::SymbolId symbol, std::int32_t skip,
                                    std::string_view name);

/// The check alone: what is wrong with the simulation data, changing nothing.
[[nodiscard]] std::int32_t InspectSimData(kernel::SymbolId symbol, std::span<const SimModel> models);

/// Checks and clears bad simulation names; with `repair` a bad code is removed and every name
/// cleared. The result bits of every pass.
std::int32_t CheckSimData(kernel::SymbolId symbol, bool repair, std::span<const SimModel> models);

/// The text a text item's record names.
[[nodiscard]] std::string ItemText(const kernel::ItemRec& rec);

}  // namespace editor
