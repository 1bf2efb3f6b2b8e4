/*
 * Builds the search window and keeps its menus, pages, results and search state in step. Loading
 * resets the state, checks for an open design, builds the reference tables and only then shows the
 * window. Choosing a kind goes through the choice of a context, which switches the page and
 * normally empties the results. Scans share a running flag and a cancel flag with the window:
 * verbs, closing and stopping look at the first, and the last two only set the second, so the scan
 * itself has to end before the window can go on.
 */
#include "search/ui/srch_main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "common/help_context.h"
#include "common/localisation.h"
#include "common/ui/database_check.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/hourglass.h"
#include "common/ui/localise_form.h"
#include "kernel/database.h"
#include "platform/controls/grid.h"
#include "platform/controls/widget_setup.h"
#include "search/context_texts.h"
#include "search/search_messages.h"
#include "search/ui/srch_splash.h"

namespace search::ui {
namespace {

using controls::Button;
using controls::IndexedName;
using controls::MenuItem;
using controls::NameWidget;

// Serves both as the first window title and as the title passed to the database check.
constexpr common::Msg kTitle{"Zuzud32 - Library Search Engine", 3328};
// Sizes are given in twips and divided by this: the width of 7695 makes 513 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kWindowWidth = 7695;
// The rows the grids show: the window's height follows them and the font.
constexpr int kContextRows = 6;
constexpr int kResultRows = 7;
// Grid 2 is left out, so loops over this list neither put the results on a context page nor fill
// them with references.
constexpr int kContextGrids[] = {0, 1, 3};

QString Local(std::string_view text, int id) {
    return base::ToQString(common::GetLocalMessage(text, id));
}

// A menu caption takes "&&" for a literal "&"; the message texts carry it as they always did.
QAction* Item(QMenu* menu, const char* name, int index, std::string_view text, int id) {
    // A negative index stands for an item that is not part of a numbered group and keeps its plain
    // name.
    return MenuItem(menu, index < 0 ? QString(name) : IndexedName(name, index), Local(text, id));
}

}  // namespace

// Only creates the widgets. State, design check and reference tables wait for OnLoad, which can
// refuse to start.
SRCHMAIN::SRCHMAIN(common::ui::ServerContext& context) : ServerMainWindow(context) {
    NameWidget(this, "SRCHMAIN", "3328");
    setWindowTitle(base::ToQString(common::GetLocalMessage(kTitle)));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    BuildWidgets();
}

SRCHMAIN::~SRCHMAIN() = default;

// Creates the actions that the kind and context code later reaches by index, so the positions in
// both tables matter.
void SRCHMAIN::BuildMenus(QMenuBar* bar) {
    // Keeps the bar inside the window on platforms that would move it to a system-wide menu.
    bar->setNativeMenuBar(false);
    M_Search = NameWidget(bar->addMenu(Local("&File", 9939)), "M_Search");
    // The order is that of the SearchKind values, as ClickFind casts the index to the enumeration.
    const std::pair<std::string_view, int> kinds[] = {
        {"&Parts", 9932}, {"&Symbols", 9977}, {"&Packages", 9949}};
    for (int k = 0; k < 3; ++k) {
        M_Find[k] = Item(M_Search, "M_Find", k, kinds[k].first, kinds[k].second);
        M_Find[k]->setCheckable(true);
        connect(M_Find[k], &QAction::triggered, this, [this, k] { ClickFind(k); });
    }
    M_Search->addSeparator();
    M_Exit = Item(M_Search, "M_Exit", -1, "&Exit", 9937);
    connect(M_Exit, &QAction::triggered, this, [this] { close(); });
    M_Options = MenuItem(bar, "M_Options", Local("&Options", 9961));
    connect(M_Options, &QAction::triggered, this, [this] { ClickOptions(); });
    M_Contex = NameWidget(bar->addMenu(Local("&Context", 332)), "M_Contex");
    // Position is the SearchContext value. Entry 5 is the separator, and it keeps its place so
    // that 6 to 9 stay right.
    const std::pair<std::string_view, int> contexts[] = {{"&Name", 335},
                                                         {"&Simulation Code (Mixed-Mode)", 336},
                                                         {"&Element Code (Quelsim)", 333},
                                                         {"&Subcircuit (Quelsim)", 337},
                                                         {"&Used by Part", 338},
                                                         {"-", 0},
                                                         {"&Full Part Name", 334},
                                                         {"&External Index Code", 9938},
                                                         {"Simulation &Reference (Quelsim)", 3359},
                                                         {"&Alias (gating&&pinout)", 331}};
    for (int i = 0; i < 10; ++i) {
        if (i == 5) {
            M_ContexF[i] = NameWidget(M_Contex->addSeparator(), IndexedName("M_ContexF", i));
            continue;
        }
        M_ContexF[i] = Item(M_Contex, "M_ContexF", i, contexts[i].first, contexts[i].second);
        M_ContexF[i]->setCheckable(true);
        // Check marks are set by code only: a click must not turn one off.
        connect(M_ContexF[i], &QAction::triggered, this, [this, i] {
            // Qt has already flipped the mark when this runs. The used-by and alias items return
            // from ClickContext without setting marks, so the state is put back here first.
            SetCheck(M_ContexF[i], i == SearchContext_);
            ClickContext(i);
        });
    }
    M_Cancel = MenuItem(bar, "M_Cancel", Local("Cancel", 99388));
    // Shown only while the search controls are disabled.
    M_Cancel->setVisible(false);
    connect(M_Cancel, &QAction::triggered, this, [this] { ClickCancel(); });
    M_Help = MenuItem(bar, "M_Help", Local("&?Help", 993));
    connect(M_Help, &QAction::triggered, this, [this] {
        auto& c = Context();
        c.HelpSystem->CallWinHelp(c.Files.ServerDir + "/KVXLIBSC.HLP", common::kHelpContents, "Zuzud32");
    });
}

// The order of the frames matters: the context frame creates all four grids, and the results frame
// then takes over grid 2.
void SRCHMAIN::BuildWidgets() {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    BuildMenus(bar);
    layout->setMenuBar(bar);
    layout->addWidget(BuildContextFrame(), 3);
    layout->addWidget(BuildFindFrame());
    layout->addLayout(BuildMessageLine());
    layout->addWidget(BuildResultsFrame(), 3);
    // Qt links the tab order only between widgets of one window, so this waits until grid 2 has
    // its place.
    setTabOrder(F_FindContext, F_FindNow);
    setTabOrder(F_FindNow, F_BrowseList[2]);
    setMinimumWidth(kWindowWidth / kTwipsPerPixel);
}

QGroupBox* SRCHMAIN::BuildContextFrame() {
    F_ContextFrame =
        NameWidget(new QGroupBox(Local("Select  Element for Symbol: ", 991167), this), "F_ContextFrame");
    // Shows one page at a time, either the format text or one of the three grids.
    contextPages_ = new QStackedLayout(F_ContextFrame);
    F_FormatFrame = NameWidget(new QGroupBox(Local("Options valid for this context: ", 3342), F_ContextFrame),
                               "F_FormatFrame");
    F_KeyWordFormat = NameWidget(new QLabel(F_FormatFrame), "F_KeyWordFormat");
    // Without this Qt could take a text with angle brackets for markup.
    F_KeyWordFormat->setTextFormat(Qt::PlainText);
    F_KeyWordFormat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    (new QVBoxLayout(F_FormatFrame))->addWidget(F_KeyWordFormat);
    contextPages_->addWidget(F_FormatFrame);
    // Grid 2 holds the results, in a frame of its own.
    for (int g = 0; g < 4; ++g) {
        // Grid 2 has no parent until BuildResultsFrame gives it one.
        F_BrowseList[g] =
            NameWidget(new controls::Grid(g == 2 ? nullptr : F_ContextFrame), IndexedName("F_BrowseList", g));
        connect(F_BrowseList[g], &controls::Grid::DoubleClicked, this,
                [this, g](int row, int) { DoubleClickGrid(g, row); });
        // The row is read when Enter is pressed, so it is the current one at that moment. Both
        // ways of picking end in the same method.
        connect(F_BrowseList[g], &controls::Grid::EnterPressed, this,
                [this, g] { DoubleClickGrid(g, F_BrowseList[g]->Model().Current().Row); });
    }
    for (int g : kContextGrids) {
        F_BrowseList[g]->SetVisibleRows(kContextRows);
        contextPages_->addWidget(F_BrowseList[g]);
    }
    return F_ContextFrame;
}

QGroupBox* SRCHMAIN::BuildFindFrame() {
    F_FindContextFrame = NameWidget(new QGroupBox(Local("Search for: ", 3358), this), "F_FindContextFrame");
    F_FindContext = NameWidget(new QLineEdit(F_FindContextFrame), "F_FindContext");
    // This calls the window's own member, not the free function of that name, which takes a text,
    // a kind and a context.
    connect(F_FindContext, &QLineEdit::returnPressed, this, [this] { DispatchSearch(); });
    (new QVBoxLayout(F_FindContextFrame))->addWidget(F_FindContext);
    return F_FindContextFrame;
}

QHBoxLayout* SRCHMAIN::BuildMessageLine() {
    auto* line = new QHBoxLayout;
    F_MsgLine = NameWidget(new QLabel(" ", this), "F_MsgLine");
    F_MsgLine->setTextFormat(Qt::PlainText);
    // A label does not paint its background by itself; without this the blue of the palette would
    // not show.
    F_MsgLine->setAutoFillBackground(true);
    QPalette palette = F_MsgLine->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    F_MsgLine->setPalette(palette);
    F_MsgLine->setMinimumWidth(5955 / kTwipsPerPixel);
    // Ignoring the text's own width keeps a long message from widening the window. The minimum of
    // 5955 twips, 397 pixels, still holds.
    F_MsgLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    F_FindNow = Button(this, "F_FindNow", Local("Find Now", 3333));
    connect(F_FindNow, &QPushButton::clicked, this, [this] { ClickFindNow(); });
    line->addWidget(F_MsgLine, 1);
    line->addWidget(F_FindNow);
    return line;
}

QGroupBox* SRCHMAIN::BuildResultsFrame() {
    F_ResultsFrame = NameWidget(new QGroupBox(Local("Results: ", 991108), this), "F_ResultsFrame");
    F_BrowseList[2]->setParent(F_ResultsFrame);
    F_BrowseList[2]->SetVisibleRows(kResultRows);
    (new QVBoxLayout(F_ResultsFrame))->addWidget(F_BrowseList[2]);
    return F_ResultsFrame;
}

// Puts the search state back to its start values; the options are not touched here but in
// BuildReferences.
void SRCHMAIN::ResetFormState() {
    SearchKind_ = SearchKind::Parts;
    SearchContext_ = kContextName;
    KeepResults = false;
    ContextHelpOn = false;
    LastColumnWidth = {};
    CurrentElement = {};
    // One element, the empty 0, since pins count from 1.
    CurrentElementPins = SimPinList(1);
}

// Each false stops the start before the window is shown.
bool SRCHMAIN::OnLoad() {
    auto& c = Context();
    ResetFormState();
    // Named, so that it lasts until the method returns.
    const common::ui::Hourglass busy;
    ProgramTitle = common::GetLocalMessage("Library Search Engine", 99831);
    // Set before the first message, because the message box takes its title from here.
    c.Files.ProgramTitle = ProgramTitle;
    if (!kernel::DB_DataBase()) {
        // The start-up's own error: without a design the search engine cannot start.
        ShowSearchMessage(c.Boxes, c.Files, 100, "");
        return false;
    }
    c.Registry.AP_ReadAppList();
    common::GetIniFileName(c.Config, *c.Store);
    common::GetServerPath(c.Files, c.SeverPathText);
    c.Help.HelpFile = c.Files.ServerDir + "/KVXLIBSC.HLP";
    c.Registry.AP_PublishState(true, -1);
    // Comes before BuildReferences, which writes rows into the grids.
    LayoutGrids();
    if (!BuildReferences()) return false;
    c.Font = common::ui::SelectUIFont();
    common::ui::LocaliseForm(this, c.Font);
    common::ui::InstallHelpKeys(this, c.Help);
    // After the font and the texts are set, as both change the size the window needs, and before
    // the position is worked out from it.
    adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Puts the window in the lower right corner. QRect::right() is the last pixel inside,
        // hence the 1: with an area of 1920 from 0 and a frame of 513, 1919 - 513 + 1 gives 1407,
        // and the frame ends exactly at the edge.
        common::ui::MoveOnScreen(
            this, {area.right() - frameGeometry().width() + 1, area.bottom() - frameGeometry().height() + 1});
    }
    show();
    c.Registry.AP_PublishState(true, 0);
    c.Help.SetHelpContext(0, 0, 0, 0, common::ReadAutomaticHelpFlag());
    return true;
}

// Used at the start and again for the verb "UP", so it also has to bring an already used window
// back to parts by name.
bool SRCHMAIN::BuildReferences() {
    auto& c = Context();
    options_ = SetOptionDefaults();
    // Lives on the stack: each return removes it, also the early one after the database check.
    SRCSPLSH splash(this);
    common::ui::InstallHelpKeys(&splash, c.Help);
    common::ui::CentreForm(&splash);
    splash.show();
    splash.repaint();
    if (!common::ui::GetDatabaseInfo(*this, kTitle)) return false;
    // The callback refers to the local splash, so it must not be used after this method has ended.
    auto built = BuildReferenceTables(
        {c.FileIo, c.Files, c.Boxes, [&splash](const std::string& text) { splash.ShowSplashMessage(text); }},
        c.Config, folders_);
    if (!built) {
        splash.close();
        ShutDown();
        return false;
    }
    // The old tables are replaced only now, after a complete build.
    references_ = std::move(*built);
    for (int g : kContextGrids) FillReferenceGrid(g);
    // ClickFind keeps the current context for parts, so it has to be set to the name search before
    // the call.
    SearchContext_ = kContextName;
    ClickFind(0);
    splash.close();
    return true;
}

// Verbs other than these four are accepted and ignored.
bool SRCHMAIN::OnVerb(const std::string& verb, const common::TokenList&) {
    if (verb != "UP" && verb != "SD" && verb != "SS" && verb != "SL") return true;
    // These empty the lists that a running scan works on: they wait for its end.
    if (scanning_)
        waitingVerbs_.push_back(verb);
    else
        RunVerb(verb);
    return true;
}

// Expects one of the four verbs that OnVerb lets through: anything but "UP", "SD" and "SS" is
// taken as packages.
void SRCHMAIN::RunVerb(const std::string& verb) {
    if (verb == "UP") {
        const common::ui::Hourglass busy;
        BuildReferences();
        return;
    }
    const int kind = verb == "SD" ? 0 : verb == "SS" ? 1 : 2;
    // Asking for the kind already chosen does nothing, so the results on show are kept.
    if (static_cast<int>(SearchKind_) != kind) ClickFind(kind);
}

// Only asks the scan to stop. True means that one was running and may still be unwinding.
bool SRCHMAIN::StopRunningOperation() {
    if (scanning_) SearchCancelled = true;
    return scanning_;
}

void SRCHMAIN::closeEvent(QCloseEvent* event) {
    if (scanning_) {
        closeAfterScan_ = true;
        SearchCancelled = true;  // the scan closes the window once it has unwound
        event->ignore();
        return;
    }
    ServerMainWindow::closeEvent(event);
}

void SRCHMAIN::SetCheck(QAction* action, bool on) {
    // Holds back the action's signals, so a mark set by code does not set off connected slots.
    const QSignalBlocker quiet(action);
    action->setChecked(on);
}

// Switches the kind, then lets ClickContext do the rest: page, context mark and, unless
// KeepResults is set, the emptying of the results.
void SRCHMAIN::ClickFind(int kind) {
    auto& c = Context();
    c.Help.SetHelpContext(1, 0, 0, 0, common::ReadAutomaticHelpFlag());
    for (QAction* item : M_Find) SetCheck(item, false);
    for (QAction* item : M_ContexF) SetCheck(item, false);
    SearchKind_ = static_cast<SearchKind>(kind);
    SetCheck(M_Find[kind], true);
    // Parts show all entries but 4, symbols 0 to 4, packages 0 and 4. The separator at 5 is
    // therefore seen only with parts.
    for (int i = 0; i < 10; ++i) {
        const bool visible = kind == 0   ? i != kContextUsedBy
                             : kind == 1 ? i <= kContextUsedBy
                                         : (i == kContextName || i == kContextUsedBy);
        M_ContexF[i]->setVisible(visible);
    }
    // A context the new kind does not offer falls back to the name search: full part name, 6, is
    // lost on the way to symbols, while element code, 2, stays.
    if ((kind == 1 && SearchContext_ > kContextUsedBy) || kind == 2) SearchContext_ = kContextName;
    outputs_.Of(SearchKind_).clear();
    setWindowTitle(base::ToQString(KindCaption(SearchKind_)));
    // Off during the call, so that ClickContext does not replace the help context set at the top.
    ContextHelpOn = false;
    ClickContext(SearchContext_);
    ContextHelpOn = true;
    // The request to keep results counts for one switch of kind only; ClickContext has used it by
    // now.
    KeepResults = false;
    raise();
}

// Used by and alias are handed on at once, so they neither become the stored context nor change
// page or marks here.
void SRCHMAIN::ClickContext(int index) {
    if (index == kContextUsedBy) return FollowUsedBy();
    if (index == kContextAlias) return FollowAlias();
    // Rejects the separator and anything outside the menu before the index reaches M_ContexF.
    if (index < 0 || index > kContextAlias || index == 5) return;
    if (ContextHelpOn) Context().Help.SetHelpContext(2, 0, 0, 0, common::ReadAutomaticHelpFlag());
    ShowContext(index);
    for (QAction* item : M_ContexF) SetCheck(item, false);
    SetCheck(M_ContexF[index], true);
    SearchContext_ = index;
    if (!KeepResults) ResetResults();
    raise();
}

// Contexts without a grid of their own share the format page, whose text depends on kind and
// context.
void SRCHMAIN::ShowContext(int index) {
    F_ContextFrame->setTitle(base::ToQString(ContextFrameCaption(SearchKind_, index)));
    QWidget* shown = F_FormatFrame;
    if (index == kContextSimCode) shown = F_BrowseList[0];
    if (index == kContextElement) shown = F_BrowseList[1];
    if (index == kContextSubcircuit) shown = F_BrowseList[3];
    if (shown == F_FormatFrame) F_KeyWordFormat->setText(base::ToQString(KeyWordFormat(SearchKind_, index)));
    contextPages_->setCurrentWidget(shown);
    // While the window is still hidden, as during the first load, the focus is left alone. The
    // format page sends it to the find field, a grid takes it itself.
    if (isVisible()) (shown == F_FormatFrame ? static_cast<QWidget*>(F_FindContext) : shown)->setFocus();
}

// Empties the grid, the stored hits and the output boxes together, so that none of them still
// refers to an earlier search.
void SRCHMAIN::ResetResults() {
    controls::Grid& grid = *F_BrowseList[2];
    // Two rows remain: the title and one blank line.
    grid.Model().SetRows(2);
    grid.Model().setCell(0, 0, ResultsTitle(SearchKind_));
    for (int col = 0; col < 3; ++col) grid.Model().setCell(1, col, "");
    grid.Refresh();
    // A new collector, not a cleared list, because it brings back the empty element 0 and a total
    // of 0.
    results_ = ResultCollector();
    outputs_ = OutputBoxes{};
    // With the hits gone, the items that lead on from them are disabled.
    if (SearchKind_ == SearchKind::Parts) M_ContexF[kContextAlias]->setEnabled(false);
    if (SearchKind_ != SearchKind::Packages) M_ContexF[kContextUsedBy]->setEnabled(false);
    SetMsgLine("");
}

// Switches between idle and scanning. The results frame is not in the list and is left as it is;
// Cancel is visible exactly when the rest is disabled.
void SRCHMAIN::EnableSearchControls(bool enable) {
    for (QWidget* w : {static_cast<QWidget*>(F_ContextFrame), static_cast<QWidget*>(F_FindContextFrame),
                       static_cast<QWidget*>(F_FindNow)})
        w->setEnabled(enable);
    M_Search->menuAction()->setEnabled(enable);
    M_Search->setEnabled(enable);
    M_Options->setEnabled(enable);
    M_Contex->menuAction()->setEnabled(enable);
    M_Contex->setEnabled(enable);
    M_Cancel->setVisible(!enable);
    // Clears an earlier cancel so that the next scan does not stop at once. A scan must therefore
    // have read the flag before the controls are enabled again.
    if (enable) SearchCancelled = false;
}

void SRCHMAIN::SetMsgLine(const std::string& text) {
    // The leading blank keeps the text off the edge of the coloured line.
    F_MsgLine->setText(" " + base::ToQString(common::TextToDisplay(text)));
    // Paints at once, so the text appears even if the event loop does not get its turn soon.
    F_MsgLine->repaint();
}

}  // namespace search::ui
