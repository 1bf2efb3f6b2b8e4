// The save dialog of library entries: the design's entries, each previewed, saved (the marked
// ones, or all) into a library named or picked in a folder.
#pragma once

#include <QDialog>

#include <filesystem>
#include <memory>
#include <string>

#include "editor/dialogs/ui/library_entry_kind.h"
#include "editor/workspace/editor_prompts.h"

class QGroupBox;
class QLabel;

namespace controls {
class Prompts;
class SortedList;
}  // namespace controls

namespace editor::dialogs::ui {

class LibraryBrowser;

class EntrySaveDialog : public QDialog {
    Q_OBJECT
  public:
    EntrySaveDialog(std::unique_ptr<LibraryEntryKind>&& kind, const std::filesystem::path& libDirPath,
                    EditorPrompts& prompts, controls::Prompts& boxes, QWidget* parent = nullptr);
    ~EntrySaveDialog() override;

    /// Goes back to the library folder and lists the design's entries again.
    void ShowLibraryFolder();
    void PreviewEntry(int row);
    /// Takes a typed library name: false (a beep, the name unchanged) when it gives none.
    bool CommitLibName(const std::string& typed);
    void Save(bool all);

    /// The target library's file name, empty for none.
    [[nodiscard]] const std::string& LibName() const { return libName_; }

  protected:
    void reject() override;
    [[nodiscard]] LibraryEntryKind& Kind() { return *kind_; }

  private:
    void FillList();
    void Captions();

    std::unique_ptr<LibraryEntryKind> kind_;
    std::filesystem::path libDirPath_;
    EditorPrompts& prompts_;
    std::string libName_;
    std::string selectedName_;

    LibraryBrowser* browser_ = nullptr;
    controls::SortedList* list_ = nullptr;
    QLabel* count_ = nullptr;
    QGroupBox* pane_ = nullptr;
};

}  // namespace editor::dialogs::ui
