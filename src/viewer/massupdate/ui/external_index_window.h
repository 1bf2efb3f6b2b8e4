// DEVUPDATEM, the external index code update window: opens an external information database,
// lists a part library's parts with their codes, associates them with records automatically,
// through the record browser or by hand, and saves the changed codes into the library.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/server_context.h"
#include "kernel/types.h"
#include "viewer/massupdate/association.h"
#include "viewer/massupdate/external_index_state.h"
#include "viewer/massupdate/open_part_library.h"
#include "viewer/massupdate/ui/association_viewer_window.h"
#include "viewer/massupdate/ui/record_browser_window.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace controls {
class FileList;
class Grid;
}  // namespace controls

namespace massupdate::ui {

struct ExternalIndexSetup {
    common::ui::ServerContext& Context;
    QWidget* MainWindow = nullptr;
    /// The folder whose part libraries are listed.
    std::filesystem::path PartLibFolder;
    ExternalIndexState& State;
    kernel::DeviceId WorkId = 0;
};

class DEVUPDATEM final : public QWidget {
  public:
    explicit DEVUPDATEM(ExternalIndexSetup setup);
    ~DEVUPDATEM() override;

    void ClickMode(int mode);
    void ClickExtDbase();
    void ClickLibFile(int row);
    void ClickAll() { RunAssociation(false); }
    void ClickEmpty() { RunAssociation(true); }
    void ClickSingle();
    void ClickUpdate();
    void ClickCancel();
    void ClickReturn();
    void GridClick(int row);
    void GridDblClick(int row);

    /// Writes an accepted key into a part row and marks it changed.
    void AcceptKey(std::int32_t row, const std::string& key);
    void ShowCurrentAssociation(const std::string& code, const std::string& partName);

    [[nodiscard]] DEVASSOGRID* Browser() const { return browser_; }
    [[nodiscard]] DevAssVW* AssociationViewer() const { return viewer_; }
    [[nodiscard]] const ExternalIndexState& State() const { return state_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    /// The grid column of the external index codes.
    static constexpr std::int32_t kCodeColumn = 2;

    void BuildWidgets();
    QWidget* BuildLeftColumn();
    QWidget* BuildRightColumn();
    void SetStatus(const std::string& text);
    void EnableCommands(bool enable);
    void OpenEidDatabase();
    void FillAssociateFields();
    /// True when a database with fields is open; otherwise says what is missing.
    bool CheckEidReady();
    /// CheckEidReady, and when it fails the file dialog and the check once more.
    bool MakeEidReady();
    bool CheckPartsPresent();
    void ShowRows(const PartRowList& rows);
    void ShowPartRows() { ShowRows(state_.PartRows); }
    void ShowSavedPartRows() { ShowRows(state_.SavedPartRows); }
    void RestorePartRows();
    bool ConfirmAssociate();
    void RunAssociation(bool emptyOnly);
    void AssociateRows(bool emptyOnly);
    void AssociateAll() { AssociateRows(false); }
    void AssociateEmpty() { AssociateRows(true); }
    void RunUpdate();
    /// Shows why a row is not updated, and keeps it for the run's closing box.
    void Refuse(const std::string& text);
    /// The records' associate and key values; nothing, with the status said, when there are none.
    bool ReadScanTable(EidScanTable& table);
    bool UpdatePartExtCode(OpenPartLibrary& library, std::size_t row);
    void OpenBrowser(const std::string& word);
    [[nodiscard]] std::string Text(std::string_view defaultText, int id) const;

    ExternalIndexSetup setup_;
    ExternalIndexState& state_;
    int modeChoice_ = 1;
    std::string PartLibPath;
    std::string ViewerEidPath;
    /// Why rows of the current update run were not written.
    std::vector<std::string> refused_;
    QPointer<DEVASSOGRID> browser_;
    QPointer<DevAssVW> viewer_;

    QFrame* F_MainPic = nullptr;
    std::array<QRadioButton*, 2> F_Mode{};
    QPushButton* F_ExtDbase = nullptr;
    QLabel* F_DbaseLbl = nullptr;
    QComboBox* F_AssFld = nullptr;
    QLabel* F_LibName = nullptr;
    controls::FileList* F_LibFiles = nullptr;
    controls::Grid* F_Grid = nullptr;
    QPushButton* F_All = nullptr;
    QPushButton* F_Empty = nullptr;
    QPushButton* F_Single = nullptr;
    QPushButton* F_Update = nullptr;
    QPushButton* F_Cancel = nullptr;
    QPushButton* F_Return = nullptr;
    QFrame* F_StatusPic = nullptr;
    QLabel* F_MsgLine = nullptr;
};

}  // namespace massupdate::ui
