/*
 * Shows the external database's records page by page and passes the key of an accepted one to the
 * owner's callback. Signal sets the title and loads: the load counts the records, starts a scan
 * and lets ShowPage fill the grid, and First and Next then move that scan. The shared state
 * supplies the database, the part name to match and the target part row, so the owner must set
 * these before signalling. LoadedEidPath remembers which database the grid was built for, and a
 * differing path makes First and Next load anew.
 */
#include "viewer/massupdate/ui/record_browser_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "base/text_1252.h"
#include "common/localisation.h"
#include "common/ui/help_keys.h"
#include "common/ui/hourglass.h"
#include "common/ui/localise_form.h"
#include "platform/controls/grid.h"
#include "platform/controls/widget_setup.h"
#include "viewer/massupdate/ui/eid_grid_columns.h"

namespace massupdate::ui {
namespace {

using controls::Button;
using controls::NameWidget;

using common::GetLocalMessage;
using common::Msg;

constexpr Msg kReturn{"&Return", 9971};
constexpr Msg kAssociationCaption{"Association with EID (Part: ", 99231};
constexpr Msg kBrowserCaption{"External Info Database Browser", 1297};
constexpr Msg kNoValidRecords{" External Database has no valid records ", 1293};
constexpr Msg kNoMatching{" No Matching Record Found ", 99941};
constexpr Msg kMatching{" Matching Records Found", 99876};
constexpr Msg kDisplayed{" Records Displayed", 12166};
constexpr Msg kShouldSelect{" Should select from the list", 991211};
constexpr Msg kNoMatchingRecords{" No Matching records found ", 99942};
constexpr Msg kCannotAccept{" Cannot Accept this row ", 99391};
constexpr Msg kCannotSelect{" Cannot select this row ", 99393};
constexpr Msg kChooseRow{" Select a row(part) from table", 12175};

// At 15 twips a pixel the smallest window is 5760 / 15 = 384 by 1845 / 15 = 123 pixels.
constexpr int kMinWidthTwips = 5760;
constexpr int kMinHeightTwips = 1845;
constexpr int kTwipsPerPixel = 15;

}  // namespace

// The context and the state are held by reference and must outlive the window. The accept callback
// must be callable, while the closed callback may be empty.
DEVASSOGRID::DEVASSOGRID(common::ui::ServerContext& context, ExternalIndexState& state,
                         std::function<void(std::int32_t, const std::string&)> accept,
                         std::function<void()> closed)
    : QWidget(nullptr, Qt::Tool),
      context_(context),
      state_(state),
      accept_(std::move(accept)),
      closed_(std::move(closed)) {
    NameWidget(this, "DEVASSOGRID", "1296");
    setWindowTitle("External Info Database Associater");
    // With CustomizeWindowHint only the hints named here apply, so the title bar has no close
    // button and the user leaves through F_Cancel.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    BuildWidgets();
    common::ui::LocaliseForm(this, context_.Font);
    common::ui::InstallHelpKeys(this, context_.Help);
    setMinimumSize(kMinWidthTwips / kTwipsPerPixel, kMinHeightTwips / kTwipsPerPixel);
    const WindowPlace& place = state_.BrowserPlace;
    // A stored width of 0 means that no place was saved yet, and 720 is used. The height starts at
    // 420 each time because closeEvent saves only left, top and width.
    resize(place.Width > 0 ? place.Width : 720, 420);
    move(place.Left, place.Top);
}

DEVASSOGRID::~DEVASSOGRID() = default;

void DEVASSOGRID::BuildWidgets() {
    auto* layout = new QVBoxLayout(this);
    F_Grid = NameWidget(new controls::Grid(this), "F_Grid");
    F_Grid->Model().SetHeading(true);
    layout->addWidget(F_Grid, 1);
    auto* row = new QHBoxLayout;
    F_Cancel = Button(this, "F_Cancel", "&Cancel", "9915");
    F_First = Button(this, "F_First", "&First", "9940");
    F_Next = Button(this, "F_Next", "&Next", "9958");
    F_Accept = Button(this, "F_Accept", "&Accept", "997");
    for (auto* button : {F_Cancel, F_First, F_Next, F_Accept}) row->addWidget(button);
    F_StatusPic = NameWidget(new QFrame(this), "F_StatusPic");
    // Without this the frame would not paint the palette's window colour. The label inside
    // inherits the palette and so gets the yellow text.
    F_StatusPic->setAutoFillBackground(true);
    QPalette strip = F_StatusPic->palette();
    strip.setColor(QPalette::Window, QColor(0, 0, 128));
    strip.setColor(QPalette::WindowText, QColor(255, 255, 0));
    F_StatusPic->setPalette(strip);
    auto* status = new QHBoxLayout(F_StatusPic);
    status->setContentsMargins(6, 2, 6, 2);
    F_MsgLine = NameWidget(new QLabel(F_StatusPic), "F_MsgLine");
    // Plain text keeps angle brackets in a database error or a message from being read as markup.
    F_MsgLine->setTextFormat(Qt::PlainText);
    status->addWidget(F_MsgLine);
    row->addWidget(F_StatusPic, 1);
    layout->addLayout(row);

    connect(F_Cancel, &QPushButton::clicked, this, [this] { ClickCancel(); });
    connect(F_First, &QPushButton::clicked, this, [this] { ClickFirst(); });
    connect(F_Next, &QPushButton::clicked, this, [this] { ClickNext(); });
    connect(F_Accept, &QPushButton::clicked, this, [this] { ClickAccept(); });
    connect(F_Grid, &controls::Grid::Clicked, this, [this](int r, int) { GridClick(r); });
    connect(F_Grid, &controls::Grid::DoubleClicked, this, [this](int r, int) { GridDblClick(r); });
    // Releasing the mouse on a record highlights its whole width; row 0 is the heading and is left
    // alone. The highlight is only for the eye, since AcceptRow goes by the grid's current row.
    connect(F_Grid, &controls::Grid::MouseUp, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int r, int) {
                if (r < 1) return;
                F_Grid->Model().SetSelection({r, 0, r, F_Grid->Model().Cols() - 1});
                F_Grid->Refresh();
            });
}

// The repaint draws the text at once instead of waiting for the event loop, which a long read
// would hold up.
void DEVASSOGRID::SetStatus(const std::string& text) {
    F_MsgLine->setText(base::ToQString(text));
    F_MsgLine->repaint();
}

// Paths that differ only in case count as the same database, so C:\Parts.mdb matches c:\PARTS.MDB.
bool DEVASSOGRID::SameEid() const {
    return base::UpperCase1252(LoadedEidPath) == base::UpperCase1252(state_.EidFilePath);
}

// The word chooses only the title; which records appear depends on the associate field and part
// name in the state. For part R10 the untranslated title reads "Association with EID (Part: R10)".
// An unknown word changes nothing and loads nothing.
void DEVASSOGRID::Signal(const std::string& word) {
    if (word == "ASSOCIATE") {
        setWindowTitle(
            base::ToQString(GetLocalMessage(kAssociationCaption) + state_.AssociatePartName + ")"));
    } else if (word == "BROWSE") {
        setWindowTitle(base::ToQString(GetLocalMessage(kBrowserCaption)));
    } else {
        return;
    }
    LoadEidRecords();
}

void DEVASSOGRID::LoadEidRecords() {
    F_Cancel->setText(base::ToQString(GetLocalMessage(kReturn)));
    SetStatus({});
    state_.BrowserOpen = true;
    // The old scan and rows go before anything can fail, so after an early return Next and Accept
    // find no scan of the previous database to work on.
    BrowseRecordset.reset();
    RowSelected = false;
    F_Grid->Model().Clear();
    if (!state_.Eid) {
        F_Grid->Refresh();
        SetStatus(GetLocalMessage(kNoValidRecords));
        return;
    }
    // The columns come from the database's fields, so they are rebuilt only when another database
    // is loaded.
    if (!SameEid())
        BuildEidColumns(*F_Grid, state_.Eid->Fields(), LetterTwips(context_.ServerMainForm.data()));
    EidRecordCount = state_.Eid->CountRecords();
    if (EidRecordCount < 1) {
        F_Grid->Refresh();
        // A database that can't be read, locked by another program say, tells its own reason.
        SetStatus(EidRecordCount < 0 ? state_.Eid->LastError() : GetLocalMessage(kNoValidRecords));
        return;
    }
    BrowseRecordset.emplace(state_.Eid, state_.AssociateFieldIndex, state_.AssociatePartName);
    ShowPage(true);
    F_First->setEnabled(false);
    // Set only after the load got through. A newly chosen database that could not be loaded still
    // differs from this path, so a click on First or Next tries it again.
    LoadedEidPath = state_.EidFilePath;
}

void DEVASSOGRID::ShowPage(bool first) {
    const common::ui::Hourglass hourglass;
    controls::GridModel& model = F_Grid->Model();
    model.Clear();
    // The chosen row belonged to the page just cleared, so the user must choose again before
    // Accept works.
    RowSelected = false;
    const BrowserPage page = BrowseRecordset ? BrowseRecordset->NextPage() : BrowserPage{};
    for (const auto& values : page.Rows) AddEidRow(*F_Grid, values);
    F_Grid->Refresh();
    // Failure is tested first, because a failed page may also be empty and would otherwise be
    // reported as having no match.
    if (page.Failed && BrowseRecordset) {
        SetStatus(state_.Eid ? state_.Eid->LastError() : std::string());
    } else if (page.Rows.empty()) {
        SetStatus(GetLocalMessage(kNoMatching));
    } else {
        const bool all = BrowseRecordset && BrowseRecordset->ShowsAll();
        // The message texts begin with a blank, so 35 rows give "35 Records Displayed" for a scan
        // of everything and "35 Matching Records Found" for a filtered one.
        SetStatus(std::to_string(page.Rows.size()) + GetLocalMessage(all ? kDisplayed : kMatching));
    }
    F_Next->setEnabled(page.Full);
    F_First->setEnabled(!first);
}

void DEVASSOGRID::ClickFirst() {
    if (!SameEid()) LoadEidRecords();
    // Returning before the status is cleared leaves the reason for a failed load on view.
    if (!BrowseRecordset) return;
    SetStatus({});
    BrowseRecordset->Restart();
    ShowPage(true);
}

void DEVASSOGRID::ClickNext() {
    if (!SameEid()) LoadEidRecords();
    // Past the end the last page and its message stay as they are.
    if (!BrowseRecordset || BrowseRecordset->PastEnd()) return;
    SetStatus({});
    ShowPage(false);
}

void DEVASSOGRID::GridClick(int row) {
    (void)row;
    // The row number is not tested here; a click on the heading also counts as a choice, and
    // AcceptRow then refuses row 0.
    RowSelected = true;
    F_Accept->setEnabled(true);
    SetStatus({});
}

void DEVASSOGRID::GridDblClick(int row) {
    if (row < 1) {
        SetStatus(GetLocalMessage(kCannotSelect));
        return;
    }
    // The double click needs no earlier choice, so RowSelected is not asked; AcceptRow takes the
    // row from the grid itself.
    AcceptRow();
}

void DEVASSOGRID::ClickAccept() {
    if (!RowSelected) {
        F_Accept->setEnabled(false);
        SetStatus(GetLocalMessage(kShouldSelect));
        return;
    }
    AcceptRow();
}

void DEVASSOGRID::AcceptRow() {
    const controls::GridModel& model = F_Grid->Model();
    const int row = model.Current().Row;
    // Each refusal also disables Accept until the next click in the grid enables it again.
    auto refuse = [this](const Msg& msg) {
        SetStatus(GetLocalMessage(msg));
        F_Accept->setEnabled(false);
    };
    if (!BrowseRecordset) {
        refuse(kNoMatchingRecords);
        return;
    }
    if (row < 1) {
        refuse(kCannotAccept);
        return;
    }
    // The stored column is used only if its heading is the key field, compared trimmed and in
    // upper case. With column 2 stored and key field PARTNO, a heading " PartNo " in column 2
    // fits; otherwise the first column with that heading is taken.
    int keyColumn = state_.EidKeyColumn;
    const auto title = [&model](int col) {
        return base::UpperCase1252(base::TrimBlanks(model.cell(0, col)));
    };
    const std::string keyField = base::UpperCase1252(state_.EidKeyField);
    if (keyColumn < 0 || keyColumn >= model.Cols() || title(keyColumn) != keyField)
        for (int col = 0; col < model.Cols(); ++col)
            if (title(col) == keyField) {
                keyColumn = col;
                break;
            }
    const std::string key =
        keyColumn >= 0 && keyColumn < model.Cols() ? model.cell(row, keyColumn) : std::string();
    if (key.empty()) {
        refuse(kCannotAccept);
        return;
    }
    // Before any part row was chosen there is no row to take the key.
    if (state_.TargetRow < 1 || static_cast<std::size_t>(state_.TargetRow) >= state_.PartRows.size()) {
        // Valid targets run from 1 to one less than the number of part rows, so 5 rows allow 1 to
        // 4. Accept stays enabled, because the record itself is good and can be accepted once a
        // part row is chosen.
        SetStatus(GetLocalMessage(kChooseRow));
        return;
    }
    // The window stays open, so another part row can be given a record next.
    accept_(state_.TargetRow, key);
}

void DEVASSOGRID::ClickCancel() {
    BrowseRecordset.reset();
    state_.BrowserOpen = false;
    close();
}

// Closing by any route ends the scan and saves the place here, so ClickCancel having done part of
// it does no harm. The callback comes last and finds the state already up to date.
void DEVASSOGRID::closeEvent(QCloseEvent* event) {
    BrowseRecordset.reset();
    state_.BrowserOpen = false;
    state_.BrowserPlace = {x(), y(), width()};
    if (closed_) closed_();
    event->accept();
}

}  // namespace massupdate::ui
