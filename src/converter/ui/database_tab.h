// The database tab: the legacy database pickers, its preview, Start Conversion and Save Database.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "converter/database_steps.h"
#include "converter/ui/tab_host.h"

class QPushButton;
class QVBoxLayout;

namespace controls {
class DriveList;
class FileList;
class FolderList;
class Prompts;
}  // namespace controls

namespace converter::ui {

/// What the tab needs of its window, beyond what every tab does.
struct DatabaseTabHost : TabHost {
    std::function<void(const std::string&)> SetStatus;
    /// The folder the Save As dialog starts in: the user's job folder.
    std::function<std::filesystem::path()> JobFolder;
};

class DatabasePreview;

class DatabaseTab final : public QWidget, public DatabasePanel {
  public:
    DatabaseTab(ConversionEngine& engine, controls::Prompts& prompts, DatabaseTabHost host, QWidget* parent);

    /// The folder the pickers start in, its files listed.
    void SetDbaseFolder(const std::filesystem::path& folder);
    /// Both work databases were replaced: nothing loaded, nothing to save.
    void WorkDatabasesReplaced();
    void ChangeDrive();
    void ChangeFolder();
    /// Loads the file list's current entry into the legacy kernel.
    void DblClickFile();
    void ClickStart();
    void ClickSaveDbase();

    [[nodiscard]] bool DbaseLoaded() const { return DbaseLoaded_ != 0; }
    [[nodiscard]] DatabasePreview* Preview() const { return preview_; }
    [[nodiscard]] const std::string& DbaseFolder16() const { return DbaseFolder16_; }

    // DatabasePanel
    void ShowStatus(const std::string& text) override;

  private:
    QWidget* BuildPickers();
    /// Makes the page chosen in the page list current again and redraws, as its click does.
    void ClickChosenPage();

    ConversionEngine& engine_;
    controls::Prompts& prompts_;
    DatabaseTabHost host_;
    controls::DriveList* drvDest_ = nullptr;
    controls::FolderList* DirDest_ = nullptr;
    controls::FileList* FileDest_ = nullptr;
    DatabasePreview* preview_ = nullptr;
    QPushButton* cmdStart_ = nullptr;
    QPushButton* cmdSaveDbase_ = nullptr;
    std::string DbaseFolder16_;
    std::int16_t DbaseLoaded_ = 0;
    DisplayPace yieldPace_;
};

}  // namespace converter::ui
