/*
 * Runs one window for two jobs, chosen by setup_.TemplateMode: writing an update template from a
 * part library, or updating libraries from a template. ShowMode shows the widgets for the job, and
 * the F_CreUpd button starts either one through ClickCreUpd. In update mode ClickSelect has to
 * store a template path before that button is enabled, and the button is disabled again after each
 * run. Log text from the run is passed back through a callback into F_Error.
 */
#include "viewer/massupdate/ui/mass_update_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "base/paths.h"
#include "base/qt_text.h"
#include "common/localisation.h"
#include "common/ui/help_keys.h"
#include "common/ui/hourglass.h"
#include "common/ui/localise_form.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/widget_setup.h"
#include "viewer/massupdate/template_format.h"
#include "viewer/massupdate/template_run.h"

namespace massupdate::ui {
namespace {

using controls::Button;
using controls::NameWidget;

using common::GetLocalMessage;
using common::Msg;

constexpr Msg kCreateCaption{"Creating Part Library Update Template", 1263};
constexpr Msg kUpdateCaption{"Executing Mass Part Library Update", 1291};
constexpr Msg kCreateButton{"Create", 1261};
constexpr Msg kUpdateButton{"Update", 991372};
constexpr Msg kSelectLibrary{" Select Part Library File", 12176};
constexpr Msg kSelectTemplate{" Select Template file for Part Library update", 12182};
constexpr Msg kCreating{" Creating Template Files", 1264};
constexpr Msg kTemplateTitle{"Template File Name:", 12199};
constexpr Msg kTemplate{"Template: ", 12201};
constexpr Msg kCreatedOk{" created OK", 1262};
constexpr Msg kSelecting{" Selecting Template File", 12184};
constexpr Msg kSelectTitle{"Select Template file", 12181};
constexpr Msg kGoingToUpdate{"You are going to update Part library.", 12228};
constexpr Msg kTemplateFile{"Template file:  ", 12200};
constexpr Msg kClickUpdate{"Click 'Update' to start processing ", 1256};
constexpr Msg kUpdating{"Updating from Template file:  ", 12210};
constexpr Msg kCompleted{"Updating completed ", 12208};

QString Text(const Msg& msg) {
    return base::ToQString(GetLocalMessage(msg));
}

}  // namespace

LSRLIBDU::LSRLIBDU(MassUpdateSetup setup) : QWidget(nullptr, Qt::Dialog), setup_(std::move(setup)) {
    NameWidget(this, "LSRLIBDU", "1279");
    setWindowTitle("Zuzud32  - Part Library Mass Update");
    // Asks for a title bar without a close button or system menu, which leaves the Close button
    // and Escape as the window's own ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    BuildWidgets();
    common::ui::LocaliseForm(this, setup_.Context.Font);
    common::ui::InstallHelpKeys(this, setup_.Context.Help);
    F_Files->SetPattern("*.PART");
    (void)F_Files->SetPath(setup_.PartLibFolder);
    CurPath->setText(QString::fromStdString(base::PathText(setup_.PartLibFolder)));
    // Comes last so that the caption for the current mode replaces the general title set above,
    // including any text LocaliseForm gave it.
    ShowMode();
}

// Creates the widgets of both modes in one layout. Which of them are visible is left to ShowMode,
// so the pointers are valid in either mode.
void LSRLIBDU::BuildWidgets() {
    auto* layout = new QVBoxLayout(this);
    F_PicMain = NameWidget(new QFrame(this), "F_PicMain");
    auto* main = new QVBoxLayout(F_PicMain);
    main->setContentsMargins(0, 0, 0, 0);
    F_Fflst = NameWidget(new QGroupBox("Part Libraries: ", F_PicMain), "F_Fflst", "99552");
    auto* files = new QVBoxLayout(F_Fflst);
    CurPath = NameWidget(new QLabel(F_Fflst), "CurPath");
    CurPath->setTextFormat(Qt::PlainText);
    F_Files = NameWidget(new controls::FileList(F_Fflst), "F_Files");
    F_Files->setMinimumSize(360, 220);
    files->addWidget(CurPath);
    files->addWidget(F_Files);
    main->addWidget(F_Fflst);
    layout->addWidget(F_PicMain);

    F_DispLab = NameWidget(new QLabel(this), "F_DispLab");
    F_DispLab->setTextFormat(Qt::PlainText);
    F_DispLab->setWordWrap(true);
    layout->addWidget(F_DispLab);
    F_Error = NameWidget(new QPlainTextEdit(this), "F_Error");
    F_Error->setReadOnly(true);
    // Unwrapped lines and the fixed-width font set below keep text that is aligned with blanks in
    // straight columns.
    F_Error->setLineWrapMode(QPlainTextEdit::NoWrap);
    F_Error->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    F_Error->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    F_Error->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    F_Error->setMinimumSize(640, 280);
    layout->addWidget(F_Error);

    F_Frame = NameWidget(new QFrame(this), "F_Frame");
    auto* buttons = new QHBoxLayout(F_Frame);
    buttons->setContentsMargins(0, 0, 0, 0);
    F_Select = Button(F_Frame, "F_Select", "Select", "991166");
    // Starts without text because ShowMode labels it Create or Update.
    F_CreUpd = Button(F_Frame, "F_CreUpd", QString());
    F_Close = Button(F_Frame, "F_Close", "&Close", "9917");
    for (auto* button : {F_Select, F_CreUpd, F_Close}) buttons->addWidget(button);
    buttons->addStretch();
    connect(F_Select, &QPushButton::clicked, this, [this] { ClickSelect(); });
    connect(F_CreUpd, &QPushButton::clicked, this, [this] { ClickCreUpd(); });
    connect(F_Close, &QPushButton::clicked, this, [this] { ClickClose(); });
    layout->addWidget(F_Frame);

    F_Msg = NameWidget(new QLabel(this), "F_Msg");
    F_Msg->setTextFormat(Qt::PlainText);
    F_Msg->setFrameShape(QFrame::Panel);
    F_Msg->setFrameShadow(QFrame::Sunken);
    layout->addWidget(F_Msg);
    // Ties the window to the layout's size hint, so it shrinks and grows by itself when widgets
    // are hidden or shown, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void LSRLIBDU::ShowMode() {
    const bool create = setup_.TemplateMode;
    F_PicMain->setVisible(create);
    F_Select->setVisible(!create);
    F_DispLab->setVisible(!create);
    F_Error->setVisible(!create);
    setWindowTitle(Text(create ? kCreateCaption : kUpdateCaption));
    F_CreUpd->setText(Text(create ? kCreateButton : kUpdateButton));
    // Creating can start at once, since CreateTemplate checks the list selection itself. Updating
    // has to wait until ClickSelect has a template.
    F_CreUpd->setEnabled(create);
    SetStatus(GetLocalMessage(create ? kSelectLibrary : kSelectTemplate));
}

void LSRLIBDU::SetStatus(const std::string& text) {
    F_Msg->setText(base::ToQString(text));
    // Draws the text immediately, as the work that follows may block the event loop.
    F_Msg->repaint();
}

void LSRLIBDU::SetLogShown(bool shown) {
    F_Error->setVisible(shown);
    QPalette palette = F_Error->palette();
    palette.setColor(QPalette::Base, shown ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
    // The text colour is fixed together with the background, so a system palette with light text
    // does not make the log unreadable on white.
    palette.setColor(QPalette::Text, Qt::black);
    F_Error->setPalette(palette);
}

void LSRLIBDU::AppendLog(std::string_view text) {
    QString shown = base::ToQString(text);
    shown.replace("\r\n", "\n");
    // The user can move the cursor by clicking in the read-only log, so it is put back at the end
    // before each insertion. insertPlainText adds no line break of its own, so the pieces must
    // bring theirs.
    F_Error->moveCursor(QTextCursor::End);
    F_Error->insertPlainText(shown);
}

void LSRLIBDU::ClickCreUpd() {
    if (setup_.TemplateMode) {
        CreateTemplate();
    } else {
        RunMassUpdate();
        // One selection allows one run: the same template has to be selected again before it can
        // be applied a second time.
        F_CreUpd->setEnabled(false);
    }
}

void LSRLIBDU::CreateTemplate() {
    SetStatus(GetLocalMessage(kCreating));
    const int row = F_Files->currentRow();
    const std::filesystem::path library = F_Files->FileAt(row);
    // The row is tested first because item(row) is null for -1, the value when no row is current.
    // A current row need not be selected, so that is asked separately.
    if (row < 0 || !F_Files->item(row)->isSelected() || library.empty()) return;
    controls::FileRequest request;
    request.Title = GetLocalMessage(kTemplateTitle);
    request.Filter = "Text files (*.TXT)|*.TXT";
    request.Folder = setup_.PartLibFolder;
    request.FileName = DefaultTemplateName(library.filename().string());
    request.DefaultSuffix = "txt";
    request.Save = true;
    const std::optional<std::filesystem::path> chosen = setup_.Context.Prompts->File(this, request);
    if (!chosen || chosen->empty()) return;
    TemplateWrite written = TemplateWrite::WriteFailed;
    {
        // The inner block ends the hourglass as soon as the file is written, before the viewer may
        // be opened.
        const common::ui::Hourglass hourglass;
        written = CreateUpdateTemplate(setup_.Context.FileIo, setup_.Context.Files, *chosen, library,
                                       base::PathText(library));
    }
    if (written != TemplateWrite::Created) return;
    const std::string path = base::PathText(*chosen);
    SetStatus(GetLocalMessage(kTemplate) + base::PathForMessage(*chosen) + GetLocalMessage(kCreatedOk));
    // The callback is optional, and its result is ignored because the template already exists at
    // this point.
    if (setup_.OpenInViewer) (void)setup_.OpenInViewer(path);
}

void LSRLIBDU::ClickSelect() {
    SetStatus(GetLocalMessage(kSelecting));
    // Hides the log of the previous run while a new template is chosen; RunMassUpdate shows it
    // again.
    SetLogShown(false);
    controls::FileRequest request;
    request.Title = GetLocalMessage(kSelectTitle);
    request.Filter = "Text Files (*.TXT)|*.TXT|All Files (*.*)|*.*";
    request.Folder = setup_.PartLibFolder;
    request.DefaultSuffix = "txt";
    const std::optional<std::filesystem::path> chosen = setup_.Context.Prompts->File(this, request);
    if (!chosen || chosen->empty()) {
        // Cancelling also gives up a template chosen earlier. templatePath_ keeps its old value,
        // but the disabled button keeps it from being used until another selection replaces it.
        ForgetTemplate();
        return;
    }
    // The path is stored before the button is enabled, since RunMassUpdate reads it without a
    // check of its own.
    templatePath_ = *chosen;
    TemplateFileName = base::PathText(*chosen);
    F_CreUpd->setEnabled(true);
    const std::string shown = base::PathForMessage(*chosen);
    F_DispLab->setText(base::ToQString("\n" + GetLocalMessage(kGoingToUpdate) + "\n" +
                                       GetLocalMessage(kTemplateFile) + shown));
    SetStatus(GetLocalMessage(kClickUpdate) + shown);
}

void LSRLIBDU::ForgetTemplate() {
    F_CreUpd->setEnabled(false);
    F_DispLab->clear();
    SetStatus(GetLocalMessage(kSelectTemplate));
}

void LSRLIBDU::RunMassUpdate() {
    SetLogShown(true);
    SetStatus(GetLocalMessage(kUpdating) + base::PathForMessage(templatePath_));
    // Each run starts with an empty log, and the heading has to be added after the clearing or it
    // would be lost.
    F_Error->clear();
    AppendLog(UpdateLogHeading());
    {
        const common::ui::Hourglass hourglass;
        TemplateRun run;
        run.TemplatePath = templatePath_;
        run.WorkId = setup_.WorkId;
        // The callback captures this and belongs to the local run object, which is gone when the
        // block ends.
        run.Log = [this](std::string_view text) { AppendLog(text); };
        UpdateFromTemplate(setup_.Context.FileIo, setup_.Context.Files, run);
    }
    SetStatus(GetLocalMessage(kCompleted));
}

// The window is only hidden, not deleted, and WaitFlag in the shared context is set to 0 on each
// way of closing.
void LSRLIBDU::ClickClose() {
    hide();
    setup_.Context.WaitFlag = 0;
}

void LSRLIBDU::closeEvent(QCloseEvent* event) {
    // Refusing the event keeps Qt from closing the window itself, so that WaitFlag is reset here
    // too.
    event->ignore();
    ClickClose();
}

void LSRLIBDU::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget does not close on Escape as a QDialog would, so the key is handled here and
    // the others go to the base class.
    if (event->key() == Qt::Key_Escape) {
        ClickClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace massupdate::ui
