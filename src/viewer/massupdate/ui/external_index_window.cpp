#include "viewer/massupdate/ui/external_index_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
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
constexpr Msg kAssociationTitle{"Association of External Index Codes", 1248};
constexpr Msg kFieldToAssociate{" External Database field to associate", 99673};
constexpr Msg kIs{" is : ", 99785};
constexpr Msg kTakesTime{" Associate operation takes time  ", 99230};
constexpr Msg kContinue{"  Do you want to Continue ? ", 99580};
constexpr Msg kAssociatingAll{" Associating Parts with External Info Database, Please wait ...", 1247};
constexpr Msg kAssociatingEmpty{" Associating parts with External Info Database, Please wait ...", 1247};
constexpr Msg kNoValidRecords{" External Database has no valid records ", 1293};
constexpr Msg kAssociatingPart{" Associating part ", 1246};
constexpr Msg kPleaseWait{" with External Info Database, Please wait ...", 12227};
constexpr Msg kWithEid{" with External Info Database ...", 12226};
constexpr Msg kReady{" Ready ", 12165};
constexpr Msg kChooseRow{" Select a row(part) from table", 12175};
constexpr Msg kChooseGridRow{" Select a row(part) from grid", 12175};
constexpr Msg kLoadingEid{" Loading External Info Database ...", 12130};
constexpr Msg kCodeFor{"External Index Code for the part : ", 99676};
constexpr Msg kExternalIndex{"External Index", 99674};
constexpr Msg kUpdateTitle{"Update of External Index Codes", 12206};
constexpr Msg kCodesInLibrary{"External Index Codes for parts in Library:", 1295};
constexpr Msg kWillChange{"will be changed.", 12225};
constexpr Msg kContinueUpdate{"Do you want to Continue ? ", 99580};
constexpr Msg kProcessing{"Processing Part : ", 12164};
constexpr Msg kPart{" Part : ", 1266};
constexpr Msg kNotFound{" not found", 99962};
constexpr Msg kCantLoad{" Can't load Part : ", 1250};
constexpr Msg kCantUpdate{" Can't Update Part : ", 1251};
constexpr Msg kUpdated{" Updated (", 12207};
constexpr Msg kPartsIn{") Parts in ", 1221};
constexpr Msg kNothingUpdated{" Nothing updated in ", 12142};
constexpr Msg kNothingToUpdate{" Nothing to update in ", 12141};
constexpr Msg kUpdatingFailed{" Updating Failed ", 12209};
constexpr Msg kPartNoAssociation{"Part: ", 99562};
constexpr Msg kNoAssociation{"No association with currently selected EID", 12133};
constexpr Msg kInvalidPattern{"Invalid pattern string: ", 0};

constexpr int kNameWidth = 15, kFullNameWidth = 25, kCodeWidth = 20;
constexpr std::int32_t kCodeColumn = 2;
constexpr std::int32_t kReadChunk = 4096;
// Progress on the status line is drawn at most this often, so that long runs are not slowed by it.
constexpr qint64 kProgressMillis = 100;

}  // namespace

DEVUPDATEM::DEVUPDATEM(ExternalIndexSetup setup)
    : QWidget(nullptr, Qt::Tool), setup_(std::move(setup)), state_(setup_.State) {
    NameWidget(this, "DEVUPDATEM", "1267");
    setWindowTitle("Part(s) External Index Code Update");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    BuildWidgets();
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
    F_Mode[1]->setChecked(true);
    EnableCommands(false);
}

DEVUPDATEM::~DEVUPDATEM() {
    delete browser_.data();
    delete viewer_.data();
}

void DEVUPDATEM::BuildWidgets() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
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
    F_MsgLine->repaint();
}

void DEVUPDATEM::EnableCommands(bool enable) {
    for (QWidget* control : {static_cast<QWidget*>(F_Single), static_cast<QWidget*>(F_Update),
                             static_cast<QWidget*>(F_Cancel), static_cast<QWidget*>(F_Grid)})
        control->setEnabled(enable);
    F_All->setEnabled(enable && modeChoice_ == 0);
    F_Empty->setEnabled(enable && modeChoice_ == 0);
}

void DEVUPDATEM::ClickMode(int mode) {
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
    if (!chosen) return;
    const std::string path(base::TrimBlanks(base::PathText(*chosen)));
    if (path.empty()) return;
    state_.EidFilePath = path;
    F_DbaseLbl->setText(QString::fromStdString(path));
    SetStatus({});
    const common::ui::Hourglass hourglass;
    OpenEidDatabase();
    FillAssociateFields();
}

void DEVUPDATEM::OpenEidDatabase() {
    std::string error;
    state_.Eid = EidDatabase::Open(base::PathFromText(state_.EidFilePath), error);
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
    state_.EidKeyField = std::string(keys.empty() ? keys : keys.substr(1));
    const std::vector<EidField>& fields = state_.Eid->Fields();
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
    for (const EidField& field : state_.Eid->Fields()) F_AssFld->addItem(base::ToQString(field.Name));
    if (F_AssFld->count() > 0) F_AssFld->setCurrentIndex(0);
}

bool DEVUPDATEM::CheckEidReady() {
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
    state_.SavedPartRows = BuildPartList(file).value_or(PartRowList(1));
    ShowSavedPartRows();
    RestorePartRows();
    SetStatus({});
    EnableCommands(true);
    ClickMode(modeChoice_);
}

void DEVUPDATEM::ShowRows(const PartRowList& rows) {
    controls::GridModel& model = F_Grid->Model();
    model.Clear();
    for (std::size_t r = 1; r < rows.size(); ++r)
        model.AddRow({rows[r].Name, rows[r].FullName, rows[r].ExtCode});
    // A row whose cells are all empty would share the blank row of an empty grid: count them apart.
    if (model.Rows() < static_cast<int>(rows.size())) model.SetRows(static_cast<int>(rows.size()));
    F_Grid->Refresh();
}

void DEVUPDATEM::RestorePartRows() {
    state_.PartRows = state_.SavedPartRows;
    for (PartRowRec& row : state_.PartRows) row.Changed = 0;
}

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

bool DEVUPDATEM::ConfirmAssociate() {
    auto& files = setup_.Context.Files;
    files.DialogTitle = GetLocalMessage(kAssociationTitle);
    const std::string question = GetLocalMessage(kFieldToAssociate) + "\r\n" + GetLocalMessage(kIs) +
                                 base::FromQString(F_AssFld->currentText()) + "\r\n\r\n" +
                                 GetLocalMessage(kTakesTime) + "\r\n" + GetLocalMessage(kContinue);
    const bool yes = common::ui::DialogRunner(setup_.Context, setup_.MainWindow).ConfirmYesNo(question);
    files.DialogTitle.clear();
    if (yes) state_.AssociateFieldIndex = F_AssFld->currentIndex();
    return yes;
}

void DEVUPDATEM::RunAssociation(bool emptyOnly) {
    {
        const common::ui::Hourglass hourglass;
        if (!CheckPartsPresent()) return;
    }
    if (!MakeEidReady()) return;
    F_MainPic->setEnabled(false);
    if (emptyOnly)
        AssociateEmpty();
    else
        AssociateAll();
    F_MainPic->setEnabled(true);
}

bool DEVUPDATEM::ReadScanTable(EidScanTable& table) {
    const EidDatabase& db = *state_.Eid;
    const std::int64_t count = db.CountRecords();
    if (count <= 0) {
        SetStatus(GetLocalMessage(kNoValidRecords));
        return false;
    }
    const auto fields = static_cast<std::int32_t>(db.Fields().size());
    if (state_.AssociateFieldIndex < 0 || state_.AssociateFieldIndex >= fields || state_.EidKeyColumn < 0 ||
        state_.EidKeyColumn >= fields)
        return false;
    table.assign(1, {});
    table.reserve(static_cast<std::size_t>(count) + 1);
    std::int64_t position = kBeforeFirstRecord;
    for (;;) {
        const std::optional<std::vector<EidRecord>> records = db.Records(position, kReadChunk);
        if (!records) return false;
        for (const EidRecord& record : *records)
            table.push_back({record.Values[static_cast<std::size_t>(state_.AssociateFieldIndex)],
                             record.Values[static_cast<std::size_t>(state_.EidKeyColumn)]});
        if (records->size() < static_cast<std::size_t>(kReadChunk)) return true;
        position = records->back().Position;
    }
}

void DEVUPDATEM::AssociateRows(bool emptyOnly) {
    if (state_.PartRows.size() < 2) return;
    SetStatus(GetLocalMessage(emptyOnly ? kAssociatingEmpty : kAssociatingAll));
    if (!ConfirmAssociate()) return;
    const common::ui::Hourglass hourglass;
    EidScanTable table;
    if (!ReadScanTable(table)) return;
    QElapsedTimer shown;
    shown.start();
    const AssociationOutcome outcome =
        AssociateParts(state_.PartRows, table, emptyOnly, [&](const PartRowRec& row) {
            if (shown.elapsed() < kProgressMillis) return;
            shown.restart();
            SetStatus(GetLocalMessage(kAssociatingPart) + row.Name + GetLocalMessage(kPleaseWait));
        });
    ShowPartRows();
    if (!outcome.Done) {
        setup_.Context.Prompts->Message(this, {GetLocalMessage(kInvalidPattern) + outcome.FailedName,
                                               {},
                                               controls::MessageButtons::Ok,
                                               controls::MessageIcon::None});
        return;
    }
    SetStatus(GetLocalMessage(kReady));
}

void DEVUPDATEM::ClickSingle() {
    const int row = F_Grid->Model().Current().Row;
    if (row < 1) {
        SetStatus(GetLocalMessage(kChooseRow));
        return;
    }
    SetStatus({});
    if (!CheckPartsPresent()) return;
    std::string word;
    std::string status;
    if (modeChoice_ == 1) {
        if (!MakeEidReady()) return;
        state_.TargetColumn = kCodeColumn;
        state_.AssociatePartName.clear();
        status = GetLocalMessage(kLoadingEid);
        word = "BROWSE";
    } else {
        if (!CheckEidReady()) {
            ClickExtDbase();
            return;
        }
        if (!ConfirmAssociate()) return;
        F_Grid->Model().SetCurrent(row, 0);
        state_.TargetColumn = kCodeColumn;
        state_.TargetRow = row;
        state_.AssociatePartName = F_Grid->cell(row, 0);
        status = GetLocalMessage(kAssociatingPart) + state_.AssociatePartName + GetLocalMessage(kWithEid);
        word = "ASSOCIATE";
    }
    SetStatus(status);
    F_MainPic->setEnabled(false);
    {
        const common::ui::Hourglass hourglass;
        OpenBrowser(word);
    }
    F_MainPic->setEnabled(true);
    SetStatus({});
}

void DEVUPDATEM::OpenBrowser(const std::string& word) {
    if (!browser_) {
        browser_ = new DEVASSOGRID(
            setup_.Context, state_, [this](std::int32_t row, const std::string& key) { AcceptKey(row, key); },
            [this] { ShowPartRows(); });
        browser_->setAttribute(Qt::WA_DeleteOnClose);
    }
    browser_->Signal(word);
    browser_->show();
    browser_->raise();
}

void DEVUPDATEM::AcceptKey(std::int32_t row, const std::string& key) {
    if (row < 1 || static_cast<std::size_t>(row) >= state_.PartRows.size()) return;
    F_Grid->setCell(row, state_.TargetColumn, key);
    state_.PartRows[static_cast<std::size_t>(row)].ExtCode = key;
    state_.PartRows[static_cast<std::size_t>(row)].Changed = -1;
}

void DEVUPDATEM::GridClick(int row) {
    if (row < 1) return;
    state_.TargetRow = row;
    state_.TargetColumn = kCodeColumn;
    if (state_.BrowserOpen && modeChoice_ == 1 && browser_) browser_->activateWindow();
    SetStatus({});
}

void DEVUPDATEM::GridDblClick(int row) {
    if (row < 1) {
        SetStatus(GetLocalMessage(kChooseGridRow));
        return;
    }
    SetStatus({});
    if (!CheckPartsPresent()) return;
    if (modeChoice_ == 1) {
        const std::string name = F_Grid->cell(row, 0);
        const std::string oldCode = F_Grid->cell(row, kCodeColumn);
        const std::string newCode =
            common::ui::ShowInputBox(setup_.Context, setup_.MainWindow, GetLocalMessage(kCodeFor) + name,
                                     GetLocalMessage(kExternalIndex), oldCode);
        if (newCode.empty()) return;
        F_Grid->setCell(row, kCodeColumn, newCode);
        if (newCode != oldCode && static_cast<std::size_t>(row) < state_.PartRows.size()) {
            state_.PartRows[static_cast<std::size_t>(row)].ExtCode = std::string(base::TrimBlanks(newCode));
            state_.PartRows[static_cast<std::size_t>(row)].Changed = -1;
        }
        return;
    }
    if (!state_.EidFilePath.empty())
        ShowCurrentAssociation(F_Grid->cell(row, kCodeColumn), F_Grid->cell(row, 0));
}

void DEVUPDATEM::ShowCurrentAssociation(const std::string& code, const std::string& partName) {
    const std::optional<std::vector<std::string>> record =
        state_.Eid ? state_.Eid->Seek(code) : std::optional<std::vector<std::string>>{};
    if (!record) {
        setup_.Context.Prompts->Message(
            this, {GetLocalMessage(kPartNoAssociation) + partName + "\r\n" + GetLocalMessage(kNoAssociation),
                   {},
                   controls::MessageButtons::Ok,
                   controls::MessageIcon::None});
        if (viewer_) viewer_->hide();
        state_.AssocRow.clear();
        return;
    }
    state_.AssocRow = *record;
    if (!viewer_) viewer_ = new DevAssVW(setup_.Context, state_);
    const bool rebuild = base::UpperCase1252(ViewerEidPath) != base::UpperCase1252(state_.EidFilePath);
    viewer_->ShowRecord(partName, state_.AssocRow, rebuild);
    ViewerEidPath = state_.EidFilePath;
}

void DEVUPDATEM::ClickCancel() {
    const common::ui::Hourglass hourglass;
    if (!CheckPartsPresent()) return;
    RestorePartRows();
    ShowSavedPartRows();
}

bool DEVUPDATEM::UpdatePartExtCode(OpenPartLibrary& library, std::size_t row) {
    PartRowRec& part = state_.PartRows[row];
    if (base::TrimBlanks(part.ExtCode).empty()) part.ExtCode.clear();
    SetStatus(GetLocalMessage(kProcessing) + part.Name);
    const std::string code = part.ExtCode;
    const PartChange change = library.ChangePart(
        setup_.WorkId, part.Name, [&code](const std::string& text) { return SetExtCode(text, code); });
    switch (change) {
        case PartChange::Saved:
            return true;
        case PartChange::NotFound:
            SetStatus(GetLocalMessage(kPart) + part.Name + GetLocalMessage(kNotFound));
            break;
        case PartChange::NotLoaded:
            SetStatus(GetLocalMessage(kCantLoad) + part.Name);
            break;
        case PartChange::NotSaved:
            SetStatus(GetLocalMessage(kCantUpdate) + part.Name);
            break;
    }
    return false;
}

void DEVUPDATEM::ClickUpdate() {
    auto& files = setup_.Context.Files;
    files.DialogTitle = GetLocalMessage(kUpdateTitle);
    const std::string question = GetLocalMessage(kCodesInLibrary) + "\r\n" + PartLibPath + "\r\n" +
                                 GetLocalMessage(kWillChange) + "\r\n" + GetLocalMessage(kContinueUpdate);
    const bool yes = common::ui::DialogRunner(setup_.Context, setup_.MainWindow).ConfirmYesNo(question);
    files.DialogTitle.clear();
    if (!yes || state_.PartRows.size() < 2) return;
    const common::ui::Hourglass hourglass;
    if (!CheckPartsPresent()) return;
    try {
        RunUpdate();
    } catch (const std::exception&) {
        ClearWorkPart(setup_.WorkId);
        SetStatus(GetLocalMessage(kUpdatingFailed));
        ShowSavedPartRows();
    }
}

void DEVUPDATEM::RunUpdate() {
    int updated = 0;
    bool marked = false;
    {
        OpenPartLibrary library(base::PathFromText(PartLibPath));
        for (std::size_t i = 1; i < state_.PartRows.size(); ++i) {
            if (state_.PartRows[i].Changed != -1) continue;
            marked = true;
            const bool saved = library && UpdatePartExtCode(library, i);
            if (!library) SetStatus(GetLocalMessage(kCantUpdate) + state_.PartRows[i].Name);
            state_.PartRows[i].Changed = 0;
            // A row that could not be saved shows its saved code again, and Update writes only what is shown.
            if (saved) {
                state_.SavedPartRows[i] = state_.PartRows[i];
                ++updated;
            } else {
                state_.PartRows[i] = state_.SavedPartRows[i];
            }
        }
    }
    ClearWorkPart(setup_.WorkId);
    if (updated > 0)
        SetStatus(GetLocalMessage(kUpdated) + base::WholeNumberText(updated) + GetLocalMessage(kPartsIn) +
                  PartLibPath);
    else if (marked)
        SetStatus(GetLocalMessage(kNothingUpdated) + PartLibPath);
    else
        SetStatus(GetLocalMessage(kNothingToUpdate) + PartLibPath);
    if (marked) ShowSavedPartRows();
}

void DEVUPDATEM::ClickReturn() {
    state_.Eid.reset();
    state_.PartRows.assign(1, {});
    state_.SavedPartRows.assign(1, {});
    delete viewer_.data();
    if (browser_) browser_->close();
    hide();
    deleteLater();
}

void DEVUPDATEM::closeEvent(QCloseEvent* event) {
    event->ignore();
    ClickReturn();
}

}  // namespace massupdate::ui
