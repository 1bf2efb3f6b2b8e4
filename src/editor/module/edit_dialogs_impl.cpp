/*
 * Runs the editor's modal dialogs and carries values between them and the session. Each run
 * follows one path: a request is filled from the session and the editor state, the window runs,
 * and its result is copied back. Symbol selection can start a wizard from inside its window, and
 * the two padstack selections share one routine that differs only by a mode number. The owner
 * window, the prompts and the help keys are common to the runs, and package previews also write
 * the editor's active layers.
 */
#include "editor/module/edit_dialogs_impl.h"

#include <memory>

#include "editor/module/padstack_dialog_runs.h"
#include "editor/workspace/view_background.h"

#include "base/paths.h"
#include "common/design_services.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/info_window.h"
#include "common/ui/sim_code_dialog.h"
#include "editor/dialogs/entry_attributes.h"
#include "editor/dialogs/ui/active_layers_dialog.h"
#include "editor/dialogs/ui/symbol_load_dialog.h"
#include "editor/dialogs/ui/symbol_save_dialog.h"
#include "editor/dialogs/ui/symbol_select_dialog.h"
#include "editor/wizards/symbol/ui/symbol_wizard_runner.h"
#include "editor/workspace/layers.h"
#include "kernel/kernel.h"

namespace editor::module {
namespace {

std::filesystem::path LibFolder(const EditorState& state) {
    return base::PathFromText(state.Settings.LibDirPath);
}

}  // namespace

// prompts_ is declared before packageWizard_, which is built from it, so the member order in the
// class matters. The callback given to parts_ captures this and lets the part windows open the
// load window for symbols or packages.
WindowDialogs::WindowDialogs(EditorState& state, common::ui::ServerContext& context, QWidget* owner)
    : state_(state),
      context_(context),
      owner_(owner),
      prompts_(*context.Prompts, state.ProgramTitle, state.DialogTitle),
      parts_(state, context, owner, [this](std::int32_t kind) { LoadEntries(kind); }),
      packageWizard_(state, context, prompts_, owner) {
    prompts_.SetOwner(owner);
}

// Fills the request, picks the wizard for the domain and runs the window. Layout gets the package
// wizard; the other domain gets the symbol wizard, which works on the session and not on the
// dialog's result.
void WindowDialogs::ChooseSymbol(EditSession& session) {
    dialogs::ui::SymbolSelectRequest request;
    request.EditDomain = session.EditDomain;
    request.UseLibPadstack = session.UseLibPadstack;
    request.DrawModeBase = state_.View.DrawModeBase;
    const ViewBackground background = DomainBackground(session.EditDomain == kDomainLayout);
    request.BackgroundIndex = background.Index;
    request.Background = background.Colour;
    request.ShowLayersOf = ShowPackageLayers();
    dialogs::ui::SymbolSelectDialog::Wizard wizard;
    if (session.EditDomain == kDomainLayout) {
        wizard = [this](dialogs::ui::SymbolSelectResult& result) { packageWizard_.Run(result); };
    } else {
        // Capturing the session by reference works because exec returns before this function does.
        // Values travel from the dialog's result into the session, through the wizard, and back
        // into the result, so that the dialog knows what was made.
        wizard = [this, &session](dialogs::ui::SymbolSelectResult& result) {
            // Cleared first, so a wizard that sets no id leaves 0 behind and not the id of the
            // symbol edited before.
            session.CurSymbolId = 0;
            session.CurSymbolName = result.CurSymbolName;
            session.DialogChoice = result.DialogChoice;
            RunSymbolWizard(session);
            result.CurSymbolId = session.CurSymbolId;
            result.CurSymbolName = session.CurSymbolName;
            result.DialogChoice = session.DialogChoice;
        };
    }
    dialogs::ui::SymbolSelectDialog dialog(request, prompts_, wizard, owner_);
    common::ui::InstallHelpKeys(&dialog, context_.Help);
    dialog.exec();
    // The return value of exec is not consulted. The result is copied however the window was
    // closed, so callers must go by DialogChoice and SelDialogClosed to see what happened.
    const dialogs::ui::SymbolSelectResult& result = dialog.Result();
    session.CurSymbolId = result.CurSymbolId;
    session.CurSymbolName = result.CurSymbolName;
    session.DialogChoice = result.DialogChoice;
    session.SelDialogClosed = result.SelDialogClosed != 0;
    session.UseLibPadstack = result.UseLibPadstack;
}

// The wizard gets the session itself and writes to it directly. Its simulation code step calls
// back into AskSimCode, so the wizard and the menu show the same dialog.
void WindowDialogs::RunSymbolWizard(EditSession& session) {
    const wizard::ui::AutoCreateRequest request{
        .Session = session,
        .Settings = state_.Settings,
        .GridStep = state_.View.GridStep,
        .Prompts = prompts_,
        .ControlPrompts = *context_.Prompts,
        .ChooseSimCode = [this](std::int32_t entryCount, std::int32_t code) {
            return AskSimCode(entryCount, code);
        }};
    wizard::ui::RunAutoCreate(request, owner_);
}

std::optional<std::int32_t> WindowDialogs::AskSimCode(std::int32_t entryCount, std::int32_t code) {
    // Read from the library folder on each call, so the dialog shows the models as they are there
    // now.
    const common::SimModelTable models = common::BuildSimModelTable(context_.FileIo, LibFolder(state_));
    common::ui::SimCodeDialog dialog({models, entryCount, code}, *context_.Prompts, owner_);
    common::ui::InstallHelpKeys(&dialog, context_.Help);
    // Nothing is returned on cancel, which callers must keep apart from a code of 0.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.SimCode();
}

void WindowDialogs::ChooseSimCode(EditSession& session) {
    kernel::SymbolHeaderRec header;
    // With no symbol open, or one whose header cannot be read, the dialog is not shown. The id is
    // tested first, so the kernel is not asked for symbol 0.
    if (session.CurSymbolId == 0 || kernel::S_ReadSymbol(session.CurSymbolId, header) == 0) return;
    if (const auto code = AskSimCode(header.EntryCount, header.SimCode)) {
        dialogs::ApplySimCode(session.CurSymbolId, *code, state_.Settings.SimModelTable);
    }
}

// Works on a copy of the layer table and writes the flags back only after OK, so a cancelled
// dialog leaves activeLayers as it was.
void WindowDialogs::ChooseActiveLayers(LayerFlags& activeLayers) {
    common::LayerTable layers = common::BuildLayerTable();
    // Flags and table rows are matched by index, here and when they are written back, so both must
    // keep the same layer order.
    for (std::size_t i = 0; i < layers.size(); ++i) layers[i].Flag = activeLayers[i];
    const kernel::SymbolId symbol = state_.Session.CurSymbolId;
    // Given a table, returns a copy with the flags of the layers the symbol uses. When UsedLayers
    // yields nothing, the flags come back unchanged. The symbol id is captured by value as the
    // window opens.
    auto used = [symbol](const common::LayerTable& table) {
        common::LayerTable marked = table;
        if (const auto flags = UsedLayers(symbol)) {
            for (std::size_t i = 0; i < marked.size(); ++i) marked[i].Flag = (*flags)[i];
        }
        return marked;
    };
    dialogs::ui::ActiveLayersDialog dialog(
        layers, used, [this](std::string_view text, std::string_view id) { return prompts_.Local(text, id); },
        owner_);
    common::ui::InstallHelpKeys(&dialog, context_.Help);
    if (dialog.exec() != QDialog::Accepted) return;
    const common::LayerTable& chosen = dialog.Layers();
    for (std::size_t i = 0; i < chosen.size(); ++i) activeLayers[i] = chosen[i].Flag;
}

void WindowDialogs::ChoosePadstack(EditSession& session) {
    SelectPadstack(session, 0);
}

void WindowDialogs::ChooseLibraryPadstack(EditSession& session) {
    SelectPadstack(session, 1);
}

// Mode 0 comes from ChoosePadstack and mode 1 from ChooseLibraryPadstack. The session takes over
// the whole result whichever way the window closed, so DialogChoice has to be read before the
// other values are relied on.
void WindowDialogs::SelectPadstack(EditSession& session, std::int32_t mode) {
    dialogs::ui::PadstackSelectRequest request;
    request.PadstackSelectMode = mode;
    request.LibDirPath = LibFolder(state_);
    // Until a library is chosen in the window, the one the settings name is in use.
    request.PadstackLibPath = base::PathFromText(
        session.PadstackSourcePath.empty() ? state_.Settings.PadstackLibPath : session.PadstackSourcePath);
    const dialogs::ui::PadstackSelectResult result = RunPadstackSelect(DialogHost(), request);
    session.DialogChoice = result.DialogChoice;
    session.CurSymbolId = result.CurSymbolId;
    session.CurSymbolName = result.CurSymbolName;
    session.CurPadstackSource = result.CurPadstackSource;
    session.PadstackSourceMode = result.PadstackSourceMode;
    session.PadstackPackageId = result.PadstackPackageId;
    // The next call finds this path and opens with the same library. While it is empty, that call
    // falls back to the path in the settings.
    session.PadstackSourcePath = result.PadstackLibPath.string();
    session.LastPadstackNumber = result.LastPadstackNumber;
}

void WindowDialogs::CreatePadstack(EditSession& session, kernel::SymbolId package) {
    dialogs::ui::PadstackCreateRequest request;
    request.CurSymbolId = package;
    request.PadstackEditing = session.PadstackEditing;
    request.LastPadstackNumber = session.LastPadstackNumber;
    const dialogs::ui::PadstackCreateResult result = RunPadstackCreate(DialogHost(), request);
    // The caller binds the new pad only when a padstack was built (-1).
    session.DialogChoice = result.DialogChoice;
    // When this is the editor's own session, EngineAttachment::Prepare notices a changed number
    // and makes it the engine's current padstack.
    session.LastPadstackNumber = result.LastPadstackNumber;
}

// The returned function captures this, so it must not be called after these dialogs are gone. The
// windows that receive it run modally inside a member call.
std::function<void(kernel::SymbolId)> WindowDialogs::ShowPackageLayers() {
    // The editor's active layers stay as the last package shown left them.
    return [this](kernel::SymbolId symbol) { MarkUsedLayers(state_.Options.ActiveLayers, symbol); };
}

PadstackDialogHost WindowDialogs::DialogHost() {
    return {state_.Settings, state_.Options.ActiveLayers, state_.Options.SavedLayers, prompts_, context_,
            owner_};
}

void WindowDialogs::LoadEntries(std::int32_t kind) {
    RunEntryDialog(kind, EntryTransfer::Load);
}

void WindowDialogs::SaveEntries(std::int32_t kind) {
    RunEntryDialog(kind, EntryTransfer::Save);
}

// Load and save share the request, the help keys and the run, and differ only in the dialog class.
// Kind 1 selects the layout background and any other kind the schematic one.
void WindowDialogs::RunEntryDialog(std::int32_t kind, EntryTransfer transfer) {
    const std::filesystem::path folder = LibFolder(state_);
    const common::SimModelTable models = common::BuildSimModelTable(context_.FileIo, folder);
    const ViewBackground background = DomainBackground(kind == 1);
    // The request points at the local model table, which has to last until exec has returned. The
    // dialog is declared later and so is destroyed before it.
    const dialogs::ui::SymbolEntryRequest request{.LoadSaveKind = kind,
                                                  .LibDirPath = folder,
                                                  .BackgroundIndex = background.Index,
                                                  .Background = background.Colour,
                                                  .SimModels = &models,
                                                  .ShowLayersOf = ShowPackageLayers()};
    std::unique_ptr<QDialog> dialog;
    if (transfer == EntryTransfer::Load)
        dialog =
            std::make_unique<dialogs::ui::SymbolLoadDialog>(request, prompts_, *context_.Prompts, owner_);
    else
        dialog =
            std::make_unique<dialogs::ui::SymbolSaveDialog>(request, prompts_, *context_.Prompts, owner_);
    common::ui::InstallHelpKeys(dialog.get(), context_.Help);
    dialog->exec();
}

void WindowDialogs::RunPartEditor(EditSession& session) {
    parts_.RunPartEditor(session);
}

}  // namespace editor::module
