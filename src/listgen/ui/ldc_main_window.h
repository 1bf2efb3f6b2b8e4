// LDCMAIN, the list generator's main window: the mode and option panels, the library files of the
// current kind, the folder panel, and the Start and Print buttons.
#pragma once

#include <QPointer>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "common/configuration.h"
#include "common/ui/server_main_window.h"
#include "listgen/list_options.h"
#include "listgen/listing_run.h"
#include "platform/controls/prompts.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace controls {
class DriveList;
class FileList;
class FolderList;
}  // namespace controls

namespace listgen::ui {

class LDCMAIN final : public common::ui::ServerMainWindow {
  public:
    explicit LDCMAIN(common::ui::ServerContext& context);
    ~LDCMAIN() override;

    /// The list generator counts as busy to the others for as long as it is loaded.
    [[nodiscard]] std::int32_t EditOpen() const override { return ServerBusyState; }

    void ClickMode(int index);
    void ClickOption(int index);
    void ClickSelection(int index);
    void ClickStart();
    void ClickPrint();
    void ClickAccept();
    void ClickCancelFolders();
    /// True while a listing runs.
    [[nodiscard]] bool RunActive() const { return runActive_; }
    [[nodiscard]] const std::array<std::string, 3>& LibFolders() const;

  protected:
    bool OnLoad() override;
    [[nodiscard]] common::TokenList SplitCommand(std::string_view command) const override;
    void OnUnload() override;
    [[nodiscard]] bool StopRunningOperation() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct RunState;

    void BuildWidgets();
    QFrame* BuildListPanel();
    void BuildSelection(QWidget* panel);
    void BuildFormatOptions(QWidget* panel);
    void BuildFileList(QWidget* panel);
    void BuildProgress(QWidget* panel);
    QHBoxLayout* BuildButtons(QWidget* panel);
    QGroupBox* BuildFolderPanel();
    void ShowOptions();
    void ShowKindFiles(ListKind kind);
    void ReadLibraryNames();
    void ShowFolderPanel();
    void ShowListPanel();
    void ChangeDrive();
    void SetRunning(bool running);
    [[nodiscard]] ListingRequest MakeRequest() const;
    [[nodiscard]] bool CheckSelection() const;
    [[nodiscard]] std::string Text(std::string_view defaultText, int id) const;
    void RunListingTo(const std::filesystem::path& output);
    /// The run's error box, for the codes of its table.
    void ShowRunError(std::int32_t code);
    /// `durable` false: the listing is in place, but its folder could not be synced.
    void ReportRun(const std::filesystem::path& output, const RunOutcome& outcome, bool closed, bool durable,
                   std::error_code writeError);
    /// Prints a text file line by line; false when it could not be read or printed.
    bool PrintTextFile(const std::filesystem::path& path);

    /// Stops the run at its next library; `leaving` when the host unloads the window, so that the
    /// unfinished listing, which nobody would be told of, is dropped rather than kept.
    void RequestStop(bool leaving = false);

    common::Configuration& config_;
    /// The record's third number: -1 while a listing runs, so that the other tools wait for it.
    std::int32_t ServerBusyState = 0;
    std::string ProgramTitle;
    ListOptions options_;
    std::vector<std::string> partLibFiles_, symbolLibFiles_, packageLibFiles_;
    bool runActive_ = false;
    bool closeAfterRun_ = false;
    std::shared_ptr<RunState> run_;

    controls::Prompts& prompts_;

    QFrame* F_OptPan = nullptr;
    std::array<QRadioButton*, 4> F_Mopt{};
    QFrame* F_Prn = nullptr;
    QGroupBox* F_PrS = nullptr;
    std::array<QRadioButton*, 2> F_Sel{};
    QGroupBox* F_PrfO = nullptr;
    std::array<QCheckBox*, 4> F_Options{};
    QGroupBox* F_Fflst = nullptr;
    controls::FileList* F_Files = nullptr;
    QLabel* F_FPath = nullptr;
    QGroupBox* F_FrPrv = nullptr;
    QProgressBar* F_Stat = nullptr;
    QPushButton* F_Start = nullptr;
    QPushButton* F_Print = nullptr;
    QPushButton* F_Help = nullptr;
    QPushButton* F_Close = nullptr;
    QGroupBox* F_Path = nullptr;
    QLineEdit* CurPath = nullptr;
    controls::DriveList* Drive1 = nullptr;
    controls::FolderList* Dir1 = nullptr;
    std::array<QCheckBox*, 3> F_Chg{};
    QPushButton* DskAccept = nullptr;
    QPushButton* F_Cancel = nullptr;
};

}  // namespace listgen::ui
