// The DUVARO tab: the library type, the input file and output library pickers, Convert, and the
// database import and export buttons.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "converter/duvaro_import.h"
#include "converter/ui/tab_host.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace controls {
class DriveList;
class FileList;
class FolderList;
class Prompts;
}  // namespace controls

namespace converter::ui {

/// What the tab needs of its window, beyond what every tab does.
struct DuvaroTabHost : TabHost {
    /// Starts the database import ("KVXFMQWT") or export ("KVXTOQWT").
    std::function<void(const char* id)> StartConverter;
};

class DuvaroTab final : public QWidget, public ImportPanel {
  public:
    DuvaroTab(ConversionEngine& engine, controls::Prompts& prompts, DuvaroTabHost host, QWidget* parent);

    /// The tab's start: pickers at the library folder, "Parts" chosen, no work elements left.
    void SetQWTvalues(const std::string& libDirPath);
    void ClickLibType(int index);
    void ClickFile(int row);
    void ClickLib(int row);
    /// Checks the typed output name; a beep and the last good name when it is refused.
    void CheckQWTLibName();
    void ClickConvert();

    [[nodiscard]] const std::string& QWTInFile() const { return QWTInFile_; }
    [[nodiscard]] const std::string& QWTOutLib() const { return QWTOutLib_; }

    // ImportPanel
    void ShowMessage(const std::string& text) override;
    void ShowProgress(const ElementProgress& progress) override;
    void Yield() override;
    void LockQWTControls(bool busy) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QGroupBox* BuildTypeFrame();
    QWidget* BuildPickers();
    QGroupBox* BuildExportImportFrame();
    void SetQWTPatterns();
    void ChangeDrive(controls::FolderList* folders, bool input);
    void ChangeFolder(bool input);
    /// Puts the latest text shown into the label, when it has not had it yet.
    void TakeMessage();
    /// Notes that a text is waiting for the label, and draws it when the pace says so.
    void MessageWaits();

    ConversionEngine& engine_;
    controls::Prompts& prompts_;
    DuvaroTabHost host_;
    std::array<QRadioButton*, 3> fLibType_{};
    QGroupBox* fTypeSelect_ = nullptr;
    QWidget* frameQWTtype_ = nullptr;
    controls::DriveList* fDrive1_ = nullptr;
    controls::DriveList* fDrive2_ = nullptr;
    controls::FolderList* fDir1_ = nullptr;
    controls::FolderList* fDir2_ = nullptr;
    controls::FileList* fFiles_ = nullptr;
    controls::FileList* fLibs_ = nullptr;
    QLabel* fFile_ = nullptr;
    QLineEdit* fLib_ = nullptr;
    QLabel* fMsg_ = nullptr;
    QPushButton* fConvert_ = nullptr;
    int QWTLibType = 0;
    std::string QWTInFile_;
    std::string QWTOutLib_;
    bool QWTLibEdited = false;
    // The latest text shown: a message, or the progress of an element when `progress_` holds it.
    std::string message_;
    std::optional<ElementProgress> progress_;
    bool messageNew_ = false;
    DisplayPace drawPace_;
    DisplayPace yieldPace_;
};

}  // namespace converter::ui
