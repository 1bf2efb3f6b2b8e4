/*
 * Builds the editor's main window and carries out its edit commands. OnLoad attaches the design,
 * reads the settings and menu table, creates the widgets and wires the menus, in an order where
 * later steps use what earlier ones made. Commands then change the shared EditorState and call
 * ApplyState, which brings menus, panels, caption and the published record into line with it.
 * BeginEdit leads from one edit to the next through the lifecycle object and the dialogs. The
 * window can be destroyed while a dialog runs, so the code after one checks a QPointer before
 * touching members.
 */
#include "editor/workspace/ui/lib_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

#include "base/paths.h"
#include "common/design_services.h"
#include "common/help_context.h"
#include "common/ui/help_keys.h"
#include "editor/workspace/design_lookups.h"
#include "editor/workspace/edit_tables.h"
#include "editor/workspace/editor_folders.h"
#include "editor/workspace/editor_messages.h"
#include "editor/workspace/menu_help.h"
#include "editor/workspace/menu_reader.h"
#include "editor/workspace/ui/edit_kinds.h"
#include "editor/workspace/ui/edit_view.h"
#include "editor/workspace/ui/main_menus.h"
#include "editor/workspace/ui/settings_panel.h"
#include "editor/workspace/ui/status_line.h"
#include "editor/workspace/ui/tool_ribbons.h"
#include "editor/workspace/ui/view_printer.h"
#include "editor/workspace/ui/zoom_panel.h"
#include "editor/workspace/units.h"
#include "editor/workspace/view_geometry.h"
#include "kernel/kernel.h"
#include "platform/controls/drawing_surface.h"
#include "platform/controls/text_bridge.h"

namespace editor {
namespace {

// The editor's help keeps this name whatever the module's file is called.
constexpr const char* kHelpProgramName = "KVXLIBED";

// Kinds other than symbol and part, 0 included, count as layout.
std::int32_t DomainOf(std::int32_t kind) {
    return kind == kKindSymbol || kind == kKindPart ? kDomainSchematic : kDomainLayout;
}

}  // namespace

// Initialisation follows the order of declaration: state_ refers into stateOwner_, prompts_ refers
// to desktopPrompts_ and two titles in state_, and lifecycle_ takes parts of state_ and prompts_.
// Reordering these members in the class would bind references to objects not yet made.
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

// A false return comes before BuildWindow, so the widget pointers are still null then. The user
// has seen at least one message by that point.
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
    Context().Registry.AP_ReadAppList();
    // Set before the menu table is read, because the unreadable-file message below uses it as its
    // title.
    state_.ProgramTitle = prompts_.Local("Library Editor", "99827");
    // The layout domain is in force only while units and settings are loaded; it goes back to
    // kDomainNone below, as no edit is open yet.
    state_.Session.EditDomain = kDomainLayout;
    InitEditUnits(state_.Settings);
    const auto menuFile = programDir_ / kMenuFileName;
    const MenuReadResult menu = ReadMenuTable(menuFile, state_.Menu);
    if (!menu.Ok) {
        // An unreadable file gives two messages, first the path and then the general one; a file
        // that was read but is not acceptable gives only the second.
        if (menu.FileUnreadable) {
            controls::MessageRequest request;
            request.Text = prompts_.Local("Can't read file: ", "99365") + base::PathForMessage(menuFile);
            request.Title = state_.ProgramTitle;
            request.Icon = controls::MessageIcon::Warning;
            desktopPrompts_.Message(this, request);
        }
        prompts_.ShowEditorMessage(kMenuProfileMessage, "");
        return false;
    }
    // Needed before LoadSettings, which passes it to LoadEditTables.
    state_.View.DrawModeBase = 4;
    state_.View.ViewDrawFlags = kTrueSizeOff;
    state_.Options.LayoutViewFlags = kTrueSizeOff;
    state_.Options.SchematicViewFlags = 0;
    LoadSettings(kDomainLayout);
    // DefaultZoom is valid only after LoadSettings, so the zoom is taken from it here and not
    // earlier.
    state_.View.ZoomFactor = state_.Settings.DefaultZoom;
    state_.Session.EditDomain = kDomainNone;
    state_.Session.EditKind = 0;
    state_.Options.ScrollBarsOn = false;
    Context().Help.HelpFile = common::HelpFilePath(base::PathText(programDir_), kHelpProgramName);
    // WireMenus and NameLayerItems work on menus_, which BuildWindow creates, and ApplyState also
    // needs the ribbons, panels and view. The help filter is made before ApplyState so that this
    // first call already installs it.
    BuildWindow();
    WireMenus();
    helpKeys_ = new common::ui::HelpKeyFilter(this, Context().Help);
    NameLayerItems();
    ApplyState();
    // Set after the first ApplyState, which therefore does not publish; the record is written
    // once, explicitly, when the window has been shown.
    started_ = true;
    show();
    PublishState();
    return true;
}

void LibMain::OnUnload() {
    // A host's "EX" closes whatever runs; an open edit is ended as End Edit ends it, unasked.
    state_.Operation = OperationState{};
    if (state_.Session.CurSymbolId != 0 && state_.Session.EditDomain != kDomainNone) {
        lifecycle_.EndEdit(state_.Session.EditKind, state_.Session.EditDomain);
    }
}

// Besides reading the tables, this puts the working choices back to their defaults: side 0, style
// 0 and colour 32, which is the item M_Ccolor(32). Callers lose what the user had picked there.
void LibMain::LoadSettings(std::int32_t domain) {
    Context().Registry.AP_ReadAppList();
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
    // With no usable library folder both tables stay empty, since they were cleared first.
    if (!Context().FileIo.CheckDir(folder)) return;
    simModels_ = common::BuildSimModelTable(Context().FileIo, folder);
    // The first entry stays out of the settings' copy, so entry n of simModels_ is entry n - 1 of
    // SimModelTable: entry 3 here is entry 2 there. The + 1 relies on the built table holding at
    // least one entry.
    state_.Settings.SimModelTable.assign(simModels_.begin() + 1, simModels_.end());
}

// Creates the widgets and connects their signals. It must run once, before anything that uses
// menus_, view_, ribbons_, zoomPanel_ or status_.
void LibMain::BuildWindow() {
    // Works out at 636 by 398 pixels.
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

    zoomPanel_ = new ZoomPanel(state_, desktopPrompts_, prompts_, central);
    outer->addWidget(zoomPanel_);
    connect(zoomPanel_, &ZoomPanel::GridChanged, this, &LibMain::RefreshView);
    connect(zoomPanel_, &ZoomPanel::ZoomChanged, this, &LibMain::ApplyState);

    auto* middle = new QHBoxLayout;
    ribbons_ = new ToolRibbons(state_.Menu, controls::PathToQt(programDir_ / "icons" / "editor"), central);
    view_ =
        new EditView(state_.Session, state_.Settings, state_.View, state_.Options, state_.Picked, central);
    middle->addWidget(ribbons_);
    // The stretch of 1 gives the view the width left over by the ribbons.
    middle->addWidget(view_, 1);
    outer->addLayout(middle, 1);

    status_ = new StatusLine(state_, this);
    outer->addWidget(status_);

    ribbons_->FillFunctionRibbon(0);
    connect(ribbons_, &ToolRibbons::Hint, this, [this](const QString& text) { SetMsgLine(text); });
    ribbons_->SetShortcutLead(prompts_.Local(" (Shortcut: *", "99116"));
    connect(ribbons_, &ToolRibbons::FunctionPressed, this, [this](int kind, int function) {
        // Help positions count functions and options from 1, with 0 for no option. Function 2 of
        // kind 3 gives {5, 3, 3, 0}, and its option 0 gives {5, 3, 3, 1}.
        if (state_.Session.SelDialogClosed) AnnounceHelp({5, kind, function + 1, 0});
    });
    connect(ribbons_, &ToolRibbons::OptionPressed, this, [this](int kind, int function, int option) {
        AnnounceHelp({5, kind, function + 1, option + 1});
    });
    // The view keeps looking at this one record, so the operation must be changed in place and
    // never moved elsewhere.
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
        // A grid drawn as chosen clears the line, which also removes the warning left by an
        // earlier adjusted one.
        if (!adjusted) return SetMsgLine({});
        desktopPrompts_.Beep();
        SetMsgLine(controls::ToQt(prompts_.Local(
            "Selected grid cannot be displayed in current precision. Grid adjusted", "991455")));
    });
    // Connected only now because view_ did not exist when the panel's other signals were
    // connected.
    connect(zoomPanel_, &ZoomPanel::FitWanted, view_, &EditView::FitObject);
    zoomPanel_->FillZoomModes(0);
}

void LibMain::AnnounceHelp(const std::array<std::int32_t, 4>& position) {
    Context().Help.SetHelpContext(position[0], position[1], position[2], position[3],
                                  common::ReadAutomaticHelpFlag());
}

void LibMain::SetEditDialogs(EditDialogs* dialogs) {
    // Not owned. Before OnLoad has finished, the pointer is only stored, as there may be no menus
    // to update; the ApplyState in OnLoad then takes it into account.
    dialogs_ = dialogs;
    if (started_) ApplyState();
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
    // Commands that change what is open or shown end here. The items named below are used without
    // a null check, so a renamed or removed menu item must be changed here too.
    const EditSession& s = state_.Session;
    const bool open = s.EditOpen;
    const bool canEdit = dialogs_ != nullptr;
    menus_->ApplyChecks(MenuChecks(state_.Options, state_.Settings));
    // Relies on the kinds from part to padstack being consecutive numbers, with an M_FSI item for
    // each.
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
        // Loading and saving wait until no edit is open, the reverse of printing and copying
        // above.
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
    zoomPanel_->setVisible(state_.Options.SettingsPanelOn);
    view_->SetScrollBarsShown(state_.Options.ScrollBarsOn);
    view_->SyncScrollBars();
    zoomPanel_->setEnabled(open);
    zoomPanel_->Fill();
    view_->setEnabled(open);
    // The caption without a name is set first and stands when nothing is open; an open edit
    // replaces it below.
    setWindowTitle(controls::ToQt(prompts_.Local("Zuzud32 - Library Editor ()", "1154")));
    if (open) {
        // A padstack's caption holds name and source: untranslated, P1 from LIB reads "Zuzud32 -
        // Editing Padstack (P1/LIB)". A symbol's has the name alone, followed by the text for its
        // simulation code, which a package does not get.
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
    // Values other than 1 become 0, so that the side stays a valid index into the two selected
    // layers.
    state_.Settings.ActiveSide = state_.Settings.ActiveSide == 1 ? 1 : 0;
    if (helpKeys_ != nullptr) WatchHelpKeys();
    // An unloaded window has emptied its record; nothing may write it again.
    if (started_ && IsLoaded()) PublishState();
    // Drawn last, when options, scroll bars and side are settled.
    RefreshView();
}

void LibMain::PublishState() {
    Context().Registry.AP_PublishState(true, state_.Operation.OpState);
}

std::int32_t LibMain::EditOpen() const {
    // Reads through stateOwner_, as State() and CloseGuard do.
    return stateOwner_->Session.EditOpen ? -1 : 0;
}

QAction* LibMain::MenuItem(const std::string& name) const {
    return menus_->Action(name);
}

QMenu* LibMain::MenuNamed(const std::string& name) const {
    return menus_->Menu(name);
}

void LibMain::RefreshView() {
    // May be called before BuildWindow, when there is nothing to draw.
    if (view_ != nullptr) view_->RefreshView();
}

void LibMain::RedrawPickedObject() {
    if (view_ != nullptr) view_->ShowPickedObject();
}

void LibMain::ShowZoomValue() {
    zoomPanel_->ShowZoomValue();
}

// Ends the open edit, lets the user choose an object of the given kind and opens it. The early
// returns leave the present edit open: no dialogs, another tool busy, or the user wanting to go
// back.
void LibMain::BeginEdit(std::int32_t kind) {
    if (dialogs_ == nullptr) return;
    // Leaving the open edit for another one waits until no other tool of the suite is busy; the
    // check names the busy one to the user.
    if (Context().Registry.AP_CheckOthersBusy(false).Busy) return;
    // Work on the old edit stops before the user is asked, and the old edit is ended only after
    // the answer.
    EndingEdit();
    if (lifecycle_.WantsToReturnToEdit()) return;
    EditSession& s = state_.Session;
    view_->SetBusy(true);
    // Receives the kind and domain about to begin, unlike EndEditCommand, which passes the current
    // ones. The ribbon is filled again only when the kind really changes.
    const EditEnd end = lifecycle_.EndEdit(kind, DomainOf(kind));
    if (end.KindChanged) ribbons_->FillFunctionRibbon(kind);
    // prompts_ refers to this string, so the boxes that follow carry the new title.
    state_.DialogTitle = kind == kKindPart      ? "Part"
                         : kind == kKindSymbol  ? "Symbol"
                         : kind == kKindPackage ? "Package"
                                                : "Padstack ";
    // The dialogs below may return after the window has been destroyed, and s lies in its state.
    QPointer<LibMain> alive(this);
    if (kind == kKindPart) {
        dialogs_->RunPartEditor(s);
    } else if (kind == kKindPadstack) {
        s.PadstackEditing = true;
        dialogs_->ChoosePadstack(s);
    } else {
        s.PadstackEditing = false;
        dialogs_->ChooseSymbol(s);
        // The order of the tests matters: s may be read only while the window lives. No symbol
        // together with a choice other than 0 means that a new object is to be created.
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
    // The part editor has done its work in its own dialog, so a part opens no edit in the view.
    if (kind != kKindPart && lifecycle_.OpenEdit(kind)) {
        // The layers drawn are those of the object chosen, as its preview showed them.
        if (DomainOf(kind) == kDomainLayout) {
            // If the used layers cannot be found, the former selection stays.
            if (const auto used = UsedLayers(s.CurSymbolId)) state_.Options.ActiveLayers = *used;
        }
        // The modes of the new kind are filled in before the object is fitted to the view.
        zoomPanel_->FillZoomModes(kind);
        view_->FitObject();
    }
    // The last edit's words ("Normalizing : ...") do not belong to the view now drawn.
    SetMsgLine({});
    // Runs even when nothing was opened, because the former edit has already ended and its menus
    // and caption must go.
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
    // The hook runs before Restore, so that no operation is still working on the object being put
    // back.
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
    // The picture is drawn again first, so that the clipboard gets the current state and not the
    // last one painted.
    RefreshView();
    QGuiApplication::clipboard()->setImage(view_->Surface().Scene());
}

void LibMain::SetMsgLine(const QString& text) {
    // The status line exists only from BuildWindow on. Text sent through prompts_ ends here too,
    // so nothing may write to the message line earlier.
    status_->SetMessage(text);
}

void LibMain::ShowPosition(double x, double y) {
    status_->ShowPosition(x, y);
}

}  // namespace editor
