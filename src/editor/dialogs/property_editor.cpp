/*
 * Applies property edits to the stored symbol and keeps a stack of PropertyTarget snapshots for
 * undo. Open reads the picked object and starts the stack; Change edits a copy through
 * SetRowValue, has Write store it and pushes the state read back. Undo and Cancel go through
 * Restore, which sends an earlier snapshot down the same write path. The last snapshot stands for
 * the current state, though its index may be older than the one in target_.
 */
#include "editor/dialogs/property_editor.h"

#include "editor/workspace/edit_session.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/env.h"
#include "kernel/items.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::dialogs {
namespace {

constexpr std::int32_t kPinTextVisible = 2;

}  // namespace

std::optional<PropertyTarget> ReadTarget(kernel::SymbolId symbol, std::int32_t kind, std::int32_t index) {
    PropertyTarget target;
    target.PickedIndex = index;
    if (IsEntryKind(kind) || kind == kPickedPad) {
        if (kernel::S_ReadEntry(symbol, index, target.Entry) == 0) return std::nullopt;
        target.PickedKind = kind;
        // A pad keeps its rotation in NamePtr, so that field must not be read as a text reference
        // for a pad.
        if (kind != kPickedPad) {
            target.EntryName = kernel::E_Text(target.Entry.NamePtr);
            target.SimName = kernel::E_Text(target.Entry.SimNamePtr);
        }
        return target;
    }
    // For items the type found in the record decides, not the kind passed in.
    const std::int32_t type = kernel::I_ReadItem(kernel::S_SymbolItem(symbol, index), target.Item);
    if (!IsItemKind(type)) return std::nullopt;
    target.PickedKind = type;
    if (type == kernel::kItemText) target.Text = ItemText(target.Item);
    return target;
}

bool PropertyEditor::Open(std::int32_t kind, std::int32_t index) {
    const auto target = ReadTarget(symbol_, kind, index);
    if (!target) return false;
    target_ = *target;
    undo_.assign(1, target_);
    return true;
}

bool PropertyEditor::Write(PropertyTarget& t, bool newText) {
    const std::int32_t n = t.PickedIndex;
    if (t.PickedKind == kernel::kItemText && newText) {
        // The new text item is made first; the old one goes only once its successor is there.
        const auto added = AddItemToOwner(OwnerKind::Symbol, symbol_, t.Item, t.Text);
        if (!added) return false;
        if (kernel::OA_Delete(kernel::S_SymbolItemArray(symbol_), n) == 0) return false;
        // Deleting index n moves the later items down by one: with the old text at 3 and the new
        // one at 8, the new text ends up at 7.
        t.PickedIndex = *added > n ? *added - 1 : *added;
    } else if (t.PickedKind == kernel::kItemText) {
        UpdateTextItem(symbol_, n, t.Item);
    } else if (IsItemKind(t.PickedKind)) {
        UpdateSymbolItem(symbol_, n, t.Item);
    } else if (IsEntryKind(t.PickedKind)) {
        kernel::S_ChangeEntryAttrib(symbol_, n, t.EntryName, t.Entry.SwapLevel);
        kernel::S_ChangeEntrySimName(symbol_, n, t.SimName);
        PlaceEntry(symbol_, n, t.Entry, kernel::EntryRec{}, domain_ == kDomainLayout);
        kernel::O_Mask(kernel::S_Entry(symbol_, n), t.Entry.Mask & kPinTextVisible, kPinTextVisible);
    } else if (t.PickedKind == kPickedPad) {
        kernel::O_ChangePosition(kernel::S_Entry(symbol_, n), t.Entry.X, t.Entry.Y);
        kernel::S_ChangePadRotation(symbol_, n, t.Entry.NamePtr);
        kernel::S_ChangePadPadStack(symbol_, n, t.Entry.PaShiftX);
    } else {
        return false;
    }
    // Reading back gives the caller the record as the kernel now holds it, under the index set
    // above.
    const auto stored = ReadTarget(symbol_, t.PickedKind, t.PickedIndex);
    if (!stored) return false;
    t = *stored;
    return true;
}

RowChange PropertyEditor::Change(std::string_view label, std::string_view value,
                                 const PropertyContext& context, RowChoice choice) {
    PropertyTarget changed = target_;
    RowChange change = SetRowValue(changed, label, value, context, choice);
    if (!change.Changed) return change;
    if (!Write(changed, change.TextChanged)) {
        change.Changed = false;
        return change;
    }
    target_ = changed;
    undo_.push_back(target_);
    return change;
}

bool PropertyEditor::Restore(std::size_t k) {
    PropertyTarget restored = undo_[k];
    // Replacing a text moves it to another index, so an older snapshot may name a place that
    // another item now holds. The current index is the valid one.
    restored.PickedIndex = target_.PickedIndex;
    if (!Write(restored, restored.Text != target_.Text)) return false;
    target_ = restored;
    undo_.resize(k + 1);
    return true;
}

bool PropertyEditor::Undo() {
    if (undo_.empty()) return false;
    // The last entry is the present state, so the one before it is restored: of three states,
    // index 1 is written and two remain.
    return Restore(undo_.size() > 1 ? undo_.size() - 2 : 0);
}

bool PropertyEditor::Cancel() {
    if (undo_.empty()) return false;
    return Restore(0);
}

}  // namespace editor::dialogs
