/*
 * Carries the picked object between the symbol and the shared buffers: it is found by position,
 * read with its grips, written back, marked or deleted. The object's kind decides which record and
 * which array of the symbol are used.
 */
#include "editor/engine/picked_access.h"

#include "editor/workspace/symbol_services.h"
#include "kernel/graphics.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine {

std::optional<Pick> PickedAccess::At(Point at) const {
    return PickObjectAt(Symbol(), at.X, at.Y, view_.PickAperture, session_.EditDomain, view_.DrawModeBase);
}

bool PickedAccess::Read(std::int32_t index, std::int32_t kind, Point at) {
    PickedObject& p = picked_;
    // Kind and index are set before the read, so they have changed even when it fails; the grips
    // have not.
    p.PickedKind = kind;
    p.PickedIndex = index;
    if (!ReadPickedObject(p, Symbol(), index, vars_.PickedText)) return false;
    // Kinds from kPickedEntry upwards are put back after the read. For lower ones, the kind the
    // read left in the buffer stands.
    if (kind >= kPickedEntry) p.PickedKind = kind;
    ComputeGrips(at);
    return true;
}

void PickedAccess::ComputeGrips(Point at) {
    PickedObject& p = picked_;
    GripSubject subject{p.PickedKind,
                        p.PickedKind == kernel::kItemText ? p.PickedTextRec : p.PickedItemRec,
                        {p.PickedEntryRec.X, p.PickedEntryRec.Y}};
    if (p.PickedKind == kernel::kItemArc) kernel::G_ArcNormalize(p.PickedItemRec.P2, p.PickedItemRec.P3);
    // Copied again because normalising may have changed the arc's angles in the picked record.
    subject.Item = p.PickedKind == kernel::kItemText ? p.PickedTextRec : p.PickedItemRec;
    if (p.PickedKind == kernel::kItemText) {
        kernel::TextExtentRec extent{};
        kernel::G_GetTextSize(subject.Item.P1, subject.Item.P2,
                              static_cast<std::int32_t>(vars_.PickedText.size()), extent);
        subject.TextWidth = extent.Width;
        subject.TextHeight = extent.Height;
        // In a layout, text on layers 16 to 31 gets a negative width, so its extent runs the other
        // way: 40 becomes -40.
        if (!Schematic() && (subject.Item.Layer & 31) > 15) subject.TextWidth = -subject.TextWidth;
    }
    ComputePickPoints(vars_.Grips, subject, at.X, at.Y);
}

// Entries and pads pass both of their records, text its own record, and other items the item
// record.
void PickedAccess::Write() {
    PickedObject& p = picked_;
    if (IsEntryOrPadKind(p.PickedKind)) {
        PlaceEntry(Symbol(), p.PickedIndex, p.PickedEntryRec, p.PickedPadRec, !Schematic());
    } else if (p.PickedKind == kernel::kItemText) {
        UpdateTextItem(Symbol(), p.PickedIndex, p.PickedTextRec);
    } else {
        UpdateSymbolItem(Symbol(), p.PickedIndex, p.PickedItemRec);
    }
}

void PickedAccess::Show() {
    const PickedObject& p = picked_;
    const kernel::Object object = IsEntryOrPadKind(p.PickedKind)
                                      ? kernel::S_Entry(Symbol(), p.PickedIndex)
                                      : kernel::S_SymbolItem(Symbol(), p.PickedIndex);
    kernel::O_Mask(object, kernel::kMarkShown, kernel::kMarkShown);
}

// The picked buffers are left as they are, so their index no longer stands for this object
// afterwards.
void PickedAccess::Delete() {
    const PickedObject& p = picked_;
    kernel::OA_Delete(IsEntryOrPadKind(p.PickedKind) ? kernel::S_SymbolEntryArray(Symbol())
                                                     : kernel::S_SymbolItemArray(Symbol()),
                      p.PickedIndex);
}

}  // namespace editor::engine
