// The object last picked in the editor, with the copies taken before it was changed.
#pragma once

#include <cstdint>

#include "kernel/records.h"

namespace editor {

/// Object kinds: the kernel's item types 1 to 6, then entries, pads and pin-text markers.
enum PickedKindValue : std::int32_t {
    kPickedNone = 0,
    kPickedEntry = 21,
    kPickedPad = 22,
    kPickedPinText = 23,
};

/// Whether a picked kind names an entry, a pad or a pin-text marker rather than an item.
[[nodiscard]] constexpr bool IsEntryOrPadKind(std::int32_t kind) {
    return kind >= kPickedEntry;
}

struct PickedObject {
    kernel::ItemRec PickedItemRec{};
    kernel::ItemRec PickedTextRec{};
    kernel::EntryRec PickedPadRec{};
    kernel::EntryRec PickedEntryRec{};
    kernel::ItemRec SavedItemRec{};
    kernel::ItemRec SavedTextRec{};
    kernel::EntryRec SavedPadRec{};
    kernel::EntryRec SavedEntryRec{};
    std::int32_t PickedIndex = 0;
    std::int32_t PickedKind = kPickedNone;
};

}  // namespace editor
