// The load dialog of library entries: browse the libraries of a folder, find a name among them,
// preview an entry, and load it into the design, copy it into another library or delete it.
#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/dialogs/ui/library_entry_kind.h"
#include "editor/workspace/editor_prompts.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace controls {
class Prompts;
class SortedList;
}  // namespace controls

namespace editor::dialogs::ui {

class LibraryBrowser;

/// The target library of Copy, or nothing when the user cancelled.
using ChooseTargetFn = std::function<std::optional<std::filesystem::path>()>;

class EntryLoadDialog : public QDialog {
    Q_OBJECT
  public:
    EntryLoadDialog(std::unique_ptr<LibraryEntryKind>&& kind, const std::filesystem::path& libDirPath,
                    EditorPrompts& prompts, controls::Prompts& boxes, QWidget* parent = nullptr);
    ~EntryLoadDialog() override;

    /// Goes back to the library folder and lists its first library.
    void ShowLibraryFolder();
    /// Lists the chosen library again.
    void RelistLibrary();
    void PreviewEntry(int row);
    void Find();
    void Load();
    void Copy();
    void Delete();
    /// Replaces the file dialog that asks for the target of Copy.
    void SetChooseTarget(ChooseTargetFn choose) { chooseTarget_ = std::move(choose); }

    [[nodiscard]] const std::string& SelectedName() const { return selectedName_; }
    [[nodiscard]] const std::filesystem::path& LibraryPath() const { return libraryPath_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    [[nodiscard]] LibraryEntryKind& Kind() { return *kind_; }

  private:
    void ClearPreview();
    void ListLibrary(const std::filesystem::path& library);
    void Captions();
    void CommitFindName();
    void FindClicked();
    void ShowCount();
    [[nodiscard]] std::optional<std::filesystem::path> AskTarget();

    std::unique_ptr<LibraryEntryKind> kind_;
    std::filesystem::path libDirPath_;
    EditorPrompts& prompts_;
    controls::Prompts& boxes_;
    ChooseTargetFn chooseTarget_;
    std::string selectedName_;
    bool shown_ = false;  // the chosen entry is loaded into the work objects
    std::filesystem::path libraryPath_;
    std::string findName_;
    std::string pinnedName_;
    bool findTyped_ = false;

    LibraryBrowser* browser_ = nullptr;
    QLineEdit* findBox_ = nullptr;
    controls::SortedList* list_ = nullptr;
    QLabel* count_ = nullptr;
    QGroupBox* pane_ = nullptr;
};

}  // namespace editor::dialogs::ui
