// The dialog in which the user picks a padstack from a padstack library or from a package of the
// design, previews it with its hole, and edits, selects, copies, saves or deletes it.
#pragma once

#include <QDialog>

#include <array>

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "editor/dialogs/library_entries.h"
#include "editor/workspace/editor_settings.h"

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;

namespace controls {
class Prompts;
class SortedList;
}  // namespace controls

namespace common {
class HelpContextState;
}

namespace common::ui {
class PreviewPicture;
}  // namespace common::ui

namespace editor::dialogs::ui {

class LibraryBrowser;
using common::ui::PreviewPicture;

struct PadstackSelectRequest {
    std::int32_t PadstackSelectMode = 0;  // 1: a padstack is wanted for a pad
    std::filesystem::path LibDirPath;
    std::filesystem::path PadstackLibPath;
    std::span<const std::string> LayerNames;
    std::uint32_t Background = 0;
    std::int32_t DrawColor = 223;
    /// Switches on exactly the layers of a symbol, and back to the editor's own.
    std::function<void(kernel::SymbolId)> ShowLayersOf = nullptr;
    std::function<void()> RestoreLayers = nullptr;
    std::function<void(const std::string&)> ShowInfo = nullptr;
    bool PackageWizardOpen = false;
    /// Ctrl+F1 in the creation window that Edit New opens shows this context's topic.
    common::HelpContextState* Help = nullptr;
};

struct PadstackSelectResult {
    std::int32_t DialogChoice = 0;
    kernel::SymbolId CurSymbolId = 0;
    std::string CurSymbolName;
    std::string CurPadstackSource;
    std::int32_t PadstackSourceMode = 0;
    kernel::SymbolId PadstackPackageId = 0;
    std::filesystem::path PadstackLibPath;
    kernel::Key LastPadstackNumber = 0;
    bool Cancelled = false;
    // What the package wizard takes of the choice.
    std::string PadstackChoiceName;         // "XXX" for a package's padstack
    std::string PadstackChoiceText;         // name "/" source
    std::int32_t PadstackChoiceSource = 0;  // 2 library, 3 package
    std::string PadstackChoiceLibrary;
    std::int32_t PadstackChoiceHole = 0;
    std::int32_t PadstackChoiceHoleCat = 0;
    std::int32_t PadstackChoiceCancelled = 0;
};

class PadstackSelectDialog : public QDialog {
    Q_OBJECT
  public:
    PadstackSelectDialog(const PadstackSelectRequest& request, const EditorSettings& settings,
                         EditorPrompts& prompts, controls::Prompts& boxes, QWidget* parent = nullptr);

    [[nodiscard]] const PadstackSelectResult& Result() const { return result_; }

  protected:
    void reject() override;

  private:
    QGroupBox* BuildModeFrame();
    QGroupBox* BuildPadstackFrame();
    QGroupBox* BuildPreviewFrame();
    QHBoxLayout* BuildButtons();
    void ConnectLists();
    void ShowLibrary();
    void ConnectBrowser();
    /// Fills the package list and shows the buttons and the source of the request's mode.
    void ShowMode();
    void ClearSelection();
    void Caption();
    void SwitchSource(int index);
    void FillPackageList();
    void ChoosePackage(int row);
    void FillPadstackList(std::vector<std::string> names);
    void ChoosePadstack(int row);
    void ShowSelection();
    void DrawMarks();
    void Edit();
    void EditNew();
    void Select();
    void CopyEntry();
    void SaveEntry();
    void DeleteEntry();
    void Info();
    void Restore();
    void ShowCount(std::size_t count);

    PadstackSelectRequest request_;
    const EditorSettings& settings_;
    EditorPrompts& prompts_;
    controls::Prompts& boxes_;
    LibraryEntries entries_;
    PadstackSelectResult result_;
    bool selected_ = false;
    std::string selectedName_;
    std::string sourceName_;
    kernel::Key padstackKey_ = 0;

    LibraryBrowser* browser_ = nullptr;
    QLabel* libLabel_ = nullptr;
    std::array<QRadioButton*, 2> sources_{};
    controls::SortedList* packages_ = nullptr;
    controls::SortedList* padstacks_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* selectedLabel_ = nullptr;
    QLabel* hole_ = nullptr;
    QLabel* category_ = nullptr;
    PreviewPicture* preview_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* editNew_ = nullptr;
    QPushButton* deleteUnused_ = nullptr;
    QGroupBox* selFrame_ = nullptr;
};

}  // namespace editor::dialogs::ui
