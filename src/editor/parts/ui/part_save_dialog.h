// The part save dialog: the design's parts, each previewed with its package and group symbols,
// saved (the selection, or all) into a part library named or picked in a folder.
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "editor/workspace/editor_prompts.h"
#include "kernel/types.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace controls {
class FileList;
class FolderList;
class SortedList;
class ValueField;
}  // namespace controls

namespace editor::dialogs::ui {
class PreviewPicture;
}

namespace editor::parts::ui {

struct PartSaveRequest {
    std::filesystem::path LibDirPath;
    std::function<std::optional<kernel::SymbolId>(bool package, const std::string& name)> FetchSymbol;
};

class PartSaveDialog : public QDialog {
    Q_OBJECT
  public:
    PartSaveDialog(PartSaveRequest request, EditorPrompts& prompts, QWidget* parent = nullptr);
    ~PartSaveDialog() override;

    void ShowLibraryFolder();
    void PreviewPart(int row);
    void PreviewGroup(int index);
    bool CommitLibName(const std::string& typed);
    void SaveParts(bool all);

    [[nodiscard]] const std::string& TargetFileName() const { return targetFileName_; }

  protected:
    void reject() override;

  private:
    void ClearPreview();
    void ListDatabaseParts();
    QString L(std::string_view text, std::string_view id) const;

    PartSaveRequest request_;
    EditorPrompts& prompts_;
    controls::FolderList* F_Dir = nullptr;
    controls::FileList* F_Files = nullptr;
    controls::ValueField* F_Lib = nullptr;
    QLabel* F_Count = nullptr;
    controls::SortedList* F_BrowseList = nullptr;
    QGroupBox* F_DevFrame = nullptr;
    QComboBox* F_Groups = nullptr;
    QLabel* F_Slay = nullptr;
    std::array<dialogs::ui::PreviewPicture*, 2> ViewPicture{};
    std::string targetFileName_;
};

}  // namespace editor::parts::ui
