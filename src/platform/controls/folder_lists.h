// The drive, folder and file lists of the load and save dialogs. "/" is the one drive.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <filesystem>
#include <system_error>

namespace controls {

class DriveList : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveList(QWidget* parent = nullptr);
    std::filesystem::path Drive() const { return "/"; }

  signals:
    /// The user chose a drive, also the one shown.
    void Changed(const std::filesystem::path& drive);
};

/// The folder's parents from the root down, then its children. Choosing a row clicks it; double
/// click or Enter opens it.
class FolderList : public QListWidget {
    Q_OBJECT
  public:
    explicit FolderList(QWidget* parent = nullptr);

    /// Goes to a folder. An unreadable one ("drive not ready") fails with its error and the list
    /// stays where it was.
    [[nodiscard]] std::error_code SetPath(const std::filesystem::path& folder);
    const std::filesystem::path& Path() const { return path_; }
    /// The folder of a row, or empty outside the list.
    std::filesystem::path PathAt(int row) const;
    void Refresh();

  signals:
    /// The user opened another folder; the list shows it already.
    void Changed(const std::filesystem::path& folder);
    void Clicked(int row);
    /// Opening a folder failed; the list stayed.
    void Failed(const std::filesystem::path& folder, std::error_code error);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// The open folder stays in view when a layout, or a larger scale, leaves the list fewer rows.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Open(int row);
    std::filesystem::path path_;
    std::vector<std::filesystem::path> rows_;
};

class FileList : public QListWidget {
    Q_OBJECT
  public:
    explicit FileList(QWidget* parent = nullptr);

    /// "*.lib", several split by ";"; matched ignoring case.
    void SetPattern(std::string pattern);
    [[nodiscard]] std::error_code SetPath(const std::filesystem::path& folder);
    const std::filesystem::path& Path() const { return path_; }
    /// The whole path of a row, or empty.
    std::filesystem::path FileAt(int row) const;
    /// Reads the folder again, keeping the current file when it is still there.
    void Refresh();

  signals:
    void Clicked(int row);
    void DoubleClicked(int row);

  private:
    std::filesystem::path path_;
    std::string pattern_ = "*";
    std::vector<std::filesystem::path> files_;
};

}  // namespace controls
