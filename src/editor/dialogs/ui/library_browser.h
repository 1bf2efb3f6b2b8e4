// The one folder browser of the dialogs: drive, folder and library file lists, and the chosen file.
#pragma once

#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

class QLabel;

namespace controls {
class DriveList;
class FileList;
class FolderList;
class Prompts;
}  // namespace controls

namespace editor::dialogs::ui {

class LibraryBrowser : public QWidget {
    Q_OBJECT
  public:
    /// With `showName` the chosen file's name shows below the lists, as `F_Lib`.
    LibraryBrowser(controls::Prompts& prompts, bool showName, QWidget* parent = nullptr);
    /// Lists the folder's files again, keeping the choice.
    void RefreshFiles();

    void SetPattern(const std::string& pattern);
    /// Goes to the folder and chooses its first library, if it has one.
    void SetFolder(const std::filesystem::path& folder);
    [[nodiscard]] std::filesystem::path Folder() const;
    /// The folder's libraries in list order.
    [[nodiscard]] std::vector<std::filesystem::path> Files() const;
    /// Chooses a file by its row and reports it, also when it is the chosen one already.
    void ChooseRow(int row);
    [[nodiscard]] int ChosenRow() const;
    /// The chosen library, empty for none.
    [[nodiscard]] const std::filesystem::path& Library() const { return library_; }

  signals:
    /// A library was chosen (empty: none); its listing is to be made afresh.
    void LibraryChosen(const std::filesystem::path& library);

  private:
    void FolderChanged();

    controls::Prompts& prompts_;
    controls::DriveList* drive_ = nullptr;
    controls::FolderList* folders_ = nullptr;
    controls::FileList* files_ = nullptr;
    QLabel* name_ = nullptr;
    std::filesystem::path library_;
};

}  // namespace editor::dialogs::ui
