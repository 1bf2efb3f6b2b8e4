// SRCHMAIN, the search engine's main window: the kind and context menus, the reference grids of
// the simulator, the find field, the message line and the results.
#pragma once

#include <QPointer>
#include <array>
#include <string>
#include <vector>

#include "common/ui/server_main_window.h"
#include "search/library_scan.h"
#include "search/reference_build.h"
#include "search/reference_rows.h"
#include "search/search_options.h"
#include "search/search_request.h"

class QAction;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedLayout;

namespace controls {
class Grid;
}

namespace search::ui {

class SRCHMAIN final : public common::ui::ServerMainWindow {
  public:
    explicit SRCHMAIN(common::ui::ServerContext& context);
    ~SRCHMAIN() override;

    void ClickFind(int kind);
    void ClickContext(int index);
    void ClickOptions();
    void ClickCancel() { SearchCancelled = true; }
    void ClickFindNow();
    void DoubleClickGrid(int grid, int row);
    /// Rebuilds the references; false when that failed and the window has shut down.
    bool BuildReferences();

    [[nodiscard]] SearchKind Kind() const { return SearchKind_; }
    [[nodiscard]] int CurrentContext() const { return SearchContext_; }
    [[nodiscard]] bool Scanning() const { return scanning_; }
    [[nodiscard]] const SearchOptions& Options() const { return options_; }
    /// F_OUTDEVICE, F_OUTSSYMBOL and F_OUTLSYMBOL: the hit picked last of each kind.
    [[nodiscard]] const std::string& OutputBox(SearchKind kind) const { return outputs_.Of(kind); }

  protected:
    bool OnLoad() override;
    bool OnVerb(const std::string& verb, const common::TokenList& fields) override;
    [[nodiscard]] bool StopRunningOperation() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    class WindowScanPort;

    void BuildWidgets();
    void BuildMenus(QMenuBar* bar);
    /// The context frame: the options of the context, or the list of its elements.
    QGroupBox* BuildContextFrame();
    QGroupBox* BuildFindFrame();
    /// The status line and Find Now.
    QHBoxLayout* BuildMessageLine();
    /// The list of the hits.
    QGroupBox* BuildResultsFrame();
    void LayoutGrids();
    void ResetFormState();
    void ResetResults();
    void EnableSearchControls(bool enable);
    void FillReferenceGrid(int grid);
    void SetMsgLine(const std::string& text);
    void ShowContext(int index);
    void FollowUsedBy();
    void FollowAlias();
    void DispatchSearch();
    /// The find field's text: code page, but for the library path a request may carry.
    void SetFindText(const std::string& text, int context);
    std::string FindText(int context) const;
    void RunSearch(const DispatchedSearch& search);
    void RunVerb(const std::string& verb);
    void SelectRow(int grid, int row);
    void SetCheck(QAction* action, bool on);
    /// Shows the deliverable's modal dialog centred, counted in the modal depth while it is open.
    void ShowSearchDialog(QDialog& dialog);

    SearchKind SearchKind_ = SearchKind::Parts;
    int SearchContext_ = kContextName;
    bool KeepResults = false;
    bool ContextHelpOn = false;
    bool SearchCancelled = false;
    std::array<int, 4> LastColumnWidth{};
    SimElementRec CurrentElement;
    SimPinList CurrentElementPins{SimPinRec{}};
    struct OutputBoxes {
        std::string F_OUTDEVICE, F_OUTSSYMBOL, F_OUTLSYMBOL;
        template <class Boxes>
        static auto& Box(Boxes& boxes, SearchKind kind) {
            return kind == SearchKind::Parts     ? boxes.F_OUTDEVICE
                   : kind == SearchKind::Symbols ? boxes.F_OUTSSYMBOL
                                                 : boxes.F_OUTLSYMBOL;
        }
        [[nodiscard]] std::string& Of(SearchKind kind) { return Box(*this, kind); }
        [[nodiscard]] const std::string& Of(SearchKind kind) const { return Box(*this, kind); }
    } outputs_;
    SearchOptions options_;
    SearchFolders folders_;
    References references_;
    ResultCollector results_;
    std::string ProgramTitle;
    bool scanning_ = false;
    bool closeAfterScan_ = false;
    std::vector<std::string> waitingVerbs_;

    QMenu* M_Search = nullptr;
    std::array<QAction*, 3> M_Find{};
    QAction* M_Exit = nullptr;
    QAction* M_Options = nullptr;
    QMenu* M_Contex = nullptr;
    std::array<QAction*, 10> M_ContexF{};
    QAction* M_Cancel = nullptr;
    QAction* M_Help = nullptr;
    QGroupBox* F_ContextFrame = nullptr;
    QStackedLayout* contextPages_ = nullptr;
    QGroupBox* F_FormatFrame = nullptr;
    QLabel* F_KeyWordFormat = nullptr;
    QGroupBox* F_FindContextFrame = nullptr;
    QLineEdit* F_FindContext = nullptr;
    QLabel* F_MsgLine = nullptr;
    QPushButton* F_FindNow = nullptr;
    QGroupBox* F_ResultsFrame = nullptr;
    std::array<controls::Grid*, 4> F_BrowseList{};
};

}  // namespace search::ui
