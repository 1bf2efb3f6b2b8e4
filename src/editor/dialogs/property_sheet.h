// The properties of one picked item, entry or pad as rows of labels and value texts, and the
// change of one row's value back into the object's record.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/workspace/editor_settings.h"
#include "kernel/records.h"

namespace editor::dialogs {

/// The picked object as the properties window shows and changes it.
struct PropertyTarget {
    std::int32_t PickedKind = 0;  // item type 1..6, 21 entry, 22 pad, 23 entry pin-text marker
    std::int32_t PickedIndex = 0;
    kernel::ItemRec Item{};    // items; for a text item its text record
    std::string Text;          // a text item's text
    kernel::EntryRec Entry{};  // entries and pads (a pad's rotation in `NamePtr`, key in `PaShiftX`)
    std::string EntryName;
    std::string SimName;
};

struct PropertyContext {
    const EditorSettings& Settings;
    std::int32_t EditDomain = 1;
    std::span<const std::string> LayerNames;  // 32, by layer number
};

struct PropertyRow {
    std::string Label;
    std::string Value;
};

[[nodiscard]] bool IsItemKind(std::int32_t kind);
[[nodiscard]] bool IsEntryKind(std::int32_t kind);
/// A name, description or user reference text: titled by its own text, with no text or layer row.
[[nodiscard]] bool IsLabelText(const PropertyTarget& target);

/// Labels compare without regard to case.
[[nodiscard]] bool SameLabel(std::string_view a, std::string_view b);

[[nodiscard]] std::string PropertyTitle(const PropertyTarget& target);
/// Rows 1 onwards, each value trimmed; empty for a kind that has no rows.
[[nodiscard]] std::vector<PropertyRow> PropertyRows(const PropertyTarget& target,
                                                    const PropertyContext& context);

/// Why a typed value is refused; `Ent.Name` is checked by its owner against the other entries.
[[nodiscard]] bool IsValueRejected(std::string_view label, std::string_view text,
                                   const EditorSettings& settings);

/// What a row's value changes besides the record.
struct RowChange {
    bool Changed = false;
    bool TextChanged = false;                    // a text item needs a new item for its new text
    std::optional<std::int32_t> ActivatedLayer;  // the layer chosen in a layout edit
};

/// A choice from a row's list: a layer number, or a text size from 1 to 15.
struct RowChoice {
    std::int32_t Index = -1;
};

/// Sets the one field that the row shows; every other field keeps its stored value, so that no
/// value is rewritten from its rounded text and a line style survives.
[[nodiscard]] RowChange SetRowValue(PropertyTarget& target, std::string_view label, std::string_view value,
                                    const PropertyContext& context, RowChoice choice = {});

/// The value shown for a length in database units, without the unit mark.
[[nodiscard]] std::string LengthValue(const EditorSettings& settings, double length);

}  // namespace editor::dialogs
