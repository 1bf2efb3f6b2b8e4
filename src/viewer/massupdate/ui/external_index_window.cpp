/*
 * Builds the window, loads a part library into the grid and keeps edits apart from the saved codes
 * until they are written or dropped. ClickExtDbase opens the information database and fills the
 * field list, while ClickLibFile reads the parts. The state is shared through a reference to the
 * caller's object: SavedPartRows holds the codes as last loaded or saved, PartRows the working
 * copy, and row 0 of both is a placeholder that lines up with the grid heading. The commands stay
 * disabled until a library has been picked.
 */
#include "viewer/massupdate/ui/external_index_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/number_format.h"
#include "base/paths.h"
#include "base/qt_text.h"
#include "base/text_1252.h"
#include "common/file_service.h"
#include "common/localisation.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/hourglass.h"
#include "common/ui/input_box.h"
#include "common/ui/localise_form.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/grid.h"
#include "platform/controls/list_keys.h"
#include "platform/controls/widget_setup.h"
#include "viewer/massupdate/association.h"
#include "viewer/massupdate/open_part_library.h"
#include "viewer/massupdate/template_format.h"
#include "viewer/massupdate/ui/association_viewer_window.h"
#include "viewer/massupdate/ui/record_browser_window.h"
namespace massupdate::ui {
namespace {

using controls::Button;
using controls::IndexedName;
using controls::NameWidget;

using common::GetLocalMessage;
using common::Msg;

constexpr Msg kSingle{"&Single", 1215};
constexpr Msg kBrowse{"&Browse", 123};
constexpr Msg kNotSelected{"External Database Not Selected ", 1294};
constexpr Msg kNoValidFields{"External Database has no valid fields ", 1292};
constexpr Msg kEidFilesTitle{"External Information Database Files", 1298};
constexpr Msg kLoadingParts{" Loading parts ...", 12129};
constexpr Msg kNoPart{" No part in the selected library ", 12134};

// Widths are counted in letters, not pixels: the constructor multiplies each by the grid's measure
// of one "A", so the full name column is 25 times that measure.
constexpr int kNameWidth = 15, kFullNameWidth = 25, kCodeWidth = 20;

}  // namespace

// state_ binds to the object that setup_.State refers to, so setup_ must be initialised first, as
// the member order in the class ensures. The caller's state has to outlive the window.
DEVUPDATEM::DEVUPDATEM(ExternalIndexSetup setup)
    : QWidget(nullptr, Qt::Tool), setup_(std::move(setup)), state_(setup_.State) {
    NameWidget(this, "DEVUPDATEM", "1267");
    setWindowTitle("Part(s) External Index Code Update");
    // With CustomizeWindowHint, only the hints named here apply, so the title bar is asked for
    // without a system menu or close button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    BuildWidgets();
    // Runs after BuildWidgets because the widgets have to exist by then. The grid headings are set
    // further down and fetch their own local text.
    common::ui::LocaliseForm(this, setup_.Context.Font);
    common::ui::InstallHelpKeys(this, setup_.Context.Help);
    F_LibFiles->SetPattern("*.PART");
    (void)F_LibFiles->SetPath(setup_.PartLibFolder);
    controls::GridModel& model = F_Grid->Model();
    model.SetHeading(true);
    model.SetCols(3);
    const std::array<std::pair<Msg, int>, 3> columns{{{{"Name", 99912}, kNameWidth},
                                                      {{"Full Name", 99711}, kFullNameWidth},
                                                      {{"External Index Code", 99675}, kCodeWidth}}};
    for (int col = 0; col < 3; ++col) {
        model.setCell(0, col, GetLocalMessage(columns[static_cast<std::size_t>(col)].first));
        model.SetColWidth(col, columns[static_cast<std::size_t>(col)].second * F_Grid->TwipsOf("A"));
    }
    F_Grid->SetFillColumn(1);
    F_Grid->Refresh();
    // Index 1 is Manual and matches the initial value of modeChoice_. setChecked does not emit
    // clicked, so ClickMode does not run here.
    F_Mode[1]->setChecked(true);
    // Nothing can be edited or saved before a library is loaded; ClickLibFile turns the commands
    // on.
    EnableCommands(false);
}

// Both windows are held through QPointer, which turns null when its object is destroyed elsewhere,
// so deleting an already closed and deleted window does nothing.
DEVUPDATEM::~DEVUPDATEM() {
    delete browser_.data();
    delete viewer_.data();
}

void DEVUPDATEM::BuildWidgets() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Both column builders use F_MainPic as the parent of their widgets, so it has to be created
    // before they are called.
    F_MainPic = NameWidget(new QFrame(this), "F_MainPic");
    auto* columns = new QHBoxLayout(F_MainPic);
    columns->addWidget(BuildLeftColumn());
    columns->addWidget(BuildRightColumn(), 1);
    outer->addWidget(F_MainPic, 1);
    F_StatusPic = NameWidget(new QFrame(this), "F_StatusPic");
    F_StatusPic->setFrameShape(QFrame::Panel);
    F_StatusPic->setFrameShadow(QFrame::Sunken);
    auto* status = new QHBoxLayout(F_StatusPic);
    status->setContentsMargins(6, 2, 6, 2);
    F_MsgLine = NameWidget(new QLabel(F_StatusPic), "F_MsgLine");
    // Plain text keeps Qt from reading a message or path that contains markup characters as rich
    // text.
    F_MsgLine->setTextFormat(Qt::PlainText);
    status->addWidget(F_MsgLine);
    outer->addWidget(F_StatusPic);
    resize(900, 560);
}

QWidget* DEVUPDATEM::BuildLeftColumn() {
    auto* column = new QWidget(F_MainPic);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* mode = NameWidget(new QGroupBox("Associate Mode :", column), "F_ModeFrame", "1245");
    auto* modes = new QHBoxLayout(mode);
    const char* modeTexts[][2] = {{"Automatic", "99234"}, {"Manual", "99871"}};
    for (int i = 0; i < 2; ++i) {
        F_Mode[static_cast<std::size_t>(i)] =
            NameWidget(new QRadioButton(modeTexts[i][0], mode), IndexedName("F_Mode", i), modeTexts[i][1]);
        modes->addWidget(F_Mode[static_cast<std::size_t>(i)]);
        // The signal is clicked rather than toggled, so the setChecked call inside ClickMode does
        // not call the handler again. The index is captured by value because the loop variable is
        // gone when the click comes.
        connect(F_Mode[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { ClickMode(i); });
    }
    layout->addWidget(mode);

    auto* eid = NameWidget(new QGroupBox("External Info Database :", column), "F_EidFrame", "99678");
    auto* eidLayout = new QVBoxLayout(eid);
    F_ExtDbase = Button(eid, "F_ExtDbase", "&Open", "9960");
    F_DbaseLbl = NameWidget(new QLabel(eid), "F_DbaseLbl");
    F_DbaseLbl->setTextFormat(Qt::PlainText);
    F_DbaseLbl->setWordWrap(true);
    eidLayout->addWidget(F_ExtDbase, 0, Qt::AlignLeft);
    eidLayout->addWidget(F_DbaseLbl);
    connect(F_ExtDbase, &QPushButton::clicked, this, [this] { ClickExtDbase(); });
    layout->addWidget(eid);

    auto* field = NameWidget(new QGroupBox("Associate Field (EID) :", column), "F_AssFrame", "99229");
    auto* fieldLayout = new QVBoxLayout(field);
    F_AssFld = NameWidget(new QComboBox(field), "F_AssFld");
    fieldLayout->addWidget(F_AssFld);
    layout->addWidget(field);

    auto* libraries = NameWidget(new QGroupBox("Part Libraries: ", column), "F_LibFrame", "99552");
    auto* libLayout = new QVBoxLayout(libraries);
    F_LibName = NameWidget(new QLabel(libraries), "F_LibName");
    F_LibName->setTextFormat(Qt::PlainText);
    F_LibFiles = NameWidget(new controls::FileList(libraries), "F_LibFiles");
    libLayout->addWidget(F_LibName);
    libLayout->addWidget(F_LibFiles, 1);
    connect(F_LibFiles, &controls::FileList::Clicked, this, [this](int row) { ClickLibFile(row); });
    // Choosing a file from the keyboard takes the same path as a mouse click.
    controls::ChooseOnKeys(F_LibFiles, [this](int row) { ClickLibFile(row); });
    layout->addWidget(libraries, 1);
    column->setFixedWidth(260);
    return column;
}

QWidget* DEVUPDATEM::BuildRightColumn() {
    auto* column = new QWidget(F_MainPic);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    F_Grid = NameWidget(new controls::Grid(column), "F_Grid");
    layout->addWidget(F_Grid, 1);
    connect(F_Grid, &controls::Grid::Clicked, this, [this](int row, int) { GridClick(row); });
    connect(F_Grid, &controls::Grid::DoubleClicked, this, [this](int row, int) { GridDblClick(row); });
    // Makes the whole row look selected while the current cell stays in the code column. The
    // heading is skipped, and an empty name in row 1 is taken as a grid without parts. The lambda
    // is copied into both connections below, so it may outlive this method.
    const auto selectRow = [this](int row) {
        if (row < 1 || F_Grid->cell(1, 0).empty()) return;
        F_Grid->Model().SetCurrent(row, kCodeColumn);
        F_Grid->Model().SetSelection({row, 0, row, kCodeColumn});
        F_Grid->Refresh();
    };
    connect(F_Grid, &controls::Grid::RowChanged, this, selectRow);
    connect(F_Grid, &controls::Grid::MouseUp, this,
            [selectRow](Qt::MouseButton, Qt::KeyboardModifiers, int row, int) { selectRow(row); });

    auto* commands = new QHBoxLayout;
    auto* associate = NameWidget(new QGroupBox("Associate :", column), "F_AssocFrame", "1244");
    auto* associateLayout = new QHBoxLayout(associate);
    F_All = Button(associate, "F_All", "&All", "9910");
    F_Empty = Button(associate, "F_Empty", "&Empty", "1210");
    associateLayout->addWidget(F_All);
    associateLayout->addWidget(F_Empty);
    commands->addWidget(associate);
    // No message id is given here, because ClickMode replaces the text with Single or Browse to
    // suit the mode.
    F_Single = Button(column, "F_Single", "&Single");
    F_Update = Button(column, "F_Update", "&Update", "9989");
    F_Cancel = Button(column, "F_Cancel", "&Cancel", "9915");
    F_Return = Button(column, "F_Return", "Close", "99422");
    for (auto* button : {F_Single, F_Update, F_Cancel, F_Return})
        commands->addWidget(button, 0, Qt::AlignBottom);
    layout->addLayout(commands);
    connect(F_All, &QPushButton::clicked, this, [this] { ClickAll(); });
    connect(F_Empty, &QPushButton::clicked, this, [this] { ClickEmpty(); });
    connect(F_Single, &QPushButton::clicked, this, [this] { ClickSingle(); });
    connect(F_Update, &QPushButton::clicked, this, [this] { ClickUpdate(); });
    connect(F_Cancel, &QPushButton::clicked, this, [this] { ClickCancel(); });
    connect(F_Return, &QPushButton::clicked, this, [this] { ClickReturn(); });
    return column;
}

std::string DEVUPDATEM::Text(std::string_view defaultText, int id) const {
    return GetLocalMessage(defaultText, id);
}

void DEVUPDATEM::SetStatus(const std::string& text) {
    F_MsgLine->setText(base::ToQString(text));
    // Paints at once instead of waiting for the event loop, which does not run while a load or
    // update keeps this thread busy. Without it, progress texts would not appear until the work
    // ended.
    F_MsgLine->repaint();
}

// All and Empty need automatic mode as well as enable. With enable true and modeChoice_ 1, the
// grid, Single, Update and Cancel are on while All and Empty stay off.
void DEVUPDATEM::EnableCommands(bool enable) {
    for (QWidget* control : {static_cast<QWidget*>(F_Single), static_cast<QWidget*>(F_Update),
                             static_cast<QWidget*>(F_Cancel), static_cast<QWidget*>(F_Grid)})
        control->setEnabled(enable);
    F_All->setEnabled(enable && modeChoice_ == 0);
    F_Empty->setEnabled(enable && modeChoice_ == 0);
}

void DEVUPDATEM::ClickMode(int mode) {
    // The choice is stored even while the grid is disabled, so a mode picked before any library is
    // loaded takes effect when ClickLibFile calls this method again.
    modeChoice_ = mode;
    F_Mode[static_cast<std::size_t>(mode)]->setChecked(true);
    if (!F_Grid->isEnabled()) return;
    F_All->setEnabled(mode == 0);
    F_Empty->setEnabled(mode == 0);
    F_Single->setText(base::ToQString(GetLocalMessage(mode == 0 ? kSingle : kBrowse)));
}

void DEVUPDATEM::ClickExtDbase() {
    controls::FileRequest request;
    request.Title = GetLocalMessage(kEidFilesTitle);
    request.Filter = "Ext Info Files (*.EID)|*.EID|All Files (*.*)|*.*";
    request.Folder = setup_.PartLibFolder;
    request.FileName = state_.EidFilePath;
    request.DefaultSuffix = "EID";
    const std::optional<std::filesystem::path> chosen = setup_.Context.Prompts->File(this, request);
    // Cancelling returns before any state is touched, so a database that was already open stays in
    // use.
    if (!chosen) return;
    const std::string path(base::TrimBlanks(base::PathText(*chosen)));
    if (path.empty()) return;
    // OpenEidDatabase takes the path from the state, so it must be stored before that call.
    state_.EidFilePath = path;
    F_DbaseLbl->setText(QString::fromStdString(path));
    SetStatus({});
    const common::ui::Hourglass hourglass;
    OpenEidDatabase();
    // Also runs after a failed open, where it leaves the list empty rather than showing the fields
    // of the former database.
    FillAssociateFields();
}

// Replaces the open database and looks up its key column. On failure the stored path is cleared
// too, so that CheckEidReady reports that no database is selected.
void DEVUPDATEM::OpenEidDatabase() {
    std::string error;
    state_.Eid = EidDatabase::Open(base::PathFromText(state_.EidFilePath), error);
    // Column 0 remains the key column when no field name matches the key.
    state_.EidKeyColumn = 0;
    state_.EidKeyField.clear();
    if (!state_.Eid) {
        setup_.Context.Prompts->Message(
            this, {error, {}, controls::MessageButtons::Ok, controls::MessageIcon::None});
        state_.EidFilePath.clear();
        F_DbaseLbl->clear();
        return;
    }
    const std::string_view keys = base::TrimBlanks(state_.Eid->KeyFields());
    // The first character of the key text is dropped as a prefix, so "+CODE" would give "CODE".
    // Empty text is passed through unchanged, since substr(1) on an empty view throws.
    state_.EidKeyField = std::string(keys.empty() ? keys : keys.substr(1));
    const std::vector<EidField>& fields = state_.Eid->Fields();
    // Both sides are put in upper case, so a key "Code" finds a field "CODE". The first match
    // wins.
    const std::string wanted = base::UpperCase1252(state_.EidKeyField);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (base::UpperCase1252(fields[i].Name) == wanted) {
            state_.EidKeyColumn = static_cast<std::int32_t>(i);
            break;
        }
}

void DEVUPDATEM::FillAssociateFields() {
    F_AssFld->clear();
    if (!state_.Eid) return;
    // Items are added in field order, so an item's index in the list is also its field's index in
    // Fields().
    for (const EidField& field : state_.Eid->Fields()) F_AssFld->addItem(base::ToQString(field.Name));
    if (F_AssFld->count() > 0) F_AssFld->setCurrentIndex(0);
}

bool DEVUPDATEM::CheckEidReady() {
    // The path is tested first so that the status can tell a database that was never chosen, or
    // failed to open, from one that is open but has no fields.
    if (base::TrimBlanks(state_.EidFilePath).empty()) {
        SetStatus(GetLocalMessage(kNotSelected));
        F_DbaseLbl->clear();
        return false;
    }
    if (F_AssFld->count() > 0 && state_.Eid) {
        SetStatus({});
        return true;
    }
    SetStatus(GetLocalMessage(kNoValidFields));
    return false;
}

bool DEVUPDATEM::MakeEidReady() {
    if (CheckEidReady()) return true;
    // If the dialog is cancelled, nothing has changed and the second check fails again with the
    // same message.
    ClickExtDbase();
    return CheckEidReady();
}

void DEVUPDATEM::ClickLibFile(int row) {
    const std::filesystem::path file = F_LibFiles->FileAt(row);
    if (file.empty()) return;
    const common::ui::Hourglass hourglass;
    SetStatus(GetLocalMessage(kLoadingParts));
    PartLibPath = base::PathText(file);
    F_LibName->setText(QString::fromStdString(file.filename().string()));
    // A library that cannot be read gives a list with only the placeholder row. The grid then
    // shows no parts and CheckPartsPresent stops the commands that need them.
    state_.SavedPartRows = BuildPartList(file).value_or(PartRowList(1));
    // A row picked in the list before names another part, or none: the browser waits for a pick.
    state_.TargetRow = 0;
    ShowSavedPartRows();
    // Makes the working copy from the rows just read. Unsaved edits of the library shown before
    // are dropped here without a question.
    RestorePartRows();
    SetStatus({});
    // Has to come before ClickMode, which returns early while the grid is disabled and would leave
    // the Single or Browse text unset.
    EnableCommands(true);
    ClickMode(modeChoice_);
}

void DEVUPDATEM::ShowRows(const PartRowList& rows) {
    controls::GridModel& model = F_Grid->Model();
    model.Clear();
    // Starts at 1 because the grid's row 0 is the heading. List index and grid row are therefore
    // the same number, which the row handlers rely on.
    for (std::size_t r = 1; r < rows.size(); ++r)
        model.AddRow({rows[r].Name, rows[r].FullName, rows[r].ExtCode});
    // A row whose cells are all empty would share the blank row of an empty grid: count them apart.
    if (model.Rows() < static_cast<int>(rows.size())) model.SetRows(static_cast<int>(rows.size()));
    F_Grid->Refresh();
}

void DEVUPDATEM::RestorePartRows() {
    state_.PartRows = state_.SavedPartRows;
    // With the marks cleared, an update right after this finds no row to write.
    for (PartRowRec& row : state_.PartRows) row.Changed = 0;
}

// Judges by what the grid shows, not by the lists: the first part row must exist and have a name.
// As a side effect the current cell moves to column 0 of its row, and the status is cleared or
// says that there is no part.
bool DEVUPDATEM::CheckPartsPresent() {
    controls::GridModel& model = F_Grid->Model();
    model.SetCurrent(model.Current().Row, 0);
    if (model.Rows() > 1 && !model.cell(1, 0).empty()) {
        SetStatus({});
        return true;
    }
    SetStatus(GetLocalMessage(kNoPart));
    return false;
}

void DEVUPDATEM::ClickCancel() {
    const common::ui::Hourglass hourglass;
    if (!CheckPartsPresent()) return;
    // Only the working copy is reset. Codes already written by an earlier update are in
    // SavedPartRows and therefore stay.
    RestorePartRows();
    ShowSavedPartRows();
}

// Ends the window's work and empties the shared state, which lives on after the window. The lists
// are cut to one row instead of none, so the placeholder at index 0 still exists.
void DEVUPDATEM::ClickReturn() {
    state_.Eid.reset();
    state_.PartRows.assign(1, {});
    state_.SavedPartRows.assign(1, {});
    delete viewer_.data();
    if (browser_) browser_->close();
    hide();
    // Deletion waits for the event loop, because this method can be running inside a click signal
    // of the window's own Close button.
    deleteLater();
}

void DEVUPDATEM::closeEvent(QCloseEvent* event) {
    // The event is refused so that Qt does not close the window itself; ClickReturn does the
    // hiding and clean-up for every way of closing.
    event->ignore();
    ClickReturn();
}

}  // namespace massupdate::ui
