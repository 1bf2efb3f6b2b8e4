// The one folder browser of the dialogs: the places (drive) list, the folder and library file
// lists, and the chosen file's name, shown or typed.
#pragma once

#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/dialogs/library_places.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace controls {
class FileList;
class FolderList;
class Prompts;
}  // namespace controls

namespace editor::dialogs::ui {

/// How the chosen file's name (`F_Lib`) shows: not at all, as a label, or in a box the user may
/// type a new library name into.
enum class NameBox { None, Label, Typed };

struct BrowserOptions {
    NameBox Name = NameBox::None;
    /// When a place cannot be opened, the drive list goes back to the folder's place; otherwise it
    /// keeps showing the chosen one.
    bool RestorePlace = false;
};

class LibraryBrowser : public QWidget {
    Q_OBJECT
  public:
    LibraryBrowser(controls::Prompts& prompts, BrowserOptions options, QWidget* parent = nullptr);
    /// Lists the folder's files again, keeping the choice; with `choose` listed, that file becomes
    /// the chosen one and is reported.
    void RefreshFiles(const std::filesystem::path& choose = {});

    void SetPattern(const std::string& pattern);
    /// Offers the places with `folder` as the library folder, goes to it and chooses its first
    /// library, if it has one.
    void SetFolder(const std::filesystem::path& folder);
    [[nodiscard]] std::filesystem::path Folder() const;
    /// The folder's libraries in list order.
    [[nodiscard]] std::vector<std::filesystem::path> Files() const;
    /// Chooses a file by its row and reports it, also when it is the chosen one already.
    void ChooseRow(int row);
    [[nodiscard]] int ChosenRow() const;
    /// The chosen library, empty for none.
    [[nodiscard]] const std::filesystem::path& Library() const { return library_; }
    /// Shows a name in `F_Lib`.
    void ShowName(const std::string& name);
    /// Takes a name typed into `F_Lib` that is not yet reported.
    void TakeTypedName();

  signals:
    /// A library was chosen (empty: none); its listing is to be made afresh.
    void LibraryChosen(const std::filesystem::path& library);
    /// A name was typed into `F_Lib` and confirmed by Enter or by leaving the box; UTF-8, as file
    /// names are.
    void NameTyped(const std::string& typed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PlaceChosen(int index);
    void FolderChanged();
    void ShowError(std::error_code error);
    void ShowPlaceOfFolder();

    controls::Prompts& prompts_;
    BrowserOptions options_;
    std::vector<LibraryPlace> places_;
    QComboBox* drive_ = nullptr;
    controls::FolderList* folders_ = nullptr;
    controls::FileList* files_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    bool nameTyped_ = false;
    std::filesystem::path library_;
};

}  // namespace editor::dialogs::ui
