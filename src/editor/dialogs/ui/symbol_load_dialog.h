// The dialog that browses symbol or package libraries, previews an entry, and loads it into the
// design, copies it into another library or deletes it from its own.
#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>
#include <string>

#include "common/design_services.h"
#include "editor/dialogs/library_entries.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace controls {
class Prompts;
class SortedList;
}  // namespace controls

namespace editor::dialogs::ui {

class LibraryBrowser;
class PreviewPicture;

struct SymbolLoadRequest {
    std::int32_t LoadSaveKind = 0;  // 0 symbols, 1 packages
    std::filesystem::path LibDirPath;
    std::int32_t BackgroundIndex = 63;
    std::uint32_t Background = 0xFFFFFF;
    const common::SimModelTable* SimModels = nullptr;
    /// Switches on every layer a package uses (its used layers marked active and published), so
    /// that its preview shows them all.
    std::function<void(kernel::SymbolId)> ShowLayersOf = nullptr;
};

class SymbolLoadDialog : public QDialog {
    Q_OBJECT
  public:
    SymbolLoadDialog(const SymbolLoadRequest& request, EditorPrompts& prompts, controls::Prompts& boxes,
                     QWidget* parent = nullptr);
    ~SymbolLoadDialog() override;

    [[nodiscard]] const std::string& SelectedName() const { return selectedName_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

  private:
    void DropWorkSymbol();
    void ListLibrary(const std::filesystem::path& library);
    void Choose(int row);
    void Captions();
    void CheckFindName();
    void Find();
    void Load();
    void CopyEntry();
    void DeleteEntry();
    void ShowCount();

    SymbolLoadRequest request_;
    const LibraryKind& kind_;
    EditorPrompts& prompts_;
    controls::Prompts& boxes_;
    LibraryEntries entries_;
    std::string selectedName_;
    bool shown_ = false;  // the chosen entry is loaded into the work symbol
    std::filesystem::path libraryPath_;
    std::string findName_;
    std::string listFirstName_;
    std::string selectionCaption_;
    bool findTyped_ = false;

    LibraryBrowser* browser_ = nullptr;
    QLineEdit* findBox_ = nullptr;
    controls::SortedList* list_ = nullptr;
    QLabel* count_ = nullptr;
    QGroupBox* symbolFrame_ = nullptr;
    QLabel* selectedLabel_ = nullptr;
    PreviewPicture* preview_ = nullptr;
};

}  // namespace editor::dialogs::ui
