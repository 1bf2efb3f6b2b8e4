#include "converter/ui/conv_main_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "base/ini_file.h"
#include "base/paths.h"
#include "base/qt_text.h"
#include "common/ini_directories.h"
#include "common/localisation.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "converter/cmd_token.h"
#include "converter/conv_errors.h"
#include "converter/dbase_info.h"
#include "converter/local_files.h"
#include "converter/sys_tables.h"
#include "converter/ui/database_converter_standin.h"
#include "converter/ui/database_preview.h"
#include "converter/ui/database_tab.h"
#include "converter/ui/duvaro_tab.h"
#include "converter/ui/library_tab.h"
#include "converter/work_databases.h"
#include "platform/controls/prompts.h"
#include "platform/controls/widget_setup.h"

namespace converter::ui {
namespace {

constexpr char kCaption[] = "Zuzud32- Conversion Manager";

// The hourglass for as long as it lives.
class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// frmSplash: shown while the window fills itself.
class FrmSplash final : public QWidget {
    static constexpr int kPictureSide = 40;

  public:
    FrmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
        controls::NameWidget(this, "frmSplash");
        auto* row = new QHBoxLayout(this);
        // The program's picture, stretched to the height of the two lines beside it.
        auto* image = controls::NameWidget(new QLabel(this), "Image1");
        image->setPixmap(QApplication::windowIcon().pixmap(kPictureSide, kPictureSide));
        image->setScaledContents(true);
        image->setFixedSize(kPictureSide, kPictureSide);
        row->addWidget(image);
        auto* layout = new QVBoxLayout;
        row->addLayout(layout, 1);
        auto* title = new QLabel("Zuzud32 Conversion Manager", this);
        controls::NameWidget(title, "lblTitle", "451");
        auto* wait = new QLabel("Please, wait for loading ...", this);
        controls::NameWidget(wait, "lblWait", "3978");
        for (QLabel* label : {title, wait}) {
            label->setAlignment(Qt::AlignCenter);
            layout->addWidget(label);
        }
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        setMinimumSize(322, 61);  // 4830 x 915 twips
    }
};

// The command line as the tokenizer takes it: each argument whole, in quotes.
std::string QuotedArguments(const std::vector<std::string>& arguments) {
    std::string line;
    for (const auto& argument : arguments) line += "\"" + argument + "\" ";
    return line;
}

}  // namespace

FrmQ32ConvMain::FrmQ32ConvMain(ConversionEngine& engine, controls::Prompts& prompts,
                               common::HelpDisplay& help)
    : QWidget(nullptr),
      engine_(engine),
      prompts_(prompts),
      helpDisplay_(help),
      helpState_(help, engine.Boxes) {
    controls::NameWidget(this, "frmQ32_ConvMain", "451");
    setWindowTitle(kCaption);
    // A fixed border with no maximise button, where the window manager follows the hints.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    BuildWidgets();
}

FrmQ32ConvMain::~FrmQ32ConvMain() = default;

void FrmQ32ConvMain::BuildWidgets() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    tbConverter_ = new QTabWidget(this);
    controls::NameWidget(tbConverter_, "tbConverter");
    tbConverter_->addTab(BuildLibraryTab(), "Library Conversion");
    tbConverter_->addTab(BuildDatabaseTab(), "Database Conversion");
    DuvaroTabHost host;
    host.BeginConversion = [this] { return BeginConversion(); };
    host.EndConversion = [this] { EndConversion(); };
    host.StartConverter = [this](const char* id) { StartConverter(id); };
    host.Help = [this] { ClickHelp(); };
    host.Close = [this] { close(); };
    duvaro_ = new DuvaroTab(engine_, prompts_, std::move(host), tbConverter_);
    tbConverter_->addTab(duvaro_, "DUVARO Conversion");
    tbConverter_->setUsesScrollButtons(false);
    // By mouse or keyboard: the user's change of tab, as filling the tabs sets none.
    connect(tbConverter_, &QTabWidget::currentChanged, this, &FrmQ32ConvMain::ClickTab);
    layout->addWidget(tbConverter_, 1);
    sbStatus_ = new QStatusBar(this);
    controls::NameWidget(sbStatus_, "sbStatus");
    sbStatus_->setSizeGripEnabled(false);
    layout->addWidget(sbStatus_);
    auto* second = new QStatusBar(this);
    controls::NameWidget(second, "sbStatus2");
    second->setSizeGripEnabled(false);
    second->setFixedHeight(2);
    layout->addWidget(second);
}

QWidget* FrmQ32ConvMain::BuildLibraryTab() {
    LibraryTabHost host;
    host.BeginConversion = [this] { return BeginConversion(); };
    host.EndConversion = [this] { EndConversion(); };
    host.SetStatus = [this](const std::string& text) { SetStatus(text); };
    host.Help = [this] { ClickHelp(); };
    host.Close = [this] { close(); };
    host.WorkDatabasesReplaced = [this] { database_->WorkDatabasesReplaced(); };
    host.Overwrite = &Overwrite;
    host.HelpState = &helpState_;
    library_ = new LibraryTab(engine_, prompts_, std::move(host), this);
    return library_;
}

QWidget* FrmQ32ConvMain::BuildDatabaseTab() {
    DatabaseTabHost host;
    host.BeginConversion = [this] { return BeginConversion(); };
    host.EndConversion = [this] { EndConversion(); };
    host.SetStatus = [this](const std::string& text) { SetStatus(text); };
    host.Help = [this] { ClickHelp(); };
    host.Close = [this] { close(); };
    // Designs are kept in the job folder of the settings; the program's folder is not the user's.
    host.JobFolder = [this] {
        return jobFolder_.empty() ? base::PathFromText(serverDir_) / "Job" : base::PathFromText(jobFolder_);
    };
    database_ = new DatabaseTab(engine_, prompts_, std::move(host), this);
    return database_;
}

bool FrmQ32ConvMain::Load(const ConvStart& start) {
    std::optional<WaitCursor> wait(std::in_place);
    serverDir_ = base::PathText(start.ServerDir);
    helpState_.HelpFile = common::HelpFilePath(serverDir_, "Kvxconvt");
    BuildFontLocal(engine_.Boxes, serverDir_);
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());

    FrmSplash splash;
    common::ui::LocaliseForm(&splash, common::ui::SelectUIFont());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        splash.move(screen->availableGeometry().center() - QPoint(splash.sizeHint().width() / 2, 0));
    splash.show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    splash.repaint();

    if (!FormFill()) return false;

    std::string line = QuotedArguments(start.Arguments);
    const auto iniToken = NextCmdToken(line);
    if (!iniToken) {
        wait.reset();
        ShowConvError(engine_.Boxes, 57, "");
        return false;
    }
    AP_AutoHelp(engine_, NextCmdToken(line).value_or(""));
    engine_.K32.Strings.SetString("IniFile", *iniToken);
    if (!FormFill32()) return false;
    database_->Preview()->FillPageList();
    ConvertTables32(engine_);

    host_ = std::make_unique<ConverterHost>(engine_.K16, serverDir_);
    for (const char* id : {kImportId, kExportId})
        host_->SetFactory(id, [id] { return std::make_unique<DatabaseConverterStandIn>(id); });
    messaging_ = std::make_unique<AppMessaging>(engine_, *host_, *this);
    host_->SetRequestHandler(
        [this](const std::string& aname, const std::string& command) { ConverterRequest(aname, command); });
    host_->SetOwnCommand([this](const std::string& command) { messaging_->AP_ExeCmd(command); });
    messaging_->AP_AppState(-1, 0);
    SetHelpContext(0);

    const base::IniFile ini =
        base::IniFile::Load(base::PathFromText(IniFileName)).value_or(base::IniFile::Parse(""));
    const common::IniDirectories folders = common::ReadIniDirectories(ini);
    duvaro_->SetQWTvalues(folders.LibDirPath);
    library_->SetLibFolder(base::PathFromText(folders.LibDirPath));
    database_->SetDbaseFolder(base::PathFromText(folders.LibDirPath));
    jobFolder_ = folders.JobDirPath;
    library_->Filltree(false);
    ReadLayerDefaults(engine_, ini);
    SetLayers16(engine_);
    SetHelpContext(0);
    common::ui::InstallHelpKeys(this, helpState_);

    splash.close();
    // 6510 x 6855 twips by design, grown to what the tabs and the pickers need in this font, and no
    // taller than the screen leaves room for with the title bar: the lists give way first.
    QSize size = sizeHint().expandedTo(QSize(640, 560));
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        constexpr int kTitleBar = 60;
        size.setHeight(std::min(size.height(), screen->availableGeometry().height() - kTitleBar));
    }
    setFixedSize(size);
    show();
    CentreWindow();
    return true;
}

bool FrmQ32ConvMain::FormFill() {
    if (!NewWorkDbase16(engine_)) return false;
    GetDbaseInfo16(engine_);
    SetStatus(common::GetLocalMessage("Done", "4522"));
    Overwrite = {};
    BusyFlag = 0;
    FillTab();
    return true;
}

bool FrmQ32ConvMain::FormFill32() {
    KS_IniFile32();
    if (!NewWorkDbase32(engine_)) return false;
    ResetHierStack32(engine_);
    return true;
}

void FrmQ32ConvMain::KS_IniFile32() {
    if (auto stored = engine_.K32.Strings.GetString("IniFile")) IniFileName = *stored;
}

void FrmQ32ConvMain::FillTab() {
    const std::pair<const char*, const char*> captions[] = {
        {"Library Conversion", "4592"}, {"Database Conversion", "4599"}, {"DUVARO Conversion", "45150"}};
    for (int i = 0; i < 3; ++i)
        tbConverter_->setTabText(
            i, base::ToQString(common::GetLocalMessage(captions[i].first, captions[i].second)));
    tbConverter_->setCurrentIndex(0);
}

void FrmQ32ConvMain::ClickTab(int index) {
    if (index != 0) SetStatus("");
    if (index == 1) database_->Preview()->RedrawToCentre();
    SetHelpContext(index + 1);
}

void FrmQ32ConvMain::ClickHelp() {
    helpDisplay_.CallWinHelp(common::HelpFilePath(serverDir_, "KVXCONVT"), common::kHelpContents, "Zuzud32");
}

void FrmQ32ConvMain::SetHelpContext(std::int32_t menu) {
    helpState_.SetHelpContext(menu, 0, 0, 0, AutoHelpOn(engine_));
}

void FrmQ32ConvMain::SetStatus(const std::string& text) {
    // The line takes every text at once, and draws it there and then only at the pace: a run sets
    // a text for every item, and the window draws the last one when it next draws.
    if (statusPace_.Due()) {
        sbStatus_->showMessage(base::ToQString(text));
        return;
    }
    sbStatus_->setUpdatesEnabled(false);
    sbStatus_->showMessage(base::ToQString(text));
    sbStatus_->setUpdatesEnabled(true);
}

void FrmQ32ConvMain::CentreWindow() {
    common::ui::CentreForm(this);
}

bool FrmQ32ConvMain::BeginConversion() {
    if (BusyFlag != 0) return false;
    BusyFlag = -1;
    statusPace_.Begin();
    tbConverter_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return true;
}

void FrmQ32ConvMain::EndConversion() {
    // What was asked for during the run, up to its last moment, is answered while it still runs:
    // a close among it is refused rather than carried out once the run has ended.
    SettleWindowEvents();
    QApplication::restoreOverrideCursor();
    BusyFlag = 0;
    tbConverter_->setEnabled(true);
}

void FrmQ32ConvMain::StartConverter(const char* id) {
    PutDefIniValues(engine_);
    tbConverter_->setEnabled(false);
    std::string caption;
    if (messaging_->AP_CheckBusy(false, caption)) {
        tbConverter_->setEnabled(true);
        return;
    }
    std::string error;
    bool started = false;
    {
        WaitCursor wait;
        started = host_->InitializeApp(id, 0, error);
    }
    if (!started) {
        engine_.Boxes.Show(common::GetLocalMessage("Can't start: ", "45149") + id, "Zuzud32",
                           common::kBoxOk | common::kBoxExclamation | common::kBoxSystemModal);
        tbConverter_->setEnabled(true);
    }
}

void FrmQ32ConvMain::ConverterRequest(const std::string& aname, const std::string& command) {
    host_->ProcessCmd(aname, command);
    tbConverter_->setEnabled(BusyFlag == 0);
    // A converter released here is freed once its own call has returned; a window closed meanwhile
    // has let the host and its converters go already.
    QTimer::singleShot(0, this, [this] {
        if (host_) host_->ReleaseRetired();
    });
}

std::string FrmQ32ConvMain::Caption() const {
    return base::FromQString(windowTitle());
}

std::int32_t FrmQ32ConvMain::WindowState() const {
    if (isMinimized()) return 1;
    if (isMaximized()) return 2;
    return 0;
}

void FrmQ32ConvMain::SetWindowState(std::int32_t state) {
    if (state == 1)
        showMinimized();
    else if (state == 2)
        showMaximized();
    else
        showNormal();
}

bool FrmQ32ConvMain::Activate(const std::string& caption) {
    const QString wanted = base::ToQString(caption);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == wanted) {
            window->showNormal();
            window->raise();
            window->activateWindow();
            return true;
        }
    }
    return false;
}

void FrmQ32ConvMain::SetBusyCursor(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void FrmQ32ConvMain::Unload() {
    close();
}

void FrmQ32ConvMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible() && (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) == 0) CentreWindow();
}

void FrmQ32ConvMain::closeEvent(QCloseEvent* event) {
    if (BusyFlag != 0) {
        event->ignore();
        return;
    }
    if (!unloaded_) {
        unloaded_ = true;
        helpState_.CloseHelp();
        engine_.K16.DB_DiscardDataBase();
        engine_.K32.Database.DiscardDataBase();
        messaging_.reset();
        host_.reset();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != this && window->isVisible()) window->close();
    }
    event->accept();
    QApplication::quit();
}

}  // namespace converter::ui
