/*
 * Takes a legacy database from the file list through loading, conversion and saving. The pickers
 * keep the current folder, a double click loads the chosen file into the legacy kernel and shows
 * it in the preview, Start converts it into the 32-bit kernel, and Save writes the result under a
 * name the user gives. The loaded flag ties these steps together: Start and Save do nothing while
 * it is 0, and replacing the work databases resets it. During a conversion the steps report back
 * through ShowStatus, which also lets the window handle its events.
 */
#include "converter/ui/database_tab.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/paths.h"
#include "base/qt_text.h"
#include "base/text_1252.h"
#include "common/localisation.h"
#include "converter/conv_errors.h"
#include "converter/dbase_info.h"
#include "converter/file_map.h"
#include "converter/ui/database_preview.h"
#include "converter/work_databases.h"
#include "kernel/types.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/prompts.h"
#include "platform/controls/widget_setup.h"
#include "platform/host/design_lock.h"
#include "platform/q32/kernel_file_dialog.h"

namespace converter::ui {
namespace {

using common::GetLocalMessage;
using common::Msg;

// The hourglass for as long as it lives, however the handler leaves.
class Hourglass {
  public:
    // Qt stacks override cursors, so each one set needs exactly one restore. Copying is deleted
    // because a copy would restore a cursor it had not set.
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

}  // namespace

DatabaseTab::DatabaseTab(ConversionEngine& engine, controls::Prompts& prompts, DatabaseTabHost host,
                         QWidget* parent)
    : QWidget(parent), engine_(engine), prompts_(prompts), host_(std::move(host)) {
    setObjectName("tabDatabase");
    // The window keeps the size that the other tabs ask for: the pickers above, the preview below
    // taking what is left.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildPickers(), 2);
    preview_ = new DatabasePreview(engine_, this);
    layout->addWidget(preview_, 3);
    auto* row = new QHBoxLayout;
    cmdStart_ = controls::Button(this, "cmdStart", "Start Conversion", "4517");
    cmdSaveDbase_ = controls::Button(this, "cmdSaveDbase", "Save Database", "4518");
    // Saving is offered once ClickStart has got as far as its question; a load or a replaced work
    // database turns it off again.
    cmdSaveDbase_->setEnabled(false);
    auto* help = controls::Button(this, "cmdHelp(1)", "Help", "4513");
    auto* close = controls::Button(this, "cmdExit", "Close", "99422");
    row->addWidget(cmdStart_);
    row->addWidget(cmdSaveDbase_);
    row->addStretch();
    row->addWidget(help);
    row->addWidget(close);
    layout->addLayout(row);
    connect(cmdStart_, &QPushButton::clicked, this, &DatabaseTab::ClickStart);
    connect(cmdSaveDbase_, &QPushButton::clicked, this, &DatabaseTab::ClickSaveDbase);
    connect(help, &QPushButton::clicked, this, [this] { host_.Help(); });
    connect(close, &QPushButton::clicked, this, [this] { host_.Close(); });
}

QWidget* DatabaseTab::BuildPickers() {
    auto* frame = controls::NameWidget(new QGroupBox("Select Kelvo16 Database files (* . QDB )", this),
                                       "frameDest", "4514");
    auto* layout = new QHBoxLayout(frame);
    auto* folders = new QVBoxLayout;
    drvDest_ = controls::NameWidget(new controls::DriveList(frame), "drvDest");
    DirDest_ = controls::NameWidget(new controls::FolderList(frame), "DirDest");
    FileDest_ = controls::NameWidget(new controls::FileList(frame), "FileDest");
    FileDest_->SetPattern("*.QDB");
    folders->addWidget(drvDest_);
    folders->addWidget(DirDest_, 1);
    layout->addLayout(folders, 1);
    layout->addWidget(FileDest_, 1);
    connect(drvDest_, &controls::DriveList::Changed, this, &DatabaseTab::ChangeDrive);
    connect(DirDest_, &controls::FolderList::Changed, this, &DatabaseTab::ChangeFolder);
    connect(DirDest_, &controls::FolderList::Failed, this, [this] { ShowConvError(engine_.Boxes, 53, ""); });
    connect(FileDest_, &controls::FileList::DoubleClicked, this, &DatabaseTab::DblClickFile);
    return frame;
}

void DatabaseTab::SetDbaseFolder(const std::filesystem::path& folder) {
    // A true result from SetPath means the folder did not open; the file list and the remembered
    // folder are then left alone.
    if (DirDest_->SetPath(folder)) return;
    // A folder set from code raises no change of its own.
    ChangeFolder();
}

// Call this after the work databases have been replaced, since the page list and the picture are
// read from the kernel as it is now.
void DatabaseTab::WorkDatabasesReplaced() {
    DbaseLoaded_ = 0;
    cmdSaveDbase_->setEnabled(false);
    preview_->FillPageList();
    preview_->Repaint();
}

void DatabaseTab::ChangeDrive() {
    // A drive that cannot be opened gives message 53, and the file list stays on the folder it
    // had.
    if (DirDest_->SetPath(drvDest_->Drive())) {
        ShowConvError(engine_.Boxes, 53, "");
        return;
    }
    ChangeFolder();
}

void DatabaseTab::ChangeFolder() {
    FileDest_->SetPattern("*.QDB");
    (void)FileDest_->SetPath(DirDest_->Path());
    // The first file becomes current, so DblClickFile has an entry to load without a prior
    // selection.
    if (FileDest_->count() > 0) FileDest_->setCurrentRow(0);
    DbaseFolder16_ = base::PathText(DirDest_->Path());
}

void DatabaseTab::ClickChosenPage() {
    // The page list is private to the preview and is found by its object name, so a change of that
    // name must be made here too. An empty list has index -1 and is skipped.
    const auto* pages = preview_->findChild<QComboBox*>("cmbPage");
    if (pages && pages->currentIndex() >= 0)
        preview_->SelectPageNamed(base::FromQString(pages->currentText()));
}

void DatabaseTab::DblClickFile() {
    // Both work databases are renewed before the file is looked at. The early returns below
    // therefore leave the tab with empty databases and the loaded flag at 0.
    NewWorkDbase16(engine_);
    NewWorkDbase32(engine_);
    WorkDatabasesReplaced();
    if (DbaseFolder16_.empty()) return;
    if (DbaseFolder16_.size() > 1 && DbaseFolder16_.back() == '/') DbaseFolder16_.pop_back();
    const std::filesystem::path file = FileDest_->FileAt(FileDest_->currentRow());
    if (file.empty()) return;
    const std::string path = base::PathText(base::PathFromText(DbaseFolder16_) / file.filename());
    Hourglass wait;
    auto& k16 = engine_.K16;
    // Only the low 16 bits of the result tell success: 0x00010000 counts as a failure, 0x00010001
    // as a load.
    if ((k16.DB_LoadDataBase(path) & 0xFFFF) == 0) {
        ShowConvError(engine_.Boxes, 46, "");
        return;
    }
    // The flag is tested against 0 throughout, so -1 simply means loaded.
    DbaseLoaded_ = -1;
    cmdSaveDbase_->setEnabled(false);
    preview_->FillPageList();
    // A database without the main hierarchy goes straight on to the page choice; one whose main
    // hierarchy cannot be made current ends with message 46.
    if (const auto hier = FindMapName16(k16, k16.DB_HierarchyMap(), kMainHier)) {
        if (k16.DB_SetCurHier(*hier) == 0) {
            ShowConvError(engine_.Boxes, 46, "");
            return;
        }
    }
    preview_->SelectPageNamed(kMainPage);
    cmdStart_->setFocus();
}

void DatabaseTab::ClickStart() {
    if (DbaseLoaded_ == 0) return;
    if (engine_.K32.Database.DataBase() != 0) {
        // The host may refuse, and then nothing has been changed. Once it has agreed,
        // EndConversion must follow, so there is no return between the two calls.
        if (!host_.BeginConversion()) return;
        // The pace starts before the steps run, because ShowStatus asks it whether a yield is due
        // from the first text on.
        yieldPace_.Begin();
        GetDbaseInfo16(engine_);
        // This object is passed as the panel for the steps' messages, and the file map step gets
        // its own callback; both end in ShowStatus.
        CreateDbase32(engine_, *this, [this](ConversionEngine& engine) {
            return ConvertFilemaps(engine, [this](const std::string& text) { ShowStatus(text); });
        });
        auto& k16 = engine_.K16;
        const auto hier = FindMapName16(k16, k16.DB_HierarchyMap(), kMainHier);
        // The outcome is kept until after EndConversion, so message 45 appears when the host is no
        // longer in its conversion state. A missing hierarchy and one that cannot be selected are
        // treated alike.
        const bool selected = hier && k16.DB_SetCurHier(*hier) != 0;
        ClickChosenPage();
        host_.EndConversion();
        if (!selected) {
            ShowConvError(engine_.Boxes, 45, "");
            return;
        }
    }
    const common::BoxAnswer answer =
        engine_.Boxes.Show(GetLocalMessage(Msg{"Save converted Database", 45143}), kConvTitle,
                           common::kBoxYesNo | common::kBoxQuestion);
    // The button is enabled whatever the answer, so a user who says no can still save later.
    cmdSaveDbase_->setEnabled(true);
    if (answer == common::kAnswerYes) ClickSaveDbase();
}

void DatabaseTab::ClickSaveDbase() {
    if (DbaseLoaded_ == 0) return;
    const std::string proposed(base::TrimBlanks(engine_.K16.O_GetName(engine_.K16.DB_DataBase())));
    Q32_kvxKernel::KernelFileDialog dialog;
    dialog.DefaultExt = "QPB";
    dialog.Filter = "Kelvo Database Files (*.QPB)|*.QPB";
    dialog.DialogTitle = "Zuzud32 - Save 32 bit Database File as";
    dialog.InitDir = base::PathText(host_.JobFolder());
    dialog.Flags = 6;
    // The kernel keeps names in code page 1252 while the dialog works in UTF-8, hence the
    // conversion.
    dialog.FileName = base::Utf8From1252(proposed);
    const bool chosen = dialog.ShowSave(prompts_, this);
    const std::string path(base::TrimBlanks(dialog.FileName));
    // A cancelled dialog, a blank name and a path equal to the proposed name all end in message 29
    // with nothing written.
    if (!chosen || path.empty() || path == proposed) {
        ShowConvError(engine_.Boxes, 29, "");
        return;
    }
    // A host writes the design it keeps whenever it likes: the file it holds is not replaced here.
    const std::filesystem::path target = base::PathFromText(path);
    // The lock object lives until the method returns, so it spans the check and the save below.
    const host::DesignLock lock(target);
    if (lock.HeldElsewhere()) {
        engine_.Boxes.Show(
            GetLocalMessage(Msg{"A Zuzud32 host keeps the design ", 0}) + base::PathForMessage(path) +
                GetLocalMessage(Msg{" open: the database is not saved. Close the design there, "
                                    "or save the database under another name.",
                                    0}),
            kConvTitle, common::kBoxOk | common::kBoxExclamation);
        return;
    }
    Hourglass wait;
    SelectMain32(engine_);
    // A save the kernel could not finish keeps the old file and says so.
    const std::int32_t saved = engine_.K32.Database.SaveDataBase(target);
    // A result of 0 is a failed save. The not-durable result has its own message with the path,
    // and other values need no message.
    if (saved == 0)
        ShowConvError(engine_.Boxes, 29, "");
    else if (saved == kernel::kLibNotDurable)
        ShowNotDurable(engine_.Boxes, base::PathForMessage(path));
}

void DatabaseTab::ShowStatus(const std::string& text) {
    host_.SetStatus(text);
    // The text is handed on each time, but events run just when the pace says so, since a yield
    // for every text would slow the conversion.
    if (yieldPace_.Due()) LetWindowEventsRun();
}

}  // namespace converter::ui
