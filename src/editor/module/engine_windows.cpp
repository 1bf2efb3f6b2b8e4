/*
 * Opens the editor's dialogs and menus for the engine and turns what the user did there into
 * values the engine can use. The text, hole and padstack dialogs run to their end inside the call,
 * while the properties and entry attributes windows stay open, are reused from call to call and
 * are dropped when they cannot show the asked object. Taking a padstack needs two calls in order:
 * ChoosePadstack leaves the dialog's result in `chosen_`, and TakeChosenPadstack turns it into a
 * number in the package. Choices that outlast a call, such as the text size, the active layers and
 * the last padstack number, go into the shared editor state.
 */
#include "editor/module/engine_windows.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

#include "base/paths.h"
#include "base/rounding.h"
#include "common/command_lists.h"
#include "common/ui/help_keys.h"
#include "editor/dialogs/item_text_reader.h"
#include "editor/dialogs/padstack_choice.h"
#include "editor/dialogs/ui/entry_attributes_window.h"
#include "editor/dialogs/ui/hole_attributes_dialog.h"
#include "editor/dialogs/ui/padstack_create_dialog.h"
#include "editor/dialogs/ui/properties_window.h"
#include "editor/dialogs/ui/text_block_dialog.h"
#include "editor/parts/ui/part_text_window.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/database.h"
#include "kernel/env.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/controls/text_bridge.h"

namespace editor::module {
namespace {

constexpr int kSyntaxErrorMessage = 86;

// Copies the reader's records field by field into the engine's own types, so that the engine does
// not depend on the dialogs. The braces fill the fields by position, so a field added or moved in
// either record must be matched here; the visible flag turns from a number into a bool, with 0 as
// hidden.
engine::TypedObjects Typed(const dialogs::ItemTextResult& result) {
    engine::TypedObjects typed;
    typed.Items = result.TextItemRecords;
    for (const dialogs::TextEntryRec& e : result.TextEntryRecords)
        typed.Entries.push_back(
            {e.X, e.Y, e.PaShiftX, e.PaShiftY, e.PaAngle, e.Name, e.SimName, e.Visible != 0, e.SwapLevel});
    for (const dialogs::TextPadRec& p : result.TextPadRecords) typed.Pads.push_back({p.X, p.Y, p.Rotation});
    return typed;
}

}  // namespace

// `prompts_` takes its titles from `state_`, so `state_` has to be initialised first; the order of
// the members in the class decides that, not the order of this list.
DialogEngineWindows::DialogEngineWindows(LibMain& main, common::ui::ServerContext& context)
    : main_(main),
      state_(main.State()),
      context_(context),
      prompts_(*context.Prompts, state_.ProgramTitle, state_.DialogTitle) {
    prompts_.SetOwner(&main);
}

// Both windows are children of the main window, which may have destroyed them already. The
// QPointers are null in that case, and deleting null does nothing.
DialogEngineWindows::~DialogEngineWindows() {
    delete properties_;
    delete entryAttributes_;
}

std::vector<std::string> DialogEngineWindows::LayerNames() const {
    std::vector<std::string> names;
    for (const common::LayerEntry& layer : common::BuildLayerTable()) names.push_back(layer.Name);
    return names;
}

// Builds the table on the first call and keeps it for the life of this object. A library directory
// changed in the settings after that does not lead to a second read.
const common::SimModelTable& DialogEngineWindows::SimModels() {
    if (!simModelsRead_) {
        simModels_ =
            common::BuildSimModelTable(context_.FileIo, base::PathFromText(state_.Settings.LibDirPath));
        simModelsRead_ = true;
    }
    return simModels_;
}

void DialogEngineWindows::ShowEditorMessage(int number, std::string_view text) {
    prompts_.ShowEditorMessage(number, text);
}

// Returns the text only if the user accepted it and it is not empty. The size and the line gap are
// kept in the settings in either case, so a cancelled window still passes them on.
std::optional<std::string> DialogEngineWindows::EditTextBlock(std::string_view text, bool existing) {
    EditorSettings& settings = state_.Settings;
    const dialogs::ui::TextBlockRequest request{std::string(text), existing, settings.TextSizeChoice,
                                                settings.TextLineGap};
    QPointer<LibMain> alive(&main_);
    dialogs::ui::TextBlockResult result;
    {
        dialogs::ui::TextBlockDialog dialog(request, settings, *context_.Prompts, &main_);
        common::ui::InstallHelpKeys(&dialog, context_.Help);
        dialog.exec();
        // exec() runs its own event loop, in which the main window can go away. The settings
        // belong to that window's state, so nothing of them may be touched before this check.
        if (!alive) return std::nullopt;
        result = dialog.Result();
    }
    // The size choice counts from 1 and the combo box from 0, so choice 3 selects index 2. A
    // choice of 0 has no row and leaves the box as it is.
    settings.TextSizeChoice = result.TextSizeChoice;
    settings.TextLineGap = result.TextLineGap;
    // The settings panel shows the size the window chose; the window itself is gone by now.
    if (auto* sizes = main_.findChild<QComboBox*>("F_Tsize"); sizes != nullptr && settings.TextSizeChoice > 0)
        sizes->setCurrentIndex(settings.TextSizeChoice - 1);
    if (result.TextAccepted == 0 || result.TextBuffer.empty()) return std::nullopt;
    return result.TextBuffer;
}

// The text window calls `reader` to check what was typed, and each check overwrites `read`. The
// records returned at the end are therefore those of the last check, and no second parse is
// needed.
std::optional<engine::TypedObjects> DialogEngineWindows::EditItemText(
    const engine::ItemTextQuestion& question) {
    const EditorSettings& settings = state_.Settings;
    dialogs::ItemTextResult read;
    auto reader = [&](const std::string& text) {
        dialogs::ItemTextRequest request;
        request.Text = text;
        request.EditDomain = state_.Session.EditDomain;
        request.EditKind = state_.Session.EditKind;
        request.BaseItem = dialogs::ItemTextBase(question.BaseItem, question.BaseKind);
        // The scale and the unit name in the caption are picked by the same test, index 1 for
        // millimetres and 0 for any other unit. They must stay in step, or the caption would name
        // a unit the numbers are not read in.
        request.UnitScale = settings.UnitScale[settings.UnitIndex == kUnitMm ? 1 : 0];
        request.CoordScale = settings.CoordScale;
        request.MaxGapSize = settings.MaxGapSize;
        read = dialogs::ParseItemText(request);
        const bool accepted = read.TextAccepted != 0;
        // A rejected text is reported here, and the selection returned below gives the window the
        // place of the error.
        if (!accepted) prompts_.ShowEditorMessage(kSyntaxErrorMessage, dialogs::ItemTextErrorText(read));
        return parts::ui::TextCheck{accepted, read.SelStart, read.SelLength};
    };
    QPointer<LibMain> alive(&main_);
    const std::string caption = prompts_.Local("Edit Graphic Item(s) in ", "1150") +
                                settings.UnitNames[settings.UnitIndex == kUnitMm ? 1 : 0];
    parts::ui::PartTextWindow window(controls::ToQt(caption), question.Text, reader, &main_);
    const auto accepted = window.Run();
    // `read` is tested as well as the window's answer, so that records of a rejected text never
    // reach the engine.
    if (!alive || !accepted || read.TextAccepted == 0) return std::nullopt;
    return Typed(read);
}

// Builds the window on the first call and reuses it until CloseProperties. The symbol, the setup
// and `ended` are bound when it is built; a call that finds the window open passes on only `kind`
// and `index`. Returns false, with the window closed, if the object cannot be shown.
bool DialogEngineWindows::ShowProperties(std::int32_t kind, std::int32_t index, std::function<void()> ended) {
    const kernel::SymbolId symbol = state_.Session.CurSymbolId;
    if (properties_ == nullptr) {
        layerNames_ = LayerNames();
        kernel::SymbolHeaderRec header;
        // A symbol whose header cannot be read counts as having simulation code 0.
        const std::int32_t simCode = kernel::S_ReadSymbol(symbol, header) != 0 ? header.SimCode : 0;
        dialogs::ui::PropertiesSetup setup{state_.Settings, state_.Session.EditDomain, layerNames_, simCode,
                                           state_.Settings.LineSize};
        dialogs::ui::PropertiesHooks hooks;
        // The picked object changed in the design: the view draws it anew, at its new place, and
        // then its highlight.
        hooks.ShowPicked = [this] {
            // The picked record still holds the object as it was before the change, so it is read
            // again before anything is drawn from it.
            RereadPickedObject(state_.Picked, state_.Session.CurSymbolId);
            main_.RefreshView();
            main_.RedrawPickedObject();
        };
        hooks.ActivateLayer = [this](std::int32_t layer) { ActivateLayer(layer); };
        hooks.EndOperation = std::move(ended);
        // Runs both steps of the padstack choice in one go. A cancelled dialog stops before the
        // second step, which would otherwise work on a result the user had turned down.
        hooks.ChoosePadstack = [this, symbol]() -> std::optional<std::int32_t> {
            if (!ChoosePadstack()) return std::nullopt;
            return TakeChosenPadstack(symbol);
        };
        // The picked index is looked up when the name is checked, not when the window is built, so
        // the check follows the pick while the window stays open.
        hooks.EntryNameTaken = [this, symbol](std::string_view name) {
            return IsEntryNameTaken(0, symbol, state_.Picked.PickedIndex, name);
        };
        properties_ =
            new dialogs::ui::PropertiesWindow(symbol, setup, std::move(hooks), *context_.Prompts, &main_);
        common::ui::InstallHelpKeys(properties_, context_.Help);
    }
    if (!properties_->ShowFor(kind, index)) {
        CloseProperties();
        return false;
    }
    properties_->show();
    properties_->raise();
    // A unit switched meanwhile would make the window's typed values mean another unit.
    SetUnitMenuEnabled(false);
    return true;
}

// Does nothing if the main window has no such menu. ShowProperties disables it and CloseProperties
// enables it again, so a new way of closing the window has to go through CloseProperties.
void DialogEngineWindows::SetUnitMenuEnabled(bool enabled) {
    if (QMenu* unit = main_.MenuNamed("M_UnitType")) {
        unit->menuAction()->setEnabled(enabled);
        unit->setEnabled(enabled);
    }
}

void DialogEngineWindows::CloseProperties() {
    // The window may be closing from its own handler, which still runs.
    if (properties_ == nullptr) return;
    SetUnitMenuEnabled(true);
    properties_->hide();
    // Deletion waits for the event loop, but the pointer is cleared at once. PropertiesShown is
    // then false straight away, and the next ShowProperties builds a new window instead of
    // reviving the dying one.
    properties_->deleteLater();
    properties_ = nullptr;
}

bool DialogEngineWindows::PropertiesShown() const {
    return properties_ != nullptr && properties_->isVisible();
}

// The setup is read from the session only when the window is built, whereas the symbol is passed
// anew with each entry. If the entry cannot be shown, the window is dropped and the result is
// false.
bool DialogEngineWindows::ShowEntryAttributes(std::int32_t index) {
    if (entryAttributes_ == nullptr) {
        const dialogs::ui::EntryAttributesSetup setup{SimModels(), state_.Session.EditSymbolUse,
                                                      state_.Session.EditStartEntryCount};
        entryAttributes_ = new dialogs::ui::EntryAttributesWindow(setup, *context_.Prompts, &main_);
        common::ui::InstallHelpKeys(entryAttributes_, context_.Help);
    }
    if (!entryAttributes_->ShowEntry({state_.Session.CurSymbolId, index})) {
        HideEntryAttributes();
        return false;
    }
    entryAttributes_->show();
    entryAttributes_->raise();
    return true;
}

// Despite its name this gives the window up for deletion, so the next ShowEntryAttributes builds
// it again with the session's values of that time.
void DialogEngineWindows::HideEntryAttributes() {
    if (entryAttributes_ == nullptr) return;
    entryAttributes_->hide();
    entryAttributes_->deleteLater();
    entryAttributes_ = nullptr;
}

bool DialogEngineWindows::EntryAttributesShown() const {
    return entryAttributes_ != nullptr && entryAttributes_->isVisible();
}

void DialogEngineWindows::EditHoleAttributes() {
    dialogs::ui::HoleAttributesDialog dialog(state_.Session.CurSymbolId, state_.Settings, *context_.Prompts,
                                             &main_);
    common::ui::InstallHelpKeys(&dialog, context_.Help);
    dialog.exec();
}

bool DialogEngineWindows::ChoosePadstack() {
    layerNames_ = LayerNames();
    dialogs::ui::PadstackSelectRequest request;
    request.PadstackSelectMode = 1;
    request.LibDirPath = base::PathFromText(state_.Settings.LibDirPath);
    request.PadstackLibPath = base::PathFromText(state_.Session.PadstackSourcePath);
    request.LayerNames = layerNames_;
    request.Help = &context_.Help;
    QPointer<LibMain> alive(&main_);
    dialogs::ui::PadstackSelectDialog dialog(request, state_.Settings, prompts_, *context_.Prompts, &main_);
    common::ui::InstallHelpKeys(&dialog, context_.Help);
    dialog.exec();
    if (!alive) return false;
    // The result is stored even when the user cancelled, so TakeChosenPadstack may follow only a
    // call that returned true.
    chosen_ = dialog.Result();
    return chosen_.DialogChoice != 0 && !chosen_.Cancelled;
}

// Uses up the work symbol the selection dialog filled. A padstack that is already in this package
// is only looked up by its number, while one from elsewhere is brought into the package by
// TempSymbolToPadstack. An empty result leaves the session's last number unchanged.
std::optional<std::int32_t> DialogEngineWindows::TakeChosenPadstack(kernel::SymbolId package) {
    std::optional<std::int32_t> taken;
    if (chosen_.PadstackSourceMode == 1 && chosen_.PadstackPackageId == package) {
        // One of the package's own: the work symbol is named after its number, "# 1".
        const std::string name(kernel::E_Text(kernel::O_GetName(kernel::S_Symbol(kPadstackWorkSymbol))));
        // The key comes from the work symbol's name, so the name has to be read before the symbol
        // is deleted. A key of 0 or less means that no padstack was taken.
        const kernel::Key key = dialogs::KeyOfPadstackText(name);
        kernel::OM_Delete(kernel::DB_SymbMap(), kPadstackWorkSymbol);
        if (key > 0) taken = key;
    } else {
        taken = TempSymbolToPadstack(prompts_, kPadstackWorkSymbol, package, 0);
    }
    // New pads take the padstack last given.
    if (taken) state_.Session.LastPadstackNumber = *taken;
    return taken;
}

// The dialog reports success with the choice -1; any other value returns nothing and leaves the
// session's last number alone. On success that number becomes the default for the next padstack.
std::optional<std::int32_t> DialogEngineWindows::CreatePadstack(kernel::SymbolId package) {
    layerNames_ = LayerNames();
    dialogs::ui::PadstackCreateRequest request;
    request.CurSymbolId = package;
    request.PadstackEditing = state_.Session.PadstackEditing;
    request.LastPadstackNumber = state_.Session.LastPadstackNumber;
    request.LayerNames = layerNames_;
    QPointer<LibMain> alive(&main_);
    dialogs::ui::PadstackCreateDialog dialog(request, state_.Settings, prompts_, &main_);
    common::ui::InstallHelpKeys(&dialog, context_.Help);
    dialog.exec();
    if (!alive || dialog.Result().DialogChoice != -1) return std::nullopt;
    state_.Session.LastPadstackNumber = dialog.Result().LastPadstackNumber;
    return dialog.Result().LastPadstackNumber;
}

// Acts only for source modes 0 and 1: mode 0 offers a name and mode 1 asks for one. The library is
// the one the padstack came from, or the one in the settings if the session has no source path.
void DialogEngineWindows::SavePadstack() {
    const EditSession& s = state_.Session;
    if (s.PadstackSourceMode != 0 && s.PadstackSourceMode != 1) return;
    const std::string& library =
        s.PadstackSourcePath.empty() ? state_.Settings.PadstackLibPath : s.PadstackSourcePath;
    const PadstackSaveMode mode =
        s.PadstackSourceMode == 0 ? PadstackSaveMode::OfferName : PadstackSaveMode::AskName;
    (void)SavePadstackToLibrary(prompts_, mode, s.CurSymbolId, s.CurSymbolName, base::PathFromText(library));
}

// Borrows the layer menu's title item to show the caption and puts its text back afterwards. `px`
// and `py` are in the view's own coordinates and are rounded to whole pixels, so 10.6 becomes 11,
// before they are mapped to the screen.
std::optional<std::int32_t> DialogEngineWindows::AskLayer(std::string_view caption, double px, double py) {
    QAction* place = main_.MenuItem("M_PlaceLayer");
    auto* view = main_.findChild<QWidget*>("ViewPicture");
    if (place == nullptr || view == nullptr) return std::nullopt;
    const QString kept = place->text();
    // Qt reads a single ampersand in a menu text as a shortcut mark, so "A & B" has to be passed
    // as "A && B" to appear as written.
    place->setText(controls::ToQt(caption).replace("&", "&&"));
    QPointer<LibMain> alive(&main_);
    QPointer<QAction> keptAction(place);
    const bool chosen = main_.PopupLayerMenu(view->mapToGlobal(QPointF(px, py).toPoint()));
    if (!alive) return std::nullopt;
    // The text is restored before the choice is looked at, so that a dismissed menu does not keep
    // the caption.
    if (keptAction) keptAction->setText(kept);
    if (!chosen) return std::nullopt;
    const EditorSettings& s = state_.Settings;
    // The popup itself only tells whether a layer was chosen; which one is read from the selected
    // layer of the active side.
    return s.SelectedLayer[s.ActiveSide == 1 ? 1 : 0];
}

// A number outside the table, such as -1, counts as active, so objects without a real layer are
// not held back by a layer switch. ActivateLayer ignores the same numbers, since they have no flag
// to set.
bool DialogEngineWindows::LayerActive(std::int32_t layer) const {
    return layer < 0 || layer >= kLayerCount ||
           state_.Options.ActiveLayers[static_cast<std::size_t>(layer)] != 0;
}

void DialogEngineWindows::ActivateLayer(std::int32_t layer) {
    if (layer < 0 || layer >= kLayerCount) return;
    state_.Options.ActiveLayers[static_cast<std::size_t>(layer)] = 1;
}

// Fires the menu item instead of setting the option, so that whatever is connected to the item
// runs too. It returns first if the labels already show, and so does not fire the item a second
// time.
void DialogEngineWindows::ShowNumberLabels(bool pads) {
    const DisplayOptions& o = state_.Options;
    if (pads ? o.ShowPadNumbers : o.ShowEntryNumbers) return;
    if (QAction* item = main_.MenuItem(pads ? "M_Pnumber" : "M_Enumber")) item->trigger();
}

}  // namespace editor::module
