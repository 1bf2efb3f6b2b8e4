/*
 * Adds, reads and rewrites the items, texts, entries and pads of symbols through kernel calls.
 * Callers pass plain records and get back a number from 1 up, or nothing when the kernel refuses.
 * A picked object is read into a working record and a saved copy, changed by the caller, and
 * written back with the Place and Update functions. The functions for simulation data collect
 * names from the kernel, have CheckSimNames judge them, and write back what it flags.
 */
#include "editor/workspace/symbol_services.h"

#include <vector>

#include "kernel/kernel.h"

namespace editor {
namespace {

// LayoutTexts ignores `ownerId`, as the design has one such array. A kind outside the enum yields
// an empty Array, which AddItemToOwner refuses.
kernel::Array OwnerArray(OwnerKind owner, std::int32_t ownerId) {
    switch (owner) {
        case OwnerKind::Symbol:
            return kernel::S_SymbolItemArray(ownerId);
        case OwnerKind::SchematicComponent:
            return kernel::C_CompTextArray(ownerId);
        case OwnerKind::LayoutComponent:
            return kernel::L_CompTextArray(ownerId);
        case OwnerKind::LayoutTexts:
            return kernel::DB_LayoutTextArray();
        case OwnerKind::Branch:
            return kernel::B_BranchTextArray(ownerId);
    }
    return kernel::Array{};
}

// Kernel numbers start at 1; anything lower means the add failed.
std::optional<std::int32_t> Number(std::int32_t n) {
    if (n < 1) return std::nullopt;
    return n;
}

// The -1 for an unreadable symbol makes loops from 1 to the count run zero times.
std::int32_t EntryCount(kernel::SymbolId symbol) {
    kernel::SymbolHeaderRec header;
    return kernel::S_ReadSymbol(symbol, header) != 0 ? header.EntryCount : -1;
}

/// Writes the fields every item shares; texts also take their cell size.
void WriteItem(kernel::Object item, const kernel::ItemRec& rec, bool text) {
    kernel::I_ChangeItemLink(item, rec.Link);
    kernel::I_ChangeItemGap(item, rec.Gap);
    kernel::I_ChangeItemXY(item, rec);
    kernel::I_ChangeItemAttr(item, rec.Stat, rec.Layer, rec.Flags, rec.Width);
    // P1 and P2 are a cell size only in a text record, so for other items they are not written as
    // one.
    if (text) kernel::I_ChangeTextSize(item, rec.P1, rec.P2);
    // Clears the selection mark: a rewritten item counts as not highlighted until it is drawn
    // selected again.
    kernel::O_Mask(item, 0, kernel::kMarkShown);
}

/// The simulation names of the readable entries, with their entry numbers.
struct SimNames {
    // The two lists run in parallel: Names[i] belongs to entry Entries[i]. If entry 2 of three
    // cannot be read, Entries is {1, 3}, so a position must be translated before it is used as an
    // entry number.
    std::vector<std::int32_t> Entries;
    std::vector<std::string> Names;
};

SimNames ReadSimNames(kernel::SymbolId symbol, std::int32_t count) {
    SimNames names;
    for (std::int32_t n = 1; n <= count; ++n) {
        kernel::EntryRec entry;
        if (kernel::S_ReadEntry(symbol, n, entry) == 0) continue;
        names.Entries.push_back(n);
        // Copied into a string of its own, so that later changes to the entries do not touch the
        // list.
        names.Names.emplace_back(kernel::E_Text(entry.SimNamePtr));
    }
    return names;
}

}  // namespace

// Valid for text records only, where P3 refers to the text. The result is a copy.
std::string ItemText(const kernel::ItemRec& rec) {
    return std::string(kernel::E_Text(rec.P3));
}

std::optional<std::int32_t> AddEntry(kernel::SymbolId symbol, const kernel::EntryRec& rec,
                                     std::string_view name, std::string_view simName, std::int32_t wanted) {
    const std::int32_t n = kernel::S_InsertEntry(symbol, wanted, rec.X, rec.Y);
    if (n < 1) return std::nullopt;
    // The default name comes from the number the kernel gave, not from `wanted`, which may differ.
    const std::string entryName = name.empty() ? std::to_string(n) : std::string(name);
    kernel::S_ChangeEntryAttrib(symbol, n, entryName, rec.SwapLevel);
    kernel::S_ChangeEntryPA(symbol, n, rec.PaShiftX, rec.PaShiftY, rec.PaAngle);
    kernel::S_ChangeEntrySimName(symbol, n, simName);
    // Sets the bits of rec.Mask and leaves all others as the kernel made them.
    kernel::O_Mask(kernel::S_Entry(symbol, n), rec.Mask, rec.Mask);
    return n;
}

// A pad uses the entry record with other meanings: NamePtr holds its rotation and PaShiftX its
// padstack key. A record filled for a schematic entry must therefore not be passed here.
std::optional<std::int32_t> AddPad(kernel::SymbolId symbol, const kernel::EntryRec& rec,
                                   std::int32_t wanted) {
    const std::int32_t n = kernel::S_InsertEntry(symbol, wanted, rec.X, rec.Y);
    if (n < 1) return std::nullopt;
    kernel::S_ChangePadRotation(symbol, n, rec.NamePtr);
    kernel::S_ChangePadPadStack(symbol, n, rec.PaShiftX);
    kernel::O_Mask(kernel::S_Entry(symbol, n), rec.Mask, rec.Mask);
    return n;
}

std::optional<std::int32_t> AddItemToOwner(OwnerKind owner, std::int32_t ownerId, const kernel::ItemRec& rec,
                                           std::string_view text) {
    const kernel::Array array = OwnerArray(owner, ownerId);
    // Checked before the item is made, so that no item is created without an array to hold it.
    if (!array) return std::nullopt;
    const kernel::Object item = rec.Type == kernel::kItemText
                                    ? kernel::I_MakeText(rec.X, rec.Y, rec.Angle, rec.P1, rec.P2, text,
                                                         rec.Stat, rec.Layer, rec.Width)
                                    : kernel::I_MakeItem(rec);
    if (!item) return std::nullopt;
    // I_MakeText takes neither link nor gap, so both are set afterwards, before the item goes into
    // the array.
    kernel::I_ChangeItemLink(item, rec.Link);
    kernel::I_ChangeItemGap(item, rec.Gap);
    return Number(kernel::OA_Add(array, item));
}

// Follows AddItemToOwner, but every record goes through I_MakeItem and no text is passed along.
std::optional<std::int32_t> AddPadstackItem(kernel::Object padstack, const kernel::ItemRec& rec) {
    const kernel::Array array = kernel::S_PadStackItemArray(padstack);
    if (!array) return std::nullopt;
    const kernel::Object item = kernel::I_MakeItem(rec);
    if (!item) return std::nullopt;
    kernel::I_ChangeItemLink(item, rec.Link);
    kernel::I_ChangeItemGap(item, rec.Gap);
    return Number(kernel::OA_Add(array, item));
}

// For entries and pads the caller must set PickedKind to 21, 22 or 23 beforehand; with any other
// kind the index is taken as an item's. Symbol 0 is handled before the kind is looked at. `text`
// is changed only when an item or layout text was read, and is emptied for an item that is not a
// text.
bool ReadPickedObject(PickedObject& picked, kernel::SymbolId symbol, std::int32_t index, std::string& text) {
    if (symbol == 0) {
        if (kernel::I_ReadItem(kernel::T_LayoutText(index), picked.PickedTextRec) != kernel::kItemText)
            return false;
        picked.SavedTextRec = picked.PickedTextRec;
        text = ItemText(picked.PickedTextRec);
        picked.PickedKind = kernel::kItemText;
        return true;
    }
    if (picked.PickedKind >= kPickedEntry && picked.PickedKind <= kPickedPinText) {
        if (kernel::S_ReadEntry(symbol, index, picked.PickedEntryRec) == 0) return false;
        // The same entry is read twice, because the schematic and the pad view are kept as
        // separate records; PlaceEntry later takes the position from one and the pad rotation from
        // the other.
        if (kernel::S_ReadEntry(symbol, index, picked.PickedPadRec) == 0) return false;
        picked.SavedEntryRec = picked.PickedEntryRec;
        picked.SavedPadRec = picked.PickedPadRec;
        return true;
    }
    const kernel::Object item = kernel::S_SymbolItem(symbol, index);
    if (kernel::I_ReadItem(item, picked.PickedItemRec) == 0) return false;
    // The text record receives the item whatever its type, but only the saved copy that fits the
    // type is renewed.
    picked.PickedTextRec = picked.PickedItemRec;
    if (picked.PickedTextRec.Type == kernel::kItemText) {
        picked.SavedTextRec = picked.PickedTextRec;
        text = ItemText(picked.PickedTextRec);
    } else {
        picked.SavedItemRec = picked.PickedItemRec;
        text.clear();
    }
    // Replaces the caller's kind by the item's real type, and only once the read has succeeded.
    picked.PickedKind = picked.PickedItemRec.Type;
    return true;
}

// Refreshes the working records after a change. The saved copies keep the earlier state, and
// PickedKind is not touched.
void RereadPickedObject(PickedObject& picked, kernel::SymbolId symbol) {
    if (symbol == 0 || picked.PickedIndex < 1) return;
    if (picked.PickedKind >= kPickedEntry && picked.PickedKind <= kPickedPinText) {
        (void)kernel::S_ReadEntry(symbol, picked.PickedIndex, picked.PickedEntryRec);
        (void)kernel::S_ReadEntry(symbol, picked.PickedIndex, picked.PickedPadRec);
        return;
    }
    // Read into a local record first, because the type decides which working record it replaces
    // and a failed read must leave both alone.
    kernel::ItemRec rec;
    if (kernel::I_ReadItem(kernel::S_SymbolItem(symbol, picked.PickedIndex), rec) == 0) return;
    if (rec.Type == kernel::kItemText)
        picked.PickedTextRec = rec;
    else
        picked.PickedItemRec = rec;
}

// The position comes from `entry` in both domains; `pad` supplies only the rotation, held in its
// NamePtr.
void PlaceEntry(kernel::SymbolId symbol, std::int32_t n, const kernel::EntryRec& entry,
                const kernel::EntryRec& pad, bool layout) {
    kernel::O_ChangePosition(kernel::S_Entry(symbol, n), entry.X, entry.Y);
    if (layout) {
        kernel::S_ChangePadRotation(symbol, n, pad.NamePtr);
    } else {
        kernel::S_ChangeEntryPA(symbol, n, entry.PaShiftX, entry.PaShiftY, entry.PaAngle);
    }
}

void UpdateSymbolItem(kernel::SymbolId symbol, std::int32_t n, const kernel::ItemRec& rec) {
    WriteItem(kernel::S_SymbolItem(symbol, n), rec, false);
}

void UpdateTextItem(kernel::SymbolId symbol, std::int32_t n, const kernel::ItemRec& rec) {
    // Symbol 0 means layout text n of the design, as in ReadPickedObject.
    WriteItem(symbol == 0 ? kernel::T_LayoutText(n) : kernel::S_SymbolItem(symbol, n), rec, true);
}

// Names "7", "A1" and "" become "1", "A1" and "3". Numbers follow the entry's place, so an
// unreadable entry leaves a gap. The swap level is passed back as read, since the same call writes
// it along with the name.
void RenumberEntryNames(kernel::SymbolId symbol) {
    const std::int32_t count = EntryCount(symbol);
    for (std::int32_t n = 1; n <= count; ++n) {
        kernel::EntryRec entry;
        if (kernel::S_ReadEntry(symbol, n, entry) == 0) continue;
        kernel::S_ChangeEntryAttrib(symbol, n, RenumberedName(kernel::E_Text(entry.NamePtr), n),
                                    entry.SwapLevel);
    }
}

// Mode 0 compares entry names, mode 1 simulation names; any other mode reports nothing taken.
// `skip` is the entry being renamed, which may keep its own name; 0 skips none. The comparison is
// exact, blanks and case included.
bool IsEntryNameTaken(int mode, kernel::SymbolId symbol, std::int32_t skip, std::string_view name) {
    if (mode != 0 && mode != 1) return false;
    const std::int32_t count = EntryCount(symbol);
    for (std::int32_t n = 1; n <= count; ++n) {
        kernel::EntryRec entry;
        if (n == skip || kernel::S_ReadEntry(symbol, n, entry) == 0) continue;
        if (kernel::E_Text(mode == 0 ? entry.NamePtr : entry.SimNamePtr) == name) return true;
    }
    return false;
}

// Reports the same bits as one pass of CheckSimData but writes nothing. An unreadable symbol gives
// 0.
std::int32_t InspectSimData(kernel::SymbolId symbol, std::span<const SimModel> models) {
    kernel::SymbolHeaderRec header;
    if (kernel::S_ReadSymbol(symbol, header) == 0) return 0;
    const SimNames names = ReadSimNames(symbol, header.EntryCount);
    return CheckSimNames(header.SimCode, names.Names, models).Result;
}

// `repair` governs only the code: flagged names are cleared with or without it. With `repair`, a
// code that has any fault is set to 0, and the second pass then finds no model and clears the
// remaining names. A symbol with entries and an unknown code thus returns 8 + 4 + 1 = 13.
std::int32_t CheckSimData(kernel::SymbolId symbol, bool repair, std::span<const SimModel> models) {
    std::int32_t result = 0;
    for (int pass = 0; pass < 2; ++pass) {
        kernel::SymbolHeaderRec header;
        // Read anew in each pass, because the first may have changed the code and the names.
        if (kernel::S_ReadSymbol(symbol, header) == 0) break;
        const SimNames names = ReadSimNames(symbol, header.EntryCount);
        const SimCheck check = CheckSimNames(header.SimCode, names.Names, models);
        for (std::size_t i = 0; i < check.Clear.size(); ++i) {
            if (check.Clear[i]) kernel::S_ChangeEntrySimName(symbol, names.Entries[i], "");
        }
        // Bits add up over the passes, so kSimCodePresent from the first remains after the code is
        // gone.
        result |= check.Result;
        // Without a code there is nothing to remove; a second pass would only clear the names again.
        const bool bad = (check.Result & (kSimNameNotAPin | kSimNameTwice | kSimCodeMissing)) != 0;
        if (!repair || header.SimCode == 0 || !bad) break;
        kernel::S_ChangeSimCode(symbol, 0);
    }
    return result;
}

}  // namespace editor
