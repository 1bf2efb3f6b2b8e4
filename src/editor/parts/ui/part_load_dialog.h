// The part load dialog: browse the part libraries of a folder, preview an entry with its package
// and each group's symbol, and load it into the design, copy it into another library or delete it.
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
class QLineEdit;
class QPushButton;

namespace controls {
class DriveList;
class FileList;
class FolderList;
class SortedList;
}  // namespace controls

namespace editor::dialogs::ui {
class PreviewPicture;
}

namespace editor::parts::ui {

struct PartLoadRequest {
    std::filesystem::path LibDirPath;
    /// Finds a package (true) or schematic symbol by name, loading it from the libraries when the
    /// design lacks it.
    std::function<std::optional<kernel::SymbolId>(bool package, const std::string& name)> FetchSymbol;
    /// The target library of Copy, or nothing when the user cancelled.
    std::function<std::optional<std::filesystem::path>()> ChooseTarget;
};

class PartLoadDialog : public QDialog {
    Q_OBJECT
  public:
    PartLoadDialog(PartLoadRequest request, EditorPrompts& prompts, QWidget* parent = nullptr);
    ~PartLoadDialog() override;

    void ShowLibraryFolder();
    void ListLibraryParts();
    void PreviewEntry(int row);
    void PreviewGroup(int index);
    void Find();
    void Load();
    void Copy();
    void Delete();

    [[nodiscard]] const std::filesystem::path& LibraryPath() const { return libraryPath_; }

  protected:
    void reject() override;

  private:
    void ClearPreview();
    void ShowPartCaption();
    QString L(std::string_view text, std::string_view id) const;

    PartLoadRequest request_;
    EditorPrompts& prompts_;
    controls::DriveList* F_Drive = nullptr;
    controls::FolderList* F_Dir = nullptr;
    controls::FileList* F_Files = nullptr;
    QLabel* F_Lib = nullptr;
    QLabel* F_Count = nullptr;
    controls::SortedList* F_BrowseList = nullptr;
    QGroupBox* F_DevFrame = nullptr;
    QComboBox* F_Groups = nullptr;
    QLabel* F_Slay = nullptr;
    QLineEdit* F_NewName = nullptr;
    std::array<dialogs::ui::PreviewPicture*, 2> ViewPicture{};
    std::filesystem::path libraryPath_;
    std::string previewName_;
    bool previewLoaded_ = false;
    std::string pinnedName_;
};

}  // namespace editor::parts::ui
