/*
 * Draws one object highlighted or erases it, and keeps its selection mark in step with the screen.
 * Items and layout texts need one drawing and one change of the mark. Entries also have labels
 * around them, so their labels are erased before the entry is touched and drawn again afterwards.
 * The draw mode is shared kernel state, which is why it is set again after each label pass.
 */
#include "editor/workspace/selection_drawing.h"

#include "editor/workspace/entry_labels.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/kernel.h"

namespace editor {
namespace {

constexpr std::int32_t kFirstEntryKind = 21;
constexpr std::int32_t kEraseMode = 2;
// Erasing again with this bit added takes off what the first pass left of the entry's frame.
constexpr std::int32_t kEraseFrameMode = 34;

}  // namespace

// Works on the symbol under edit, not on a symbol passed to the public methods. Pin-text markers
// belong to the schematic domain only, while numbers appear in any domain.
void SelectionDrawing::DrawLabels(std::int32_t mode, std::int32_t markerMask, std::int32_t numberMask) const {
    const LabelStyle style{session_.EditDomain, mode, view_.DrawColor, options_.MonoSchematic};
    if (session_.EditDomain == kDomainSchematic && options_.ShowPaText) {
        DrawEntryLabels(session_.CurSymbolId, LabelKind::PinTextMarkers, markerMask, style, settings_);
    }
    if (options_.ShowNumbers)
        DrawEntryLabels(session_.CurSymbolId, LabelKind::Numbers, numberMask, style, settings_);
}

void SelectionDrawing::DrawObjectSelected(kernel::SymbolId symbol, std::int32_t index, std::int32_t mode,
                                          std::int32_t kind) const {
    if (kind < kFirstEntryKind) {
        kernel::G_SetDrawMode(mode);
        kernel::S_DrawItem(symbol, index);
        kernel::O_Mask(kernel::S_SymbolItem(symbol, index), kernel::kMarkShown, kernel::kMarkShown);
        return;
    }
    // The labels go off first and come back on top, so that they stay readable over the entry.
    DrawLabels(view_.DrawModeBase + kEraseMode, kernel::kMarkShown, kernel::kMarkShown);
    kernel::G_SetDrawMode(mode);
    kernel::S_DrawEntry(symbol, index);
    kernel::O_Mask(kernel::S_Entry(symbol, index), kernel::kMarkShown, kernel::kMarkShown);
    // Comes after the mark is set, so that the marker pass finds this entry too; the numbers are
    // drawn with mask -1.
    DrawLabels(view_.DrawModeBase, kernel::kMarkShown, -1);
}

void SelectionDrawing::UnselectObject(bool remove, kernel::SymbolId symbol, std::int32_t index,
                                      std::int32_t kind) const {
    // Zeroed before any drawing, so that a component location set earlier does not shift what is
    // erased.
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::G_SetDrawMode(view_.DrawModeBase + kEraseMode);
    // For symbol 0 the kind is not looked at; the index alone names the layout text.
    if (symbol == 0) {
        kernel::T_DrawLayoutText(index);
        kernel::O_Mask(kernel::T_LayoutText(index), 0, kernel::kMarkShown);
        if (remove) kernel::OA_Delete(kernel::DB_LayoutTextArray(), index);
        return;
    }
    if (kind < kFirstEntryKind) {
        kernel::S_DrawItem(symbol, index);
        kernel::O_Mask(kernel::S_SymbolItem(symbol, index), 0, kernel::kMarkShown);
        // Deleting comes last, because drawing and unmarking still need the item under its index.
        if (remove) kernel::OA_Delete(kernel::S_SymbolItemArray(symbol), index);
        return;
    }
    // Must run while the entry still carries its mark, since the labels to erase are chosen by it.
    DrawLabels(view_.DrawModeBase + kEraseMode, kernel::kMarkShown, kernel::kMarkShown);
    kernel::G_SetDrawMode(view_.DrawModeBase + kEraseMode);
    kernel::S_DrawEntry(symbol, index);
    kernel::G_SetDrawMode(view_.DrawModeBase + kEraseFrameMode);
    kernel::S_DrawEntry(symbol, index);
    kernel::O_Mask(kernel::S_Entry(symbol, index), 0, kernel::kMarkShown);
    // The entry is unmarked, and deleted if asked, before the labels return, so its own are not
    // drawn again by the mark.
    if (remove) kernel::OA_Delete(kernel::S_SymbolEntryArray(symbol), index);
    DrawLabels(view_.DrawModeBase, kernel::kMarkShown, kernel::kMarkShown);
}

}  // namespace editor
