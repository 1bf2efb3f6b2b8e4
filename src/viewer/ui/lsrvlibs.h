// LSRVLIBS, the library viewer's main window: three library panes (parts, symbols, packages or
// padstacks), the part grid, the two previews, and the menus of the element commands and scans.
#pragma once

#include <QPointer>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/design_services.h"
#include "common/localisation.h"
#include "common/ui/server_main_window.h"
#include "viewer/read_slots.h"
#include "viewer/sim_codes.h"
#include "viewer/ui/lsrpadif.h"
#include "viewer/usage_scan.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace common::ui {
class DialogRunner;
class PreviewPicture;
}  // namespace common::ui

namespace controls {
class FileList;
class Grid;
}  // namespace controls

namespace viewer::ui {

class LSRVLIBS final : public common::ui::ServerMainWindow {
  public:
    explicit LSRVLIBS(common::ui::ServerContext& context);
    ~LSRVLIBS() override;

    [[nodiscard]] std::int32_t EditOpen() const override { return 0; }

    /// What the viewer's other windows share with this one.
    [[nodiscard]] ViewerShared& Shared() { return shared_; }

    void ReinitViewer();
    void SetupPane(int pane);
    /// The Click of F_Files(pane): lists the chosen library file.
    void ClickFiles(int pane);
    void ListLibrary(int pane);
    /// The Click of F_BrowseList(pane): takes the current element.
    void ClickElement(int pane);
    /// Loads the part pane's part under kPartSlot and lists its groups; false when it could not
    /// be loaded or read.
    bool ListPartGroups();
    void ClickPartGrid(int row);
    /// Loads and frames the element of preview i; false when it could not be loaded.
    bool ShowPreview(int i);
    /// Deletes the read slots and forgets what the previews showed.
    void ClearReadSlots();
    void ClickViewPadstacks();
    /// Reads again the elements the previews name whose slots were emptied.
    void RereadPreviews();

    void ClickLoad(int pane);
    /// Edit: hands the pane's element to its update window.
    void ClickEdit(int pane);
    /// View: the pinout viewer of the part pane's part, loaded under the part grid's work id.
    void ClickView();
    /// An update window wrote the element back: a preview or the part pane that shows it reads
    /// it again.
    void ElementSaved(int pane, const std::string& library, const std::string& name);
    [[nodiscard]] const common::ViewTables& Tables() const { return tables_; }
    void ClickCopy(int pane, const std::filesystem::path& target);
    void ClickCopy(int pane);
    void ClickDelete(int pane);
    void ClickInfo();
    /// Find asks for the name; the second form takes the text typed.
    void ClickFind(int pane);
    void ClickFind(int pane, std::string_view typed);
    void ClickPrefix(int pane);
    void ClickPrefix(int pane, std::string_view typed);
    /// The parts that use the symbol (kind 0) or package (1) of the previews.
    void ScanUsage(UsageKind kind);
    void ClickAlias();
    /// File menu: the external index window, and the mass update in template (0) or update (1) mode.
    void ClickIndexUpdate();
    void ClickMassUpdate(int index);
    [[nodiscard]] const std::vector<AliasHit>& LastAliases() const { return lastAliases_; }
    void ClickSimCodes();
    /// Lists the symbols of the codes into the file and hands it to the text viewer; false when
    /// the file could not be written.
    bool WriteSimCodeListing(std::vector<SimCodeSel> codes, const std::filesystem::path& output);
    void ClickSimList();
    void ClickSimInfo();
    /// The hidden maintenance command: rewrites the symbol pane's libraries.
    void ClickFix();
    void SetAllCodes(bool all) { allCodesFlag_ = all; }
    void SetUsageScope(bool all) {
        M_SLib[0]->setChecked(!all);
        M_SLib[1]->setChecked(all);
    }
    /// The Search and Usage scopes: true for All Libraries.
    void SetSearchScope(bool all) {
        F_DUP[0]->setChecked(!all);
        F_DUP[1]->setChecked(all);
    }

    [[nodiscard]] bool PadstackMode() const { return padstackMode_; }
    [[nodiscard]] bool ScanRunning() const { return scanRunning_; }
    [[nodiscard]] const std::string& PreviewName(int i) const {
        return previewName_[static_cast<std::size_t>(i)];
    }
    [[nodiscard]] kernel::SymbolId PreviewSlot(int i) const {
        return previewSlot_[static_cast<std::size_t>(i)];
    }
    [[nodiscard]] const std::string& PreviewLibPath(int i) const {
        return previewLibPath_[static_cast<std::size_t>(i)];
    }
    /// The full paths of the pane's file list, in list order.
    [[nodiscard]] std::vector<std::filesystem::path> PaneFiles(int pane) const;
    [[nodiscard]] std::filesystem::path PaneFolderPath(int pane) const;
    /// The full path of the library chosen in the pane, and its current element.
    [[nodiscard]] std::string PaneLibrary(int pane) const;
    [[nodiscard]] std::string PaneElement(int pane) const;
    [[nodiscard]] QListWidget* BrowseList(int pane) const { return F_BrowseList[pane]; }
    [[nodiscard]] controls::FileList* Files(int pane) const { return F_Files[pane]; }
    [[nodiscard]] controls::Grid* PartGrid() const { return F_Device; }
    [[nodiscard]] LSRPADIF* PadWindow() const { return padWindow_.data(); }

  protected:
    bool OnLoad() override;
    void OnUnload() override;
    bool OnVerb(const std::string& verb, const common::TokenList& fields) override;
    [[nodiscard]] bool CloseGuard() const override { return scanRunning_; }
    [[nodiscard]] bool StopRunningOperation() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildWidgets();
    /// Sizes the window to its panes, as far as the free area of its screen allows; beyond that
    /// the panes scroll.
    void FitToScreen();
    void BuildMenus(QMenuBar* bar);
    void BuildFileMenu(QMenuBar* bar);
    void BuildSearchMenu(QMenuBar* bar);
    void BuildPrefixMenu(QMenuBar* bar);
    void BuildUsageMenu(QMenuBar* bar);
    /// Alias Parts, Help and the Cancel of a search: commands on the bar itself.
    void BuildBarCommands(QMenuBar* bar);
    /// A named item of a menu, in the user's language.
    QAction* Item(QMenu* menu, const QString& name, std::string_view text, int id);
    QGroupBox* BuildPane(int pane);
    QVBoxLayout* BuildFileColumn(int pane);
    QVBoxLayout* BuildElementColumn(int pane);
    /// The part pane's grid of groups with its package, and its View and Edit.
    QVBoxLayout* BuildPartGrid(QVBoxLayout* buttons);
    /// The preview of a symbol or package pane, and the symbol's Edit.
    QWidget* BuildPicture(int pane, QVBoxLayout* buttons);
    void BuildPaneButtons(int pane, QVBoxLayout* buttons);
    void SetupPartGrid();
    void ResetPartGrid();
    void SetHelp(std::int32_t menu, std::int32_t submenu, std::int32_t tool = 0, std::int32_t subtool = 0);
    void RepaintPreview(int i);
    void DrawHole();
    void ShowPadWindow();
    void ClosePadWindow();
    void ClickFolders(int pane);
    /// Selects the file of the pane's list and lists it, putting `name` on top.
    void ShowInPane(int pane, std::size_t fileIndex, const std::string& name);
    [[nodiscard]] std::vector<std::string> SelectedNames(int pane) const;
    [[nodiscard]] std::string Text(std::string_view defaultText, int id) const;
    void PublishBusy(bool busy);
    void EnableForMode();
    void BeginScan(bool publish);
    /// Lets window events run before a library; false when the scan is to stop.
    bool NextScanLibrary(const std::filesystem::path& library);
    void EndScan(bool publish, const common::Msg& caption);
    void UpdateCommands();

    common::Configuration& config_;
    ViewerShared shared_;
    common::ViewTables tables_;
    std::unique_ptr<common::ui::DialogRunner> runner_;
    std::string programTitle_;

    std::array<std::string, 2> previewName_;
    std::array<kernel::SymbolId, 2> previewSlot_{};
    std::array<std::string, 2> previewLibPath_;
    std::array<std::string, 3> panePattern_;
    bool padstackMode_ = false;
    std::string selectName_;
    /// The folder the panes last found but could not list, told once for the panes that share it.
    std::filesystem::path unreadableFolder_;
    int gridRow_ = 0;
    bool cancelFlag_ = false;
    bool scanRunning_ = false;
    bool upPending_ = false;
    bool allCodesFlag_ = false;
    /// The host asked the window to close while a scan ran: the scan shows nothing more.
    bool hostClosing_ = false;
    std::vector<AliasHit> lastAliases_;
    bool folderChangeAll_ = false;
    std::array<kernel::CursorHandle, 2> viewCursors_{};

    QScrollArea* F_Panes = nullptr;
    std::array<QGroupBox*, 3> F_SelFrame{};
    std::array<controls::FileList*, 3> F_Files{};
    std::array<QLabel*, 3> F_Lib{};
    std::array<QLabel*, 3> F_Count{};
    std::array<QListWidget*, 3> F_BrowseList{};
    std::array<QLabel*, 3> F_Sname{};
    controls::Grid* F_Device = nullptr;
    QLabel* F_LaySmb = nullptr;
    std::array<common::ui::PreviewPicture*, 2> ViewPicture{};
    QPushButton* F_View = nullptr;
    std::array<QPushButton*, 2> F_EDIT{};
    std::array<QPushButton*, 3> F_Move{};
    std::array<QPushButton*, 3> F_Load{};
    std::array<QPushButton*, 3> F_Delete{};
    QPushButton* F_SimInfo = nullptr;
    QPushButton* F_Pinfo = nullptr;

    QMenu* fileMenu_ = nullptr;
    QMenu* searchMenu_ = nullptr;
    QMenu* prefixMenu_ = nullptr;
    QMenu* usageMenu_ = nullptr;
    std::array<QAction*, 3> F_Path{};
    QAction* M_ViewPads = nullptr;
    QAction* M_SimList = nullptr;
    QAction* M_AssEIC = nullptr;
    std::array<QAction*, 2> M_LibDu{};
    QAction* F_Cancel = nullptr;
    std::array<QAction*, 2> F_DUP{};
    std::array<QAction*, 3> F_Find{};
    QAction* F_PrfxD = nullptr;
    QAction* F_PrfxS = nullptr;
    QAction* F_PrfxL = nullptr;
    std::array<QAction*, 2> M_SLib{};
    std::array<QAction*, 2> M_USG{};
    QAction* M_SimCodes = nullptr;
    QAction* M_Alias = nullptr;
    QAction* M_Help = nullptr;
    QAction* M_Cancel = nullptr;
    QAction* M_Fix = nullptr;

    QPointer<LSRPADIF> padWindow_;
    /// The pad window's padstack description, which stays open while the pad window reloads.
    QPointer<common::ui::LAYINFOB> padInfo_;
};

}  // namespace viewer::ui
