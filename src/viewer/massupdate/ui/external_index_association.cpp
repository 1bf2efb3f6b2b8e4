// The external index window: associating the parts with the records of the database.
#include "viewer/massupdate/ui/external_index_window.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>

#include "base/qt_text.h"
#include "base/text_1252.h"
#include "common/localisation.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/hourglass.h"
#include "common/ui/input_box.h"
#include "platform/controls/grid.h"
#include "viewer/massupdate/association.h"
#include "viewer/massupdate/ui/association_viewer_window.h"
#include "viewer/massupdate/ui/record_browser_window.h"

namespace massupdate::ui {
namespace {

using common::GetLocalMessage;
using common::Msg;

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
constexpr Msg kPartNoAssociation{"Part: ", 99562};
constexpr Msg kNoAssociation{"No association with currently selected EID", 12133};
constexpr Msg kInvalidPattern{"Invalid pattern string: ", 0};

// Progress on the status line is drawn at most this often, so that long runs are not slowed by it.
constexpr qint64 kProgressMillis = 100;

}  // namespace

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
        // A database that can't be read, locked by another program say, tells its own reason.
        SetStatus(count < 0 ? db.LastError() : GetLocalMessage(kNoValidRecords));
        return false;
    }
    std::optional<EidScanTable> read =
        ReadEidScanTable(db, state_.AssociateFieldIndex, state_.EidKeyColumn, count);
    if (!read) {
        SetStatus(db.LastError());
        return false;
    }
    table = std::move(*read);
    return true;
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
        SetStatus({});  // the run has stopped: nothing is being waited for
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

}  // namespace massupdate::ui
