/*
 * Connects the menu items to their commands and holds the handlers for options, layers, units and
 * the two popup menus. WireMenus makes one helper that wraps a handler with its help announcement
 * and lends it to the three wiring templates. Handlers change the shared state, then call
 * ApplyState or, where less has changed, refresh only the ticks or the view. The popups work
 * through flags: they clear one, run the menu and read what the chosen item's handler left there.
 */
#include "editor/workspace/ui/lib_main.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

#include "common/design_services.h"
#include "common/help_context.h"
#include "editor/workspace/design_lookups.h"
#include "editor/workspace/menu_help.h"
#include "editor/workspace/ui/edit_kinds.h"
#include "editor/workspace/ui/main_menus.h"
#include "editor/workspace/ui/view_printer.h"
#include "editor/workspace/units.h"
#include "platform/controls/text_bridge.h"

// The menu commands of the main window: each wired to its action, with its help announced.
namespace editor {
namespace {

// The editor's help keeps this name whatever the module's file is called.
constexpr const char* kHelpFileName = "KVXLIBED.HLP";

}  // namespace

void LibMain::WireMenus() {
    // Every command announces its place in the help tree, before it runs or, for some, after.
    const auto on = [this](const std::string& name, auto handler) {
        QAction* action = menus_->Action(name);
        // A name without a menu item is skipped, so its handler is never connected.
        if (action == nullptr) return;
        // The help entry is looked up once, at wiring, and kept in the handler.
        connect(action, &QAction::triggered, this, [this, handler, help = MenuHelpFor(name)] {
            // Decided before the command runs, so a command that starts or ends renumbering is
            // judged by the state it found.
            const bool quiet = help && help->QuietWhileRenumbering && state_.Session.RenumberActive;
            if (help && !help->AfterCommand && !quiet) AnnounceHelp(help->Position);
            // A handler such as BeginEdit can return after the window is gone; the announcement
            // afterwards would then reach a dead object.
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
    WireViewMenus(on);
    WirePreferenceMenus(on);
    WireOptionMenus(on);
}

// A template because the helper is a lambda that itself accepts any handler type. Its definition
// must stay in this file, where WireMenus instantiates it.
template <typename On>
void LibMain::WireViewMenus(const On& on) {
    // This names the object inside state_, so handlers capturing it by reference stay valid after
    // the function has returned, for as long as the window lives.
    DisplayOptions& o = state_.Options;
    on("M_TrueSize", [this, &o] {
        // The flag means "off": a set bit turns true size off, and each use flips that bit alone.
        // The options keep the choice for later layout edits, while the view's working flags
        // change only if layout is the current domain.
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
        // With a symbol chosen its items are marked to match the new setting; without one, only
        // the option changes.
        if (state_.Session.CurSymbolId != 0) {
            MarkHrfItems(state_.Session.CurSymbolId, o.ShowHrfItems ? kernel::kMarkShown : 0,
                         state_.Session.EditDomain);
        }
        ApplyState();
    });
    on("M_PAtext", [this, &o] { Toggle(o.ShowPaText); });
    on("M_Enumber", [this, &o] {
        // The numbers' display is left alone while renumbering is under way.
        if (state_.Session.RenumberActive) return;
        o.ShowEntryNumbers = !o.ShowEntryNumbers;
        // ShowNumbers follows whichever of the two number switches was used last; M_Pnumber sets
        // it in the same way.
        o.ShowNumbers = o.ShowEntryNumbers;
        ApplyState();
    });
    on("M_Pnumber", [this, &o] {
        if (state_.Session.RenumberActive) return;
        o.ShowPadNumbers = !o.ShowPadNumbers;
        o.ShowNumbers = o.ShowPadNumbers;
        ApplyState();
    });
}

template <typename On>
void LibMain::WirePreferenceMenus(const On& on) {
    DisplayOptions& o = state_.Options;
    on("M_PlayerTop", [this, &o] {
        // Swaps 0 and 1, and M_LayerSq swaps 0 and 2 by the same trick. Both work only while the
        // field holds one of its two values: a 1 in StackedLayers would stay 1.
        o.ActiveLayerOnTop = 1 - o.ActiveLayerOnTop;
        ApplyState();
    });
    on("M_LayerSq", [this, &o] {
        o.StackedLayers = 2 - o.StackedLayers;
        ApplyState();
    });
    on("M_Measure", [this, &o] {
        o.MeasureMode = !o.MeasureMode;
        // Only the caption changes with the mode, so the item's text is set directly without
        // ApplyState.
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
}

template <typename On>
void LibMain::WireOptionMenus(const On& on) {
    DisplayOptions& o = state_.Options;
    // The helper `on` is used only during wiring, but the choice is written long after, so it must
    // refer to a field that lives as long as the window.
    const auto choose = [this, &on](const std::string& name, int index, std::int32_t& choice) {
        on(name + "(" + std::to_string(index) + ")", [this, index, &choice] {
            choice = index;
            // Only the ticks follow from these choices; the view is not redrawn.
            menus_->ApplyChecks(MenuChecks(state_.Options, state_.Settings));
        });
    };
    // This group and the next write the same field, so a pick in one replaces a pick in the other.
    // Their numbers, 0 to 15 here and from 32 there, must not overlap.
    for (int i = 0; i < 16; ++i) choose("M_Scolor", i, o.ColourChoice);
    for (int i : {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 62, 63})
        choose("M_Ccolor", i, o.ColourChoice);
    for (int i = 0; i < 5; ++i) choose("M_DrawStyle", i, o.StyleChoice);
    // Goes back to the layer last selected for that side.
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
    // Read by PopupQuery when its menu has closed.
    on("M_Yes", [&o] { o.QueryAnswer = true; });
    on("M_No", [&o] { o.QueryAnswer = false; });
    on("M_Help", [this] {
        const std::string file = (programDir_ / kHelpFileName).string();
        Context().HelpSystem->CallWinHelp(file, common::kHelpContents, "Zuzud32");
    });
}

// The side must be 0 or 1 and the layer a valid index, as both are used unchecked. The chosen
// layer is switched on as well, while layers already active stay so.
void LibMain::ChooseLayer(std::int32_t side, std::int32_t layer) {
    state_.Settings.ActiveSide = side;
    state_.Settings.SelectedLayer[static_cast<std::size_t>(side)] = layer;
    state_.Options.ActiveLayers[static_cast<std::size_t>(layer)] = 1;
    // Tells PopupLayerMenu that its menu was not merely dismissed.
    state_.Options.LayerChosen = true;
    menus_->ApplyChecks(MenuChecks(state_.Options, state_.Settings));
    RefreshView();
}

// Needs the menus built and the design attached, and a layer table of at least kLayerCount
// entries.
void LibMain::NameLayerItems() {
    const common::LayerTable layers = common::BuildLayerTable();
    std::array<std::string, kLayerCount> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = layers[i].Name;
    menus_->SetLayerNames(names);
}

bool LibMain::PopupLayerMenu(const QPoint& globalPos) {
    // Cleared first, so that an earlier choice from the menu bar does not count as an answer.
    state_.Options.LayerChosen = false;
    QMenu* menu = menus_->Menu("M_Layer");
    // The popup is the same menu that hangs in the menu bar, so the caption is shown only while it
    // serves as a popup.
    menus_->ShowPlaceCaption(true);
    QPointer<LibMain> alive(this);
    menu->exec(globalPos);
    // Checked before the caption is taken away, since menus_ dies with the window.
    if (!alive) return false;
    menus_->ShowPlaceCaption(false);
    return state_.Options.LayerChosen;
}

bool LibMain::PopupQuery(const std::string& question, const QPoint& globalPos) {
    // Dismissing the popup therefore counts as No.
    state_.Options.QueryAnswer = false;
    // Qt takes a single ampersand as a shortcut mark; "R&D" is passed as "R&&D" and shows as
    // "R&D".
    menus_->Action("M_Query")->setText(controls::ToQt(question).replace("&", "&&"));
    QPointer<LibMain> alive(this);
    menus_->Menu("M_Conf")->exec(globalPos);
    // The pointer is tested first, because the state may be read only while the window exists.
    return alive && state_.Options.QueryAnswer;
}

void LibMain::Toggle(bool& flag) {
    flag = !flag;
    // Worked out after the flip, since the colour depends on the options, and before ApplyState
    // redraws the view.
    state_.View.DrawColor = DrawColourFor(state_.Session.EditDomain, state_.Options);
    ApplyState();
}

void LibMain::SetUnit(std::int32_t unit) {
    // Choosing the current unit still runs ApplyState, which sets the ticks again.
    if (state_.Settings.UnitIndex == unit) return ApplyState();
    state_.Settings.UnitIndex = unit;
    ApplyState();
}

}  // namespace editor
