/*
 * Sets up the entry save dialog with a PartEntryKind in save mode, so its previews come from the
 * design's parts and clearing them leaves the work part alone.
 */
#include "editor/parts/ui/part_save_dialog.h"

namespace editor::parts::ui {

PartSaveDialog::PartSaveDialog(PartSaveRequest request, EditorPrompts& prompts, QWidget* parent)
    : PartSaveDialog(std::make_unique<PartEntryKind>(request.FetchSymbol, prompts, false), request, prompts,
                     parent) {}

PartSaveDialog::PartSaveDialog(std::unique_ptr<PartEntryKind>&& kind, const PartSaveRequest& request,
                               EditorPrompts& prompts, QWidget* parent)
    : EntrySaveDialog(std::move(kind), request.LibDirPath, prompts,
                      request.Boxes != nullptr ? *request.Boxes : kind->DesktopBoxes(), parent),
      kind_(static_cast<PartEntryKind&>(Kind())) {
    // The integer arithmetic gives 1202 by 480 pixels.
    resize(9015 * 2 / 15, 3600 * 2 / 15);
}

void PartSaveDialog::PreviewGroup(int index) {
    kind_.PreviewGroup(index);
}

}  // namespace editor::parts::ui
