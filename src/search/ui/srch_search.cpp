// The searches of SRCHMAIN: the find field, the follow-ups, the grids' double-clicks and fillings.
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <utility>

#include "base/number_format.h"
#include "base/paths.h"
#include "base/qt_text.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "common/localisation.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/hourglass.h"
#include "platform/controls/grid.h"
#include "platform/controls/text_bridge.h"
#include "search/context_texts.h"
#include "search/search_messages.h"
#include "search/search_request.h"
#include "search/search_run.h"
#include "search/subcircuit_index.h"
#include "search/ui/srch_main_window.h"
#include "search/ui/srch_options_dialog.h"

namespace search::ui {
namespace {

constexpr int kGridWidth = 7575;
constexpr int kRemarksMargin = 400;
constexpr int kDefaultColumn = 1200;
// The room a cell leaves around its text, so that the widest text is not cut.
constexpr int kCellMargin = 150;

struct Column {
    std::string_view Title;
    int Id;
    controls::CellAlign Align;
};

using controls::CellAlign;

}  // namespace

class SRCHMAIN::WindowScanPort final : public ScanPort {
  public:
    explicit WindowScanPort(SRCHMAIN& window) : window_(window) {}
    bool Yield() override {
        QCoreApplication::processEvents();
        return window_.SearchCancelled;
    }
    void MissingLibrary(const std::string& path) override {
        auto& c = window_.Context();
        ShowSearchMessage(c.Boxes, c.Files, 200, path);
    }
    void UnreadableLibrary(const std::string& path) override {
        auto& c = window_.Context();
        ShowSearchMessage(c.Boxes, c.Files, 80, path);
    }
    void Progress(const std::string& text) override { window_.SetMsgLine(text); }

  private:
    SRCHMAIN& window_;
};

void SRCHMAIN::LayoutGrids() {
    const std::array<std::vector<Column>, 4> columns{{
        {{"Code", 99428, CellAlign::Centre}, {"Description", 99542, CellAlign::Left}},
        {{"Code", 99428, CellAlign::Centre},
         {"Model", 99897, CellAlign::Left},
         {"Variant", 991383, CellAlign::Left},
         {"Description", 99542, CellAlign::Left}},
        {{"Element", 99645, CellAlign::Left},
         {"Library", 99825, CellAlign::Left},
         {"Remarks", 3352, CellAlign::Left}},
        {{"Family Lib.", 3368, CellAlign::Left},
         {"Subcircuit", 991263, CellAlign::Left},
         {"Description", 99542, CellAlign::Left}},
    }};
    for (int g = 0; g < 4; ++g) {
        controls::Grid& grid = *F_BrowseList[g];
        const auto& cols = columns[static_cast<std::size_t>(g)];
        std::vector<int> widths;
        switch (g) {
            case 0:
                widths = {2 * kDefaultColumn, 11 * kDefaultColumn};
                break;
            case 1:
                widths = {kDefaultColumn, 2 * kDefaultColumn, 2 * kDefaultColumn, 8 * kDefaultColumn};
                break;
            case 2: {
                const int name = grid.TwipsOf("HHHHHHHHHHHHHHH");
                const int library = grid.TwipsOf("aaaaaaaaaaaaa");
                widths = {name, library, kGridWidth - name - library - kRemarksMargin};
                break;
            }
            default:
                widths = {grid.TwipsOf(std::string(12, 'X')), grid.TwipsOf("    Subcircuit     "),
                          grid.TwipsOf(std::string(45, 'X'))};
        }
        controls::GridModel& model = grid.Model();
        model.SetHeading(true);
        model.SetCols(static_cast<int>(cols.size()));
        model.SetRows(2);
        for (std::size_t col = 0; col < cols.size(); ++col) {
            const int c = static_cast<int>(col);
            model.SetColWidth(c, widths[col]);
            model.SetColAlign(c, cols[col].Align);
            model.setCell(0, c, common::GetLocalMessage(cols[col].Title, cols[col].Id));
            model.setCell(1, c, "");
        }
        LastColumnWidth[static_cast<std::size_t>(g)] = widths.back();
        // The results' libraries and the subcircuit families are file and folder names.
        if (g == 2) grid.SetPathColumn(1);
        if (g == 3) grid.SetPathColumn(0);
        grid.SetFillColumn(model.Cols() - 1);
        SelectRow(g, 1);
    }
}

void SRCHMAIN::SelectRow(int g, int row) {
    controls::GridModel& model = F_BrowseList[g]->Model();
    model.SetCurrent(row, 0);
    model.SetSelection({row, 0, row, model.Cols() - 1});
    F_BrowseList[g]->Refresh();
}

void SRCHMAIN::FillReferenceGrid(int g) {
    const common::ui::Hourglass busy;
    controls::Grid& grid = *F_BrowseList[g];
    controls::GridModel& model = grid.Model();
    const int last = model.Cols() - 1;
    int width = LastColumnWidth[static_cast<std::size_t>(g)];
    model.SetColWidth(last, width);
    std::vector<GridRow> rows;
    switch (g) {
        case 0:
            rows = ModelRows(references_.SimModelTable, options_);
            break;
        case 1:
            rows = ElementRows(references_.Elements, options_);
            break;
        case 2:
            rows = ResultRows(results_.ResultList());
            break;
        default:
            rows = SubcircuitRows(references_.SubcircuitIndex, options_);
    }
    model.SetRows(2);
    for (int col = 0; col <= last; ++col) model.setCell(1, col, "");
    model.SetRows(static_cast<int>(rows.size()) + 1);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        for (int col = 0; col <= last; ++col) model.setCell(row, col, rows[k][static_cast<std::size_t>(col)]);
        width = std::max(width, grid.TwipsOf(rows[k][static_cast<std::size_t>(last)], last) + kCellMargin);
    }
    model.SetColWidth(last, width);
    if (g == 2) {
        // Library names are kept whole, so their column grows to the longest one.
        int library = grid.TwipsOf("aaaaaaaaaaaaa");
        for (const GridRow& row : rows) library = std::max(library, grid.TwipsOf(row[1], 1) + kCellMargin);
        model.SetColWidth(1, library);
    }
    model.SetCurrent(1, 0);
    model.SetTopRow(0);
    grid.Refresh();
    EnableSearchControls(true);
}

void SRCHMAIN::ClickFindNow() {
    DispatchSearch();
}

void SRCHMAIN::SetFindText(const std::string& text, int context) {
    const std::size_t path = search::LibraryPathStart(text, SearchKind_, context);
    if (path == std::string::npos) return F_FindContext->setText(base::ToQString(text));
    F_FindContext->setText(base::ToQString(text.substr(0, path)) +
                           controls::PathToQt(std::filesystem::path(text.substr(path))));
}

std::string SRCHMAIN::FindText(int context) const {
    const QString text = F_FindContext->text();
    const qsizetype first = text.indexOf(QLatin1Char(','));
    const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char(','), first + 1);
    if (second < 0) return base::FromQString(text);
    // Commas are the same in both readings, so the head up to the second one tells the request.
    const std::string head = base::FromQString(text.left(second + 1));
    if (search::LibraryPathStart(head, SearchKind_, context) != head.size()) return base::FromQString(text);
    return head + base::PathText(controls::PathFromQt(text.mid(second + 1)));
}

void SRCHMAIN::DispatchSearch() {
    const auto search = search::DispatchSearch(FindText(SearchContext_), SearchKind_, SearchContext_);
    if (!search) return;
    ResetResults();
    RunSearch(*search);
}

void SRCHMAIN::RunSearch(const DispatchedSearch& search) {
    auto& c = Context();
    QPointer<SRCHMAIN> alive(this);
    c.Registry.AP_PublishState(true, -1);
    SearchEnd end;
    {
        const common::ui::Hourglass busy;
        EnableSearchControls(false);
        scanning_ = true;
        WindowScanPort port(*this);
        end = search::RunSearch({c.Config, port}, SearchKind_, options_.CaseMatters(), search);
        scanning_ = false;
    }
    if (!alive) return;
    if (end.Aborted) {
        EnableSearchControls(true);
    } else {
        results_ = std::move(end.Results);
        SetMsgLine(end.Summary);
        FillReferenceGrid(2);
    }
    c.Registry.AP_PublishState(true, 0);
    if (closeAfterScan_) {
        closeAfterScan_ = false;
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    const auto waiting = std::exchange(waitingVerbs_, {});
    for (const std::string& verb : waiting) RunVerb(verb);
}

void SRCHMAIN::FollowUsedBy() {
    if (ContextHelpOn) Context().Help.SetHelpContext(2, 0, 0, 0, common::ReadAutomaticHelpFlag());
    if (SearchKind_ == SearchKind::Parts || base::TrimBlanks(outputs_.Of(SearchKind_)).empty()) return;
    const std::string request =
        (SearchKind_ == SearchKind::Symbols ? "USAGES," : "USAGEL,") + outputs_.Of(SearchKind_);
    SetFindText(request, kContextUsedBy);
    ResetResults();
    const int saved = std::exchange(SearchContext_, kContextUsedBy);
    DispatchSearch();
    SearchContext_ = saved;
    KeepResults = true;
    ClickFind(0);
    F_BrowseList[2]->setCell(0, 0, ResultsTitle(SearchKind::Parts));
}

void SRCHMAIN::FollowAlias() {
    if (ContextHelpOn) Context().Help.SetHelpContext(2, 0, 0, 0, common::ReadAutomaticHelpFlag());
    if (base::TrimBlanks(outputs_.F_OUTDEVICE).empty()) return;
    SetFindText("ALIAS," + outputs_.F_OUTDEVICE, kContextAlias);
    ResetResults();
    const int saved = std::exchange(SearchContext_, kContextAlias);
    DispatchSearch();
    SearchContext_ = saved;
}

void SRCHMAIN::DoubleClickGrid(int g, int row) {
    if (row <= 0) return;
    controls::Grid& grid = *F_BrowseList[g];
    const auto cell = [&](int col) { return std::string(base::TrimBlanks(grid.cell(row, col))); };
    const std::string c0 = cell(0), c1 = cell(1);
    const std::string c2 = g == 1 || g == 3 ? cell(2) : "", c3 = g == 1 ? cell(3) : "";
    switch (g) {
        case 0: {
            ResetResults();
            const std::string number(base::TrimBlanks(c0.substr(std::min<std::size_t>(1, c0.size()))));
            const double value = common::ValText(number) * (!c0.empty() && c0.front() == '-' ? -1 : 1);
            F_FindContext->setText(
                base::ToQString(base::WholeNumberText(static_cast<long long>(value)) + ", " + c1));
            DispatchSearch();
            break;
        }
        case 1: {
            ResetResults();
            F_FindContext->clear();
            CurrentElement = {};
            CurrentElement.Code = c0, CurrentElement.Model = c1, CurrentElement.Variant = c2;
            if (const int found = FindElementProfile(references_.Elements, CurrentElement)) {
                CurrentElementPins = GetElementPins(references_.Elements, found);
                F_FindContext->setText(base::ToQString(c0 + ", " + c1 + ", " + c2 + ", " + c3));
                DispatchSearch();
            } else {
                CurrentElement.Code.clear(), CurrentElement.Model.clear();
                CurrentElementPins = SimPinList(1);
            }
            break;
        }
        case 2: {
            if (c0.empty()) break;
            const std::string hit = c0 + "," + LibraryPathText(Context().Config, c1);
            std::string& box = outputs_.Of(SearchKind_);
            box = " ";
            box = hit;
            AP_SendCmd("KVXLIBSC", hit);
            M_ContexF[SearchKind_ == SearchKind::Parts ? kContextAlias : kContextUsedBy]->setEnabled(true);
            break;
        }
        default:
            ResetResults();
            F_FindContext->setText(base::ToQString("X," + c1 + ",library," + c2));
            DispatchSearch();
    }
    if (g < static_cast<int>(F_BrowseList.size()) && row < F_BrowseList[g]->Model().Rows()) SelectRow(g, row);
}

void SRCHMAIN::ShowSearchDialog(QDialog& dialog) {
    auto& c = Context();
    {
        const common::ui::Hourglass busy;
        common::ui::CentreForm(&dialog);
    }
    // The raised depth marks the search engine busy to the others while the dialog is open.
    ++c.Registry.ModalDepth;
    c.Registry.AP_PublishState(true, 0);
    dialog.exec();
    --c.Registry.ModalDepth;
    c.Registry.AP_PublishState(true, 0);
}

void SRCHMAIN::ClickOptions() {
    auto& c = Context();
    c.Help.SetHelpContext(3, 0, 0, 0, common::ReadAutomaticHelpFlag());
    options_.ChangeBits = 0;
    QPointer<SRCHMAIN> alive(this);
    auto dialog = std::make_unique<SRCHOPTN>(
        options_, SubcircuitFamilies(base::PathFromText(folders_.SubcircuitDirPath)), *c.Prompts, this);
    common::ui::InstallHelpKeys(dialog.get(), c.Help);
    ShowSearchDialog(*dialog);
    if (!alive) return;
    if (dialog->Accepted()) options_ = dialog->Result();
    if (options_.ChangeBits & kChangedModels) FillReferenceGrid(0);
    if (options_.ChangeBits & kChangedElements) FillReferenceGrid(1);
    if (options_.ChangeBits & kChangedFamily) FillReferenceGrid(3);
}

}  // namespace search::ui
