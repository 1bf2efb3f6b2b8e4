// The part save dialog: the design's parts, each previewed with its package and group symbols,
// saved (the selection, or all) into a part library named or picked in a folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "editor/dialogs/ui/entry_save_dialog.h"
#include "editor/parts/ui/part_load_dialog.h"

namespace editor::parts::ui {

struct PartSaveRequest {
    std::filesystem::path LibDirPath;
    FetchSymbolFn FetchSymbol;
    /// The boxes of the folder lists; the desktop's when unset.
    controls::Prompts* Boxes = nullptr;
};

class PartSaveDialog : public dialogs::ui::EntrySaveDialog {
    Q_OBJECT
  public:
    PartSaveDialog(PartSaveRequest request, EditorPrompts& prompts, QWidget* parent = nullptr);

    void PreviewPart(int row) { PreviewEntry(row); }
    void PreviewGroup(int index);
    void SaveParts(bool all) { Save(all); }

    [[nodiscard]] const std::string& TargetFileName() const { return LibName(); }

  private:
    PartSaveDialog(std::unique_ptr<PartEntryKind>&& kind, const PartSaveRequest& request,
                   EditorPrompts& prompts, QWidget* parent);
    PartEntryKind& kind_;
};

}  // namespace editor::parts::ui
