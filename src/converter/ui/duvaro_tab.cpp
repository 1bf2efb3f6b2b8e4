/*
 * Converts one DUVARO file into a library: the user picks a library type, an input file on one
 * side and an output library on the other. The type decides the file patterns, the suggested
 * output name and which import runs, so changing it forgets both names. A typed library name is
 * provisional until CheckQWTLibName accepts it, on Enter, on leaving the field or at Convert.
 * During an import the messages are stored and reach the label at a limited pace, and the last one
 * is taken when the run ends.
 */
#include "converter/ui/duvaro_tab.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "base/paths.h"
#include "base/qt_text.h"
#include "base/text_1252.h"
#include "common/ui/localise_form.h"
#include "converter/conv_errors.h"
#include "converter/duvaro_names.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/prompts.h"
#include "platform/controls/widget_setup.h"

namespace converter::ui {
namespace {

// Pattern of both file lists from construction until SetQWTPatterns puts in the one for the chosen
// library type.
constexpr char kNoType[] = "*.zzz";

QLabel* YellowOnBlue(QLabel* label) {
    // Plain text keeps a file name that contains markup characters from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    // Without the fill a child label leaves its background to the parent, and the blue set below
    // would not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    label->setPalette(palette);
    label->setMargin(4);
    return label;
}

// The folder list has just opened the folder, so its files read; should they not, none show.
void ShowFiles(controls::FileList* files, const std::filesystem::path& folder) {
    if (files->SetPath(folder)) files->clear();
}

// The tab keeps its file names as the file system has them (UTF-8), never in the code page.
std::filesystem::path Joined(const std::filesystem::path& folder, const std::string& name) {
    return folder / std::filesystem::path(name);
}

}  // namespace

DuvaroTab::DuvaroTab(ConversionEngine& engine, controls::Prompts& prompts, DuvaroTabHost host,
                     QWidget* parent)
    : QWidget(parent), engine_(engine), prompts_(prompts), host_(std::move(host)) {
    controls::NameWidget(this, "tabDuvaro");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildTypeFrame());
    layout->addWidget(BuildPickers(), 1);
    fMsg_ = YellowOnBlue(new QLabel(this));
    controls::NameWidget(fMsg_, "F_Msg");
    // The filter sees the label's paint events, so a message still waiting is put in before the
    // label draws itself.
    fMsg_->installEventFilter(this);
    // The height is fixed at one line of text plus 10 pixels, so the label does not collapse while
    // empty: a font height of 16 gives 26.
    fMsg_->setMinimumHeight(fMsg_->fontMetrics().height() + 10);
    layout->addWidget(fMsg_);
    auto* row = new QHBoxLayout;
    fConvert_ = controls::Button(this, "F_Convert", "Convert", "457");
    auto* help = controls::Button(this, "cmdHelp(2)", "Help", "4513");
    auto* close = controls::Button(this, "cmdClose", "Close", "99422");
    row->addWidget(fConvert_);
    row->addStretch();
    row->addWidget(help);
    row->addWidget(close);
    layout->addLayout(row);
    layout->addWidget(BuildExportImportFrame());
    connect(fConvert_, &QPushButton::clicked, this, &DuvaroTab::ClickConvert);
    connect(help, &QPushButton::clicked, this, [this] { host_.Help(); });
    connect(close, &QPushButton::clicked, this, [this] { host_.Close(); });
}

QGroupBox* DuvaroTab::BuildTypeFrame() {
    fTypeSelect_ = new QGroupBox("Library Type: ", this);
    controls::NameWidget(fTypeSelect_, "F_TypeSelect", "452");
    auto* layout = new QHBoxLayout(fTypeSelect_);
    const std::pair<const char*, const char*> types[] = {
        {"Parts", "453"}, {"Symbols", "454"}, {"Packages", "455"}};
    // The loop index becomes QWTLibType: 0 for parts, 1 for symbols, 2 for packages. The extension
    // tables and the switch in ClickConvert rely on the same order.
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(types[i].first, fTypeSelect_);
        const std::string name = "F_LibType(" + std::to_string(i) + ")";
        controls::NameWidget(option, name.c_str(), types[i].second);
        connect(option, &QRadioButton::clicked, this, [this, i] { ClickLibType(i); });
        layout->addWidget(option);
        fLibType_[static_cast<std::size_t>(i)] = option;
    }
    layout->addStretch();
    return fTypeSelect_;
}

QWidget* DuvaroTab::BuildPickers() {
    frameQWTtype_ = new QWidget(this);
    controls::NameWidget(frameQWTtype_, "frameQWTtype");
    auto* sides = new QHBoxLayout(frameQWTtype_);
    sides->setContentsMargins(0, 0, 0, 0);

    auto* input = new QGroupBox("Input File :- *.TDV ; *.TSS ; *.TSL", frameQWTtype_);
    controls::NameWidget(input, "F_InputSelect", "456");
    auto* in = new QVBoxLayout(input);
    fDrive1_ = new controls::DriveList(input);
    controls::NameWidget(fDrive1_, "F_Drive1");
    fDir1_ = new controls::FolderList(input);
    controls::NameWidget(fDir1_, "F_Dir1");
    fFiles_ = new controls::FileList(input);
    controls::NameWidget(fFiles_, "F_Files");
    fFiles_->SetPattern(kNoType);
    fFile_ = YellowOnBlue(new QLabel(input));
    controls::NameWidget(fFile_, "F_File");
    fFile_->setMinimumHeight(fFile_->fontMetrics().height() + 10);
    for (QWidget* w : std::initializer_list<QWidget*>{fDrive1_, fDir1_, fFiles_, fFile_}) in->addWidget(w);

    auto* output = new QGroupBox("Output Library: ", frameQWTtype_);
    controls::NameWidget(output, "F_OutputSelect", "4511");
    auto* out = new QVBoxLayout(output);
    fDrive2_ = new controls::DriveList(output);
    controls::NameWidget(fDrive2_, "F_Drive2");
    fDir2_ = new controls::FolderList(output);
    controls::NameWidget(fDir2_, "F_Dir2");
    fLibs_ = new controls::FileList(output);
    controls::NameWidget(fLibs_, "F_Libs");
    fLibs_->SetPattern(kNoType);
    fLib_ = new QLineEdit(output);
    controls::NameWidget(fLib_, "F_Lib");
    fLib_->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{fDrive2_, fDir2_, fLibs_, fLib_}) out->addWidget(w);
    sides->addWidget(input);
    sides->addWidget(output);

    connect(fDrive1_, &controls::DriveList::Changed, this, [this] { ChangeDrive(fDir1_, true); });
    connect(fDrive2_, &controls::DriveList::Changed, this, [this] { ChangeDrive(fDir2_, false); });
    connect(fDir1_, &controls::FolderList::Changed, this, [this] { ChangeFolder(true); });
    connect(fDir2_, &controls::FolderList::Changed, this, [this] { ChangeFolder(false); });
    connect(fDir1_, &controls::FolderList::Failed, this, [this] { ShowConvError(engine_.Boxes, 53, ""); });
    connect(fDir2_, &controls::FolderList::Failed, this, [this] { ShowConvError(engine_.Boxes, 53, ""); });
    connect(fFiles_, &controls::FileList::Clicked, this, &DuvaroTab::ClickFile);
    connect(fLibs_, &controls::FileList::Clicked, this, &DuvaroTab::ClickLib);
    // The textEdited signal comes from typing and not from setText, so names the tab fills in
    // itself are not marked as unchecked.
    connect(fLib_, &QLineEdit::textEdited, this, [this] { QWTLibEdited = true; });
    connect(fLib_, &QLineEdit::returnPressed, this, &DuvaroTab::CheckQWTLibName);
    return frameQWTtype_;
}

QGroupBox* DuvaroTab::BuildExportImportFrame() {
    auto* frame = new QGroupBox("DUVARO Import/Export ASCII Database", this);
    controls::NameWidget(frame, "F_ExpImp", "458");
    auto* layout = new QHBoxLayout(frame);
    auto* import = controls::Button(frame, "cmdImport", "Import", "459");
    auto* exportButton = controls::Button(frame, "cmdExport", "Export", "4510");
    layout->addWidget(import);
    layout->addWidget(exportButton);
    layout->addStretch();
    // The button passes just an id, and the host decides what to start for it.
    connect(import, &QPushButton::clicked, this, [this] { host_.StartConverter("KVXFMQWT"); });
    connect(exportButton, &QPushButton::clicked, this, [this] { host_.StartConverter("KVXTOQWT"); });
    return frame;
}

bool DuvaroTab::eventFilter(QObject* watched, QEvent* event) {
    // Setting the text here asks for another paint, but TakeMessage has cleared its flag by then,
    // so the second paint changes nothing and the cycle ends.
    if (watched == fMsg_ && event->type() == QEvent::Paint) TakeMessage();
    if (watched == fLib_ && event->type() == QEvent::FocusOut && QWTLibEdited) {
        // Focus going to a box or another window is no commit.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) CheckQWTLibName();
    }
    // The event goes on to the widget in either case: the filter acts beside the normal handling
    // and does not replace it.
    return QWidget::eventFilter(watched, event);
}

// Puts the tab into its starting state: both sides on the given folder, parts chosen, no names, no
// message and no work device or symbol in the 32-bit kernel. A side whose folder does not open
// keeps its file list.
void DuvaroTab::SetQWTvalues(const std::string& libDirPath) {
    const std::filesystem::path folder = base::PathFromText(libDirPath);
    if (!fDir1_->SetPath(folder)) ShowFiles(fFiles_, folder);
    if (!fDir2_->SetPath(folder)) ShowFiles(fLibs_, folder);
    fLibType_[0]->setChecked(true);
    ClickLibType(0);
    // The flag goes down together with the text; otherwise a message still waiting would come back
    // at the label's next paint.
    messageNew_ = false;
    fMsg_->clear();
    DropWorkDevice32(engine_.K32);
    DropWorkSymbol32(engine_.K32);
}

void DuvaroTab::ClickLibType(int index) {
    QWTLibType = index;
    // A click has already checked the button, but SetQWTvalues and other callers in code rely on
    // this line. The index must be 0 to 2.
    fLibType_[static_cast<std::size_t>(index)]->setChecked(true);
    SetQWTPatterns();
}

void DuvaroTab::SetQWTPatterns() {
    // Both names go with the old type: an input file or library of one type does not match the
    // patterns of another.
    fLib_->clear();
    fFile_->clear();
    QWTInFile_.clear();
    QWTOutLib_.clear();
    const auto type = static_cast<std::size_t>(QWTLibType);
    fFiles_->SetPattern("*" + std::string(QWTInExt[type]));
    fLibs_->SetPattern("*" + std::string(QWTOutExt[type]));
}

void DuvaroTab::ChangeDrive(controls::FolderList* folders, bool input) {
    // The side's name is cleared before the drive is tried, so a drive that fails to open leaves
    // that side without a name. The folder list passed in must belong to the same side as the
    // flag.
    if (input) {
        fFile_->clear();
        QWTInFile_.clear();
    } else {
        fLib_->clear();
        QWTOutLib_.clear();
    }
    if (folders->SetPath((input ? fDrive1_ : fDrive2_)->Drive())) {
        ShowConvError(engine_.Boxes, 53, "");
        return;
    }
    // SetPath called from code raises no Changed signal, so the files are listed by a direct call.
    ChangeFolder(input);
}

void DuvaroTab::ChangeFolder(bool input) {
    if (input) {
        fFile_->clear();
        QWTInFile_.clear();
        ShowFiles(fFiles_, fDir1_->Path());
    } else {
        fLib_->clear();
        QWTOutLib_.clear();
        ShowFiles(fLibs_, fDir2_->Path());
    }
}

void DuvaroTab::ClickFile(int row) {
    const std::filesystem::path file = fFiles_->FileAt(row);
    const std::string name = file.filename().string();
    fFile_->setText(QString::fromStdString(name));
    // The label shows the name as it is, while the name kept for the import is trimmed. A row
    // without a file gives an empty name and leaves the output side untouched.
    QWTInFile_ = std::string(base::TrimBlanks(name));
    if (QWTInFile_.empty()) return;
    fLib_->setText(QString::fromStdString(SuggestedLibName(QWTInFile_, QWTLibType)));
    // The suggestion takes the same path as a typed name, and that call is what fills QWTOutLib_.
    CheckQWTLibName();
}

void DuvaroTab::ClickLib(int row) {
    const std::filesystem::path file = fLibs_->FileAt(row);
    // A name from the list is an existing file that fits the pattern, so it is taken as it stands.
    QWTOutLib_ = file.filename().string();
    fLib_->setText(QString::fromStdString(QWTOutLib_));
}

void DuvaroTab::CheckQWTLibName() {
    QWTLibEdited = false;
    // The qualifier is needed because this method hides the free function of the same name, which
    // forms the library name or returns nothing when it refuses.
    if (auto formed = converter::CheckQWTLibName(fLib_->text().toStdString(), QWTLibType))
        QWTOutLib_ = *formed;
    else
        prompts_.Beep();
    // The field ends up showing the name in force: the newly formed one, or after a refusal the
    // earlier one. With PARTS kept and a refused entry typed over it, the field goes back to
    // PARTS.
    fLib_->setText(QString::fromStdString(QWTOutLib_));
}

void DuvaroTab::ClickConvert() {
    // Convert can be triggered while typed text has not yet been checked, so it is settled here
    // before the names are tested.
    if (QWTLibEdited) CheckQWTLibName();
    if (base::TrimBlanks(QWTInFile_).empty() || base::TrimBlanks(QWTOutLib_).empty()) {
        prompts_.Beep();
        fLib_->setFocus();
        return;
    }
    // From here to EndConversion there is no early return, so a conversion the host has admitted
    // is also ended.
    if (!host_.BeginConversion()) return;
    drawPace_.Begin();
    yieldPace_.Begin();
    const ImportPaths paths{Joined(fFiles_->Path(), QWTInFile_), Joined(fLibs_->Path(), QWTOutLib_)};
    switch (QWTLibType) {
        case 0:
            ImportQWTParts(engine_, *this, paths);
            break;
        case 1:
            ImportQWTSymbols(engine_, *this, paths);
            break;
        default:
            ImportQWTPackages(engine_, *this, paths);
            break;
    }
    // The pace may have held back the final text, and no later call would bring it; taking it here
    // leaves the label on the outcome.
    TakeMessage();
    // The import may have created the library, so the output list is read again to show it.
    fLibs_->Refresh();
    host_.EndConversion();
}

void DuvaroTab::ShowMessage(const std::string& text) {
    message_ = text;
    // TakeMessage prefers progress to plain text, so old progress must go or it would hide this
    // message.
    progress_.reset();
    MessageWaits();
}

void DuvaroTab::ShowProgress(const ElementProgress& progress) {
    // The progress is stored as data, and its text is formed in TakeMessage. Steps that are
    // overtaken before a draw cost no formatting.
    progress_ = progress;
    MessageWaits();
}

void DuvaroTab::MessageWaits() {
    // A run shows a text for every element, far more than are drawn: the label takes the latest
    // at the pace, and whenever anything else draws it, such as a box over the window.
    messageNew_ = true;
    if (drawPace_.Due()) {
        TakeMessage();
        // The import is running inside a click handler, so a queued update would wait for the
        // event loop; repaint draws at once.
        fMsg_->repaint();
    }
}

void DuvaroTab::TakeMessage() {
    // The flag is read and cleared in one step before the text is set, so each stored message
    // reaches the label once at most.
    if (!std::exchange(messageNew_, false)) return;
    fMsg_->setText(base::ToQString(progress_ ? progress_->Text() : message_));
}

void DuvaroTab::Yield() {
    if (!yieldPace_.Due()) return;
    // The label gets the latest text first, so the paint events that run next already show it.
    TakeMessage();
    LetWindowEventsRun();
}

void DuvaroTab::LockQWTControls(bool busy) {
    fTypeSelect_->setEnabled(!busy);
    frameQWTtype_->setEnabled(!busy);
    // Convert is hidden while busy, whereas the type and picker frames stay visible but disabled;
    // calling with false undoes all three.
    fConvert_->setVisible(!busy);
}

}  // namespace converter::ui
