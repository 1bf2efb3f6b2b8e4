#include "editor/workspace/ui/lib_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/paths.h"
#include "common/design_services.h"
#include "common/help_context.h"
#include "common/ui/help_keys.h"
#include "editor/workspace/comma_tokens.h"
#include "editor/workspace/design_lookups.h"
#include "editor/workspace/edit_tables.h"
#include "editor/workspace/editor_folders.h"
#include "editor/workspace/editor_messages.h"
#include "editor/workspace/host_command.h"
#include "editor/workspace/menu_help.h"
#include "editor/workspace/menu_reader.h"
#include "editor/workspace/panel_values.h"
#include "editor/workspace/ui/edit_view.h"
#include "editor/workspace/ui/main_menus.h"
#include "editor/workspace/ui/settings_panel.h"
#include "editor/workspace/ui/tool_ribbons.h"
#include "editor/workspace/ui/view_printer.h"
#include "editor/workspace/units.h"
#include "editor/workspace/view_geometry.h"
#include "kernel/kernel.h"
#include "platform/controls/drawing_surface.h"
#include "platform/controls/text_bridge.h"

namespace editor {
namespace {

constexpr std::int32_t kKindPart = 1;
constexpr std::int32_t kKindSymbol = 2;
constexpr std::int32_t kKindPackage = 3;
constexpr std::int32_t kKindPadstack = 4;
// The editor's help keeps these names whatever the module's file is called.
constexpr const char* kHelpFileName = "KVXLIBED.HLP";
constexpr const char* kHelpProgramName = "KVXLIBED";

std::int32_t DomainOf(std::int32_t kind) {
    return kind == kKindSymbol || kind == kKindPart ? kDomainSchematic : kDomainLayout;
}

}  // namespace

LibMain::LibMain(common::ui::ServerContext& context)
    : ServerMainWindow(context),
      stateOwner_(std::make_unique<EditorState>()),
      state_(*stateOwner_),
      programDir_(base::PathFromText(context.SeverPathText)),
      desktopPrompts_(*context.Prompts),
      prompts_(desktopPrompts_, state_.ProgramTitle, state_.DialogTitle),
      lifecycle_(state_.Session, state_.Settings, state_.Picked, state_.View, state_.Options, prompts_) {
    setObjectName("LIBMAIN");
    prompts_.SetOwner(this);
    prompts_.SetMsgLineSink([this](std::string_view text) { SetMsgLine(controls::ToQt(text)); });
}

LibMain::~LibMain() = default;

bool LibMain::OnLoad() {
    const auto attached = AttachDatabase();
    if (attached) state_.Design = *attached;
    if (!attached) {
        controls::MessageRequest request;
        request.Text = prompts_.Local("Start Main Zuzud32 Application", "991254");
        request.Title = prompts_.Local("Zuzud32 - Library Editor", "99624");
        request.Icon = controls::MessageIcon::Critical;
        desktopPrompts_.Message(this, request);
        return false;
    }
    state_.ProgramTitle = prompts_.Local("Library Editor", "99827");
    state_.Session.EditDomain = kDomainLayout;
    InitEditUnits(state_.Settings);
    const auto menuFile = programDir_ / kMenuFileName;
    const MenuReadResult menu = ReadMenuTable(menuFile, state_.Menu);
    if (!menu.Ok) {
        if (menu.FileUnreadable) {
            controls::MessageRequest request;
            request.Text = prompts_.Local("Can't read file: ", "99365") + menuFile.string();
            request.Title = state_.ProgramTitle;
            request.Icon = controls::MessageIcon::Warning;
            desktopPrompts_.Message(this, request);
        }
        prompts_.ShowEditorMessage(kMenuProfileMessage, "");
        return false;
    }
    state_.View.DrawModeBase = 4;
    state_.View.ViewDrawFlags = kTrueSizeOff;
    state_.Options.LayoutViewFlags = kTrueSizeOff;
    state_.Options.SchematicViewFlags = 0;
    LoadSettings(kDomainLayout);
    state_.View.ZoomFactor = state_.Settings.DefaultZoom;
    state_.Session.EditDomain = kDomainNone;
    state_.Session.EditKind = 0;
    state_.Options.ScrollBarsOn = false;
    Context().Help.HelpFile = common::HelpFilePath(base::PathText(programDir_), kHelpProgramName);
    BuildWindow();
    WireMenus();
    helpKeys_ = new common::ui::HelpKeyFilter(this, Context().Help);
    NameLayerItems();
    ApplyState();
    started_ = true;
    show();
    return true;
}

void LibMain::OnUnload() {
    // A host's "EX" closes whatever runs; an open edit is ended as End Edit ends it, unasked.
    state_.Operation = OperationState{};
    if (state_.Session.CurSymbolId != 0 && state_.Session.EditDomain != kDomainNone) {
        lifecycle_.EndEdit(state_.Session.EditKind, state_.Session.EditDomain);
    }
}

common::TokenList LibMain::SplitCommand(std::string_view command) const {
    const CommaList list = ParseCommaTokens(command);
    common::TokenList tokens;
    for (std::size_t i = 1; i < list.CommaTokens.size(); ++i) {
        tokens.TokenText.push_back(list.CommaTokens[i]);
        tokens.TokenValue.push_back(static_cast<float>(list.CommaValues[i]));
    }
    return tokens;
}

void LibMain::LoadSettings(std::int32_t domain) {
    const base::IniFile ini = LoadSuiteIni();
    LoadEditTables(state_.Settings, state_.View.DrawModeBase);
    ReadIniDirectories(state_.Settings, ini);
    ReadPadstackIni(state_.Settings, ini);
    ResetEditDefaults(state_.Settings, domain);
    TakeDomainDefaults(state_.Settings, state_.View, domain);
    state_.Settings.ActiveSide = 0;
    state_.Options.StyleChoice = 0;
    state_.Options.ColourChoice = 32;
    LoadSimModels();
}

void LibMain::LoadSimModels() {
    state_.Settings.SimModelTable.clear();
    simModels_.clear();
    const std::filesystem::path folder = base::PathFromText(state_.Settings.LibDirPath);
    if (!Context().FileIo.CheckDir(folder)) return;
    simModels_ = common::BuildSimModelTable(Context().FileIo, folder);
    for (std::size_t i = 1; i < simModels_.size(); ++i) {
        state_.Settings.SimModelTable.push_back(
            {simModels_[i].Code, simModels_[i].Items, simModels_[i].Name});
    }
}

void LibMain::BuildWindow() {
    resize(9540 / 15, 5970 / 15);
    menuBar_ = new QMenuBar(this);
    menus_ = std::make_unique<MainMenus>(menuBar_);
    printer_ = std::make_unique<ViewPrinter>(state_, desktopPrompts_);
    printer_->SetMessages(
        [this](std::string_view text, std::string_view id) { return prompts_.Local(text, id); },
        [this](const std::string& text) { SetMsgLine(controls::ToQt(text)); });
    auto* central = this;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setMenuBar(menuBar_);

    settingsPanel_ = new QWidget(central);
    settingsPanel_->setObjectName("F_MenuPan");
    // Two rows, so that the panel fits the window's starting width.
    auto* rows = new QVBoxLayout(settingsPanel_);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QHBoxLayout;
    rows->addLayout(panel);
    auto* zoomLabel = new QLabel(tr("Zoom  Precision"), settingsPanel_);
    zoomLabel->setObjectName("Label1");
    zoomCombo_ = new QComboBox(settingsPanel_);
    zoomCombo_->setObjectName("ZoomCombo");
    zoomCombo_->setEditable(true);
    zoomCombo_->setInsertPolicy(QComboBox::NoInsert);
    zoomCombo_->setMinimumContentsLength(10);
    zoomCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* redraw = new QPushButton(tr("Redra&w"), settingsPanel_);
    redraw->setObjectName("RedrawBtn");
    redraw->setAutoDefault(false);
    zoomMode_ = new QComboBox(settingsPanel_);
    zoomMode_->setObjectName("ZoomMode");
    zoomMode_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* magnifyIn = new QToolButton(settingsPanel_);
    magnifyIn->setObjectName("cmdMagnify(0)");
    magnifyIn->setText("+");
    magnifyIn->setToolTip(tr("Zoom in"));
    auto* magnifyOut = new QToolButton(settingsPanel_);
    magnifyOut->setObjectName("cmdMagnify(1)");
    magnifyOut->setText("-");
    magnifyOut->setToolTip(tr("Zoom out"));
    gridCheck_ = new QCheckBox(tr("Grid:"), settingsPanel_);
    gridCheck_->setObjectName("GridCheck3D");
    for (QWidget* w :
         std::initializer_list<QWidget*>{zoomLabel, zoomCombo_, redraw, zoomMode_, magnifyIn, magnifyOut}) {
        panel->addWidget(w);
    }
    panel->addStretch(1);
    settingsFields_ = new SettingsPanel(state_, desktopPrompts_, settingsPanel_);
    auto* fields = new QHBoxLayout;
    fields->addWidget(gridCheck_);
    fields->addWidget(settingsFields_);
    fields->addStretch(1);
    rows->addLayout(fields);
    outer->addWidget(settingsPanel_);
    connect(settingsFields_, &SettingsPanel::GridChanged, this, &LibMain::RefreshView);

    auto* middle = new QHBoxLayout;
    ribbons_ = new ToolRibbons(state_.Menu, controls::PathToQt(programDir_ / "icons" / "editor"), central);
    view_ =
        new EditView(state_.Session, state_.Settings, state_.View, state_.Options, state_.Picked, central);
    middle->addWidget(ribbons_);
    middle->addWidget(view_, 1);
    outer->addLayout(middle, 1);

    auto* status = new QHBoxLayout;
    msgLine_ = new QLabel(this);
    msgLine_->setObjectName("F_MsgLine");
    msgLine_->setTextFormat(Qt::PlainText);
    xPos_ = new QLabel(this);
    xPos_->setObjectName("F_Xpos");
    yPos_ = new QLabel(this);
    yPos_->setObjectName("F_Ypos");
    status->addWidget(msgLine_, 1);
    status->addWidget(xPos_);
    status->addWidget(yPos_);
    outer->addLayout(status);

    ribbons_->FillFunctionRibbon(0);
    connect(ribbons_, &ToolRibbons::Hint, this, [this](const QString& text) { SetMsgLine(text); });
    ribbons_->SetShortcutLead(prompts_.Local(" (Shortcut: *", "99116"));
    connect(ribbons_, &ToolRibbons::FunctionPressed, this, [this](int kind, int function) {
        if (state_.Session.SelDialogClosed) AnnounceHelp({5, kind, function + 1, 0});
    });
    connect(ribbons_, &ToolRibbons::OptionPressed, this, [this](int kind, int function, int option) {
        AnnounceHelp({5, kind, function + 1, option + 1});
    });
    view_->SetOperation(&state_.Operation);
    connect(view_, &EditView::PositionChanged, this, &LibMain::ShowPosition);
    connect(view_, &EditView::PickedEntryShown, this,
            [this](std::int32_t number, const std::string& name, const std::string& simName) {
                const LocalMessage local = [this](std::string_view text, std::string_view id) {
                    return prompts_.Local(text, id);
                };
                SetMsgLine(controls::ToQt(PickedEntryLine(number, name, simName, local)));
            });
    connect(view_, &EditView::GridDrawn, this, [this](bool adjusted, std::int32_t) {
        if (!adjusted) return SetMsgLine({});
        desktopPrompts_.Beep();
        SetMsgLine(controls::ToQt(prompts_.Local(
            "Selected grid cannot be displayed in current precision. Grid adjusted", "991455")));
    });
    FillZoomModes(0);
    connect(redraw, &QPushButton::clicked, this, &LibMain::ApplyZoomText);
    // A zoom typed or chosen from the list keeps the view where it is.
    const auto keepPlace = [this] {
        zoomMode_->setCurrentIndex(0);
        state_.View.ZoomModeIndex = 0;
        ApplyZoomText();
    };
    connect(zoomCombo_->lineEdit(), &QLineEdit::returnPressed, this, keepPlace);
    connect(zoomCombo_, &QComboBox::activated, this, keepPlace);
    connect(zoomMode_, &QComboBox::activated, this, [this](int index) {
        if (index < 0) return;
        state_.View.ZoomModeIndex = index;
        ApplyZoomText();
    });
    connect(magnifyIn, &QToolButton::clicked, this, [this] {
        state_.View.ZoomFactor = MagnifiedZoom(state_.View.ZoomFactor, 0);
        ApplyState();
    });
    connect(magnifyOut, &QToolButton::clicked, this, [this] {
        state_.View.ZoomFactor = MagnifiedZoom(state_.View.ZoomFactor, 1);
        ApplyState();
    });
    connect(gridCheck_, &QCheckBox::clicked, this, [this](bool on) {
        state_.View.GridOn = on;
        RefreshView();
    });
}

void LibMain::WireMenus() {
    // Every command announces its place in the help tree, before it runs or, for some, after.
    const auto on = [this](const std::string& name, auto handler) {
        QAction* action = menus_->Action(name);
        if (action == nullptr) return;
        connect(action, &QAction::triggered, this, [this, handler, help = MenuHelpFor(name)] {
            const bool quiet = help && help->QuietWhileRenumbering && state_.Session.RenumberActive;
            if (help && !help->AfterCommand && !quiet) AnnounceHelp(help->Position);
            QPointer<LibMain> alive(this);
            handler();
            if (alive && help && help->AfterCommand && !quiet) AnnounceHelp(help->Position);
        });
    };
    on("M_Exit", [this] { close(); });
    on("M_Print", [this] { PrintCommand(); });
    on("M_Psetup", [this] { printer_->Setup(this); });
    on("M_Scopy", [this] { CopyViewCommand(); });
    for (std::int32_t kind = kKindPart; kind <= kKindPadstack; ++kind) {
        on("M_FSI(" + std::to_string(kind) + ")", [this, kind] { BeginEdit(kind); });
    }
    on("M_EndEdit", [this] { EndEditCommand(); });
    on("M_Restore", [this] { RestoreCommand(); });
    DisplayOptions& o = state_.Options;
    on("M_TrueSize", [this, &o] {
        o.LayoutViewFlags ^= kTrueSizeOff;
        if (state_.Session.EditDomain == kDomainLayout) state_.View.ViewDrawFlags = o.LayoutViewFlags;
        ApplyState();
    });
    on("M_PadFrame", [this, &o] {
        o.LayoutViewFlags ^= kPadFramesOn;
        if (state_.Session.EditDomain == kDomainLayout) state_.View.ViewDrawFlags = o.LayoutViewFlags;
        ApplyState();
    });
    on("M_AgapView", [this, &o] { Toggle(o.AirgapView); });
    on("M_MonoLay", [this, &o] { Toggle(o.MonoLayout); });
    on("M_MonoSch", [this, &o] { Toggle(o.MonoSchematic); });
    on("M_HrfView", [this, &o] {
        o.ShowHrfItems = !o.ShowHrfItems;
        if (state_.Session.CurSymbolId != 0) {
            MarkHrfItems(state_.Session.CurSymbolId, o.ShowHrfItems ? kEditMark : 0,
                         state_.Session.EditDomain);
        }
        ApplyState();
    });
    on("M_PAtext", [this, &o] { Toggle(o.ShowPaText); });
    on("M_Enumber", [this, &o] {
        if (state_.Session.RenumberActive) return;
        o.ShowEntryNumbers = !o.ShowEntryNumbers;
        o.ShowNumbers = o.ShowEntryNumbers;
        ApplyState();
    });
    on("M_Pnumber", [this, &o] {
        if (state_.Session.RenumberActive) return;
        o.ShowPadNumbers = !o.ShowPadNumbers;
        o.ShowNumbers = o.ShowPadNumbers;
        ApplyState();
    });
    on("M_PlayerTop", [this, &o] {
        o.ActiveLayerOnTop = 1 - o.ActiveLayerOnTop;
        ApplyState();
    });
    on("M_LayerSq", [this, &o] {
        o.StackedLayers = 2 - o.StackedLayers;
        ApplyState();
    });
    on("M_Measure", [this, &o] {
        o.MeasureMode = !o.MeasureMode;
        menus_->Action("M_Measure")->setText(o.MeasureMode ? tr("Distance:") : tr("X/Y Coords:"));
    });
    for (int i = 0; i < 3; ++i) {
        on("M_XYmeasure(" + std::to_string(i) + ")", [this, &o, i] {
            o.CoordOrigin = i;
            ApplyState();
        });
    }
    on("M_Tbar", [this, &o] {
        o.ToolbarOn = !o.ToolbarOn;
        ApplyState();
    });
    on("M_Sbars", [this, &o] {
        o.ScrollBarsOn = !o.ScrollBarsOn;
        ApplyState();
    });
    on("M_Tpan", [this, &o] {
        o.SettingsPanelOn = !o.SettingsPanelOn;
        ApplyState();
    });
    on("M_Inches", [this] { SetUnit(kUnitInch); });
    on("M_Mm", [this] { SetUnit(kUnitMm); });
    WireOptionMenus(on);
}

template <typename On>
void LibMain::WireOptionMenus(const On& on) {
    DisplayOptions& o = state_.Options;
    const auto choose = [this, &on](const std::string& name, int index, std::int32_t& choice) {
        on(name + "(" + std::to_string(index) + ")", [this, index, &choice] {
            choice = index;
            menus_->ApplyChecks(MenuChecks(state_.Options, state_.Settings));
        });
    };
    for (int i = 0; i < 16; ++i) choose("M_Scolor", i, o.ColourChoice);
    for (int i : {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 62, 63})
        choose("M_Ccolor", i, o.ColourChoice);
    for (int i = 0; i < 5; ++i) choose("M_DrawStyle", i, o.StyleChoice);
    on("M_LayComp", [this] { ChooseLayer(0, state_.Settings.SelectedLayer[0]); });
    on("M_LaySold", [this] { ChooseLayer(1, state_.Settings.SelectedLayer[1]); });
    for (int i = 0; i < 16; ++i) on("M_SelLayC(" + std::to_string(i) + ")", [this, i] { ChooseLayer(0, i); });
    // Solder-side item k shows layer 47 - k.
    for (int k = 16; k < 32; ++k)
        on("M_SelLayS(" + std::to_string(k) + ")", [this, k] { ChooseLayer(1, 47 - k); });
    on("M_SimCode", [this] {
        const EditSession& s = state_.Session;
        if (dialogs_ == nullptr || s.EditDomain != kDomainSchematic || s.CurSymbolId == 0) return;
        QPointer<LibMain> alive(this);
        dialogs_->ChooseSimCode(state_.Session);
        if (!alive) return;
        // The entry attributes window would show the names the new code may have cleared.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "LIBAENTR") top->close();
        }
        ApplyState();
    });
    on("M_ActiveLayers", [this, &o] {
        if (dialogs_ == nullptr) return;
        QPointer<LibMain> alive(this);
        dialogs_->ChooseActiveLayers(o.ActiveLayers);
        if (alive) RefreshView();
    });
    on("M_Yes", [&o] { o.QueryAnswer = true; });
    on("M_No", [&o] { o.QueryAnswer = false; });
    on("M_Help", [this] {
        const std::string file = (programDir_ / kHelpFileName).string();
        Context().HelpSystem->CallWinHelp(file, common::kHelpContents, "Zuzud32");
    });
}

void LibMain::ChooseLayer(std::int32_t side, std::int32_t layer) {
    state_.Settings.ActiveSide = side;
    state_.Settings.SelectedLayer[static_cast<std::size_t>(side)] = layer;
    state_.Options.ActiveLayers[static_cast<std::size_t>(layer)] = 1;
    state_.Options.LayerChosen = true;
    menus_->ApplyChecks(MenuChecks(state_.Options, state_.Settings));
    RefreshView();
}

void LibMain::NameLayerItems() {
    const common::LayerTable layers = common::BuildLayerTable();
    std::array<std::string, kLayerCount> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = layers[i].Name;
    menus_->SetLayerNames(names);
}

bool LibMain::PopupLayerMenu(const QPoint& globalPos) {
    state_.Options.LayerChosen = false;
    QMenu* menu = menus_->Menu("M_Layer");
    menus_->ShowPlaceCaption(true);
    QPointer<LibMain> alive(this);
    menu->exec(globalPos);
    if (!alive) return false;
    menus_->ShowPlaceCaption(false);
    return state_.Options.LayerChosen;
}

bool LibMain::PopupQuery(const std::string& question, const QPoint& globalPos) {
    state_.Options.QueryAnswer = false;
    menus_->Action("M_Query")->setText(controls::ToQt(question).replace("&", "&&"));
    QPointer<LibMain> alive(this);
    menus_->Menu("M_Conf")->exec(globalPos);
    return alive && state_.Options.QueryAnswer;
}

void LibMain::AnnounceHelp(const std::array<std::int32_t, 4>& position) {
    Context().Help.SetHelpContext(position[0], position[1], position[2], position[3],
                                  common::ReadAutomaticHelpFlag());
}

void LibMain::SetEditDialogs(EditDialogs* dialogs) {
    dialogs_ = dialogs;
    if (started_) ApplyState();
}

void LibMain::Toggle(bool& flag) {
    flag = !flag;
    state_.View.DrawColor = DrawColourFor(state_.Session.EditDomain, state_.Options);
    ApplyState();
}

void LibMain::SetUnit(std::int32_t unit) {
    if (state_.Settings.UnitIndex == unit) return ApplyState();
    state_.Settings.UnitIndex = unit;
    ApplyState();
}

void LibMain::WatchHelpKeys() {
    // The ribbons make their buttons anew for each edit kind; installing again moves, not adds.
    installEventFilter(helpKeys_);
    // Dialogs answer the key themselves.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->window() == this) child->installEventFilter(helpKeys_);
    }
}

/// Menu ticks, enabled states and visible parts all follow from the state, in one place.
void LibMain::ApplyState() {
    const EditSession& s = state_.Session;
    const bool open = s.EditOpen;
    const bool canEdit = dialogs_ != nullptr;
    menus_->ApplyChecks(MenuChecks(state_.Options, state_.Settings));
    for (std::int32_t kind = kKindPart; kind <= kKindPadstack; ++kind) {
        QAction* item = menus_->Action("M_FSI(" + std::to_string(kind) + ")");
        item->setEnabled(canEdit);
        item->setChecked(open && s.EditKind == kind);
    }
    menus_->Action("M_EndEdit")->setEnabled(open);
    menus_->Action("M_Print")->setEnabled(open);
    menus_->Action("M_Scopy")->setEnabled(open);
    menus_->Action("M_Restore")->setEnabled(open && s.BackupSymbolId != 0);
    for (const char* name :
         {"M_LoadSmbS", "M_SaveSmbS", "M_LoadSmbL", "M_SaveSmbL", "M_LoadDevice", "M_SaveDevice"}) {
        menus_->Action(name)->setEnabled(!open && canEdit);
    }
    const bool schematic = open && s.EditDomain == kDomainSchematic;
    menus_->Menu("M_Color")->setEnabled(schematic);
    menus_->Menu("M_Style")->setEnabled(schematic);
    menus_->Menu("M_Layer")->setEnabled(open && s.EditDomain == kDomainLayout);
    menus_->Action("M_SimCode")->setEnabled(canEdit && schematic && s.EditKind == kKindSymbol);
    menus_->Action("M_ActiveLayers")->setEnabled(canEdit);
    menus_->Menu("M_View")->setEnabled(open);
    menus_->Menu("M_ViewSch")->setEnabled(s.EditDomain == kDomainSchematic);
    menus_->Menu("M_ViewLay")->setEnabled(s.EditDomain == kDomainLayout);
    menus_->Action("M_HrfView")->setEnabled(s.EditKind == kKindPadstack);
    menus_->Action("M_Pnumber")->setEnabled(s.EditKind == kKindPackage);
    menus_->Menu("M_ViewLay")->setTitle(s.EditKind == kKindPadstack ? tr("&Padstack") : tr("&Package"));
    ribbons_->setVisible(state_.Options.ToolbarOn);
    ribbons_->setEnabled(open);
    settingsPanel_->setVisible(state_.Options.SettingsPanelOn);
    view_->SetScrollBarsShown(state_.Options.ScrollBarsOn);
    view_->SyncScrollBars();
    settingsPanel_->setEnabled(open);
    gridCheck_->setChecked(state_.View.GridOn);
    settingsFields_->Fill();
    zoomCombo_->clear();
    for (const std::string& text : ZoomTexts(state_.Settings, s.EditDomain))
        zoomCombo_->addItem(controls::ToQt(text));
    ShowZoomValue();
    view_->setEnabled(open);
    setWindowTitle(controls::ToQt(prompts_.Local("Zuzud32 - Library Editor ()", "1154")));
    if (open) {
        const bool padstack = s.EditKind == kKindPadstack;
        const std::string title =
            padstack
                ? prompts_.Local("Zuzud32 - Editing Padstack (", "1152") + s.CurSymbolName + "/" +
                      s.CurPadstackSource + ")"
                : (s.EditKind == kKindSymbol ? prompts_.Local("Zuzud32 - Editing Symbol (", "1153")
                                             : prompts_.Local("Zuzud32 - Editing Package (", "1153")) +
                      s.CurSymbolName + ")" +
                      (s.EditKind == kKindSymbol ? common::GetSimCodeText(simModels_, s.CurSymbolId) : "");
        setWindowTitle(controls::ToQt(title));
    }
    state_.Settings.ActiveSide = state_.Settings.ActiveSide == 1 ? 1 : 0;
    if (helpKeys_ != nullptr) WatchHelpKeys();
    RefreshView();
}

QAction* LibMain::MenuItem(const std::string& name) const {
    return menus_->Action(name);
}

QMenu* LibMain::MenuNamed(const std::string& name) const {
    return menus_->Menu(name);
}

void LibMain::RefreshView() {
    if (view_ != nullptr) view_->RefreshView();
}

void LibMain::RedrawPickedObject() {
    if (view_ != nullptr) view_->ShowPickedObject();
}

void LibMain::ShowZoomValue() {
    zoomCombo_->setEditText(controls::ToQt(LengthText(state_.Settings, state_.View.ZoomFactor)));
    state_.View.PickAperture = PickApertureFor(state_.Settings, state_.View.ZoomFactor);
}

void LibMain::ApplyZoomText() {
    ViewState& view = state_.View;
    view.ZoomFactor =
        ZoomFromText(state_.Settings, controls::FromQt(zoomCombo_->currentText()), view.ZoomFactor);
    if (view.ZoomModeIndex == 1) {
        view.ViewX = 0;
        view.ViewY = 0;
    } else if (view.ZoomModeIndex == 2 && state_.Session.CurSymbolId != 0) {
        view_->FitObject();
    }
    ApplyState();
}

void LibMain::FillZoomModes(std::int32_t kind) {
    zoomMode_->clear();
    zoomMode_->addItem(controls::ToQt(prompts_.Local("Current", "99494")));
    zoomMode_->addItem(controls::ToQt(prompts_.Local("Center", "99400")));
    const std::string whole = kind == kKindSymbol     ? prompts_.Local("Symbol", "991150")
                              : kind == kKindPackage  ? prompts_.Local("Package", "99816")
                              : kind == kKindPadstack ? prompts_.Local("Padstack", "991448")
                                                      : prompts_.Local("Symbol/Package", "991457");
    zoomMode_->addItem(controls::ToQt(whole));
    zoomMode_->setCurrentIndex(kind == 0 ? 0 : 2);
    state_.View.ZoomModeIndex = zoomMode_->currentIndex();
}

void LibMain::BeginEdit(std::int32_t kind) {
    if (dialogs_ == nullptr) return;
    EndingEdit();
    if (lifecycle_.WantsToReturnToEdit()) return;
    EditSession& s = state_.Session;
    view_->SetBusy(true);
    const EditEnd end = lifecycle_.EndEdit(kind, DomainOf(kind));
    if (end.KindChanged) ribbons_->FillFunctionRibbon(kind);
    state_.DialogTitle = kind == kKindPart      ? "Part"
                         : kind == kKindSymbol  ? "Symbol"
                         : kind == kKindPackage ? "Package"
                                                : "Padstack ";
    QPointer<LibMain> alive(this);
    if (kind == kKindPart) {
        dialogs_->RunPartEditor(s);
    } else if (kind == kKindPadstack) {
        s.PadstackEditing = true;
        dialogs_->ChoosePadstack(s);
    } else {
        s.PadstackEditing = false;
        dialogs_->ChooseSymbol(s);
        if (alive && s.CurSymbolId == 0 && s.DialogChoice != 0) {
            if (kind == kKindSymbol) {
                lifecycle_.CreateNewSymbol();
            } else {
                lifecycle_.CreateNewPackage(*dialogs_);
            }
        }
    }
    if (!alive) return;
    view_->SetBusy(false);
    if (kind != kKindPart && lifecycle_.OpenEdit(kind)) {
        // The layers drawn are those of the object chosen, as its preview showed them.
        if (DomainOf(kind) == kDomainLayout) {
            if (const auto used = UsedLayers(s.CurSymbolId)) state_.Options.ActiveLayers = *used;
        }
        FillZoomModes(kind);
        view_->FitObject();
    }
    // The last edit's words ("Normalizing : ...") do not belong to the view now drawn.
    SetMsgLine({});
    ApplyState();
    // The keys are the view's once an edit opens, as they are after a click into it.
    if (s.EditOpen) view_->Surface().setFocus();
}

void LibMain::EndEditCommand() {
    EndingEdit();
    if (lifecycle_.WantsToReturnToEdit()) return;
    lifecycle_.EndEdit(state_.Session.EditKind, state_.Session.EditDomain);
    SetMsgLine({});
    ApplyState();
}

void LibMain::RestoreCommand() {
    EndingEdit();
    if (lifecycle_.Restore()) RefreshView();
}

void LibMain::PrintCommand() {
    view_->SetBusy(true);
    printer_->Print(this);
    view_->SetBusy(false);
    RefreshView();
}

void LibMain::CopyViewCommand() {
    RefreshView();
    QGuiApplication::clipboard()->setImage(view_->Surface().Scene());
}

void LibMain::SetMsgLine(const QString& text) {
    msgLine_->setText(" " + text);
    msgLine_->repaint();
}

void LibMain::ShowPosition(double x, double y) {
    double dx = x;
    double dy = y;
    kernel::EntryRec first;
    if (state_.Options.CoordOrigin == kOriginSymbolDatum &&
        kernel::S_ReadEntry(state_.Session.CurSymbolId, 1, first) != 0) {
        dx -= first.X;
        dy -= first.Y;
    }
    // The reference point counts whether or not its marker is shown.
    if (state_.Options.CoordOrigin == kOriginRefPoint) {
        dx -= state_.View.Markers[3].X;
        dy -= state_.View.Markers[3].Y;
    }
    const Readout readout = CursorReadout(state_.Settings, dx, dy, state_.Options.MeasureMode);
    xPos_->setText(controls::ToQt(readout.X));
    yPos_->setText(controls::ToQt(readout.Y));
}

bool LibMain::OnVerb(const std::string& verb, const common::TokenList& fields) {
    using namespace host_command;
    std::string cmd;
    for (int i = 1; i <= fields.Count(); ++i) cmd += (i > 1 ? "," : "") + fields.Text(i);
    (void)verb;
    const HostCommand command =
        ParseHostCommand(cmd, state_.Session.CurSymbolId, state_.Design.WorkHierarchy);
    if (std::holds_alternative<Refresh>(command)) RefreshView();
    if (std::holds_alternative<Maximise>(command)) SetWindowStateCode(2);
    if (std::holds_alternative<Reload>(command)) {
        LoadSettings(state_.Session.EditDomain == kDomainSchematic ? kDomainSchematic : kDomainLayout);
        NameLayerItems();
        ApplyState();
    }
    if (const auto* centre = std::get_if<CentreOn>(&command)) {
        state_.View.ViewX = centre->ViewX;
        state_.View.ViewY = centre->ViewY;
        view_->SyncScrollBars();
        RefreshView();
    }
    if (const auto* zoom = std::get_if<ZoomTo>(&command)) {
        if (const auto placed = PlaceOnBox(zoom->Box, {view_->width(), view_->height()})) {
            state_.View.ViewX = placed->ViewX;
            state_.View.ViewY = placed->ViewY;
            state_.View.ZoomFactor = std::clamp(placed->ZoomFactor, kMinZoom, kMaxZoom);
        }
        ApplyState();
    }
    return !std::holds_alternative<Fail>(command);
}

}  // namespace editor
