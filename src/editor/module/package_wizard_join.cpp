/*
 * Runs the package wizard with the editor's settings and view options and gives the options back
 * to the editor when it ends. While the wizard runs, it calls back into ChoosePadstack, which
 * opens the selection or the creation dialog and reduces its result to a choice the wizard
 * understands. Both ways use the same temporary work symbol in the kernel and drop it before they
 * return, so none is left for the next dialog.
 */
#include "editor/module/package_wizard_join.h"

#include "base/paths.h"
#include "editor/dialogs/symbol_loading.h"
#include "editor/module/padstack_dialog_runs.h"
#include "editor/wizards/package/ui/dialog_choice.h"
#include "editor/wizards/package/ui/wizard_entry.h"
#include "kernel/kernel.h"

namespace editor::module {

PackageWizardJoin::PackageWizardJoin(EditorState& state, common::ui::ServerContext& context,
                                     EditorPrompts& prompts, QWidget* owner)
    : state_(state), context_(context), prompts_(prompts), owner_(owner) {}

// The text size is the one after the current index, wrapping at the end: with four sizes, index 3
// gives (3 + 1) % 4 = 0. The two view ticks read their bits in opposite senses, so flags with
// neither bit set mean pad frames off but true size on.
void PackageWizardJoin::Run(dialogs::ui::SymbolSelectResult& selection) {
    EditorSettings& settings = state_.Settings;
    DisplayOptions& options = state_.Options;
    // The package texts take the size after the domain's own, as the editor's new texts do.
    const kernel::TextSizeRec text =
        settings.EditTextSizes[static_cast<std::size_t>(settings.TextSizeIndex + 1) %
                               settings.EditTextSizes.size()];
    // The name and the padstack box come from the selection.
    wizards::ui::PackageWizardRequest request{
        .NewName = {},
        .LibraryPadstack = true,
        .Settings = settings,
        .Prompts = prompts_,
        .State = wizard_,
        .ChoosePadstack = [this](bool create) { return ChoosePadstack(create); },
        .ViewTicks = {.PadFrames = (options.LayoutViewFlags & kPadFramesOn) != 0,
                      .TrueSize = (options.LayoutViewFlags & kTrueSizeOff) == 0,
                      .PadNumbers = options.ShowPadNumbers},
        .Style = {.LineWidth = settings.LayoutLineSizes[0], .Airgap = settings.Airgap},
        .TextSize = text,
        .IconDir = base::PathFromText(context_.SeverPathText) / "icons" / "package_wizard",
        .Editor = {.PadstackSelectMode = state_.Session.PadstackSelectMode,
                   .CurPadstackKey = state_.Session.LastPadstackNumber,
                   .CurrentLayer = settings.SelectedLayer[settings.ActiveSide == 1 ? 1 : 0]},
        .ActiveLayers = options.ActiveLayers,
        .SavedLayers = options.SavedLayers};
    const wizards::ui::PackageWizardResult result =
        wizards::ui::RunFromSelection(selection, selection.UseLibPadstack, request, owner_);
    // The wizard's view flags go to the options and to the view alike, and its pad number tick to
    // both number options. Setting only one of a pair would leave the editor with two different
    // answers.
    options.LayoutViewFlags = result.ViewDrawFlags;
    state_.View.ViewDrawFlags = result.ViewDrawFlags;
    options.ShowPadNumbers = result.ShowPadNumbers;
    options.ShowNumbers = result.ShowPadNumbers;
}

std::optional<wizards::PadstackChoice> PackageWizardJoin::ChoosePadstack(bool create) {
    return create ? CreatePadstack() : SelectPadstack();
}

std::optional<wizards::PadstackChoice> PackageWizardJoin::SelectPadstack() {
    EditSession& session = state_.Session;
    dialogs::ui::PadstackSelectRequest request;
    request.PadstackSelectMode = 1;
    request.LibDirPath = base::PathFromText(state_.Settings.LibDirPath);
    // Starts in the library used last in this session, or in the one from the settings if there is
    // none yet.
    request.PadstackLibPath = base::PathFromText(
        session.PadstackSourcePath.empty() ? state_.Settings.PadstackLibPath : session.PadstackSourcePath);
    request.PackageWizardOpen = true;
    const dialogs::ui::PadstackSelectResult result = RunPadstackSelect(DialogHost(), request);
    // The wizard reads the padstack again from its source when it builds the pads.
    dialogs::DropWorkSymbol();
    // Only a completed selection moves the session to another library; after a cancel the next one
    // starts where this one did.
    if (!result.Cancelled) session.PadstackSourcePath = result.PadstackLibPath.string();
    return wizards::ui::ChoiceFromSelection(result);
}

std::optional<wizards::PadstackChoice> PackageWizardJoin::CreatePadstack() {
    // The dialog builds what it describes into a symbol; the wizard builds each pad's padstack
    // itself from the description, so a work symbol takes the dialog's and goes with it.
    dialogs::DropWorkSymbol();
    const kernel::SymbolId work = dialogs::kLoadWorkSymbol;
    // Any number other than the one asked for means that the symbol could not be created. The user
    // is told, and the wizard gets no padstack.
    if (kernel::S_CreateSymbol(work, wizard_.PackageName) != work) {
        prompts_.ShowEditorMessage(83, wizard_.PackageName);
        return std::nullopt;
    }
    kernel::O_Mask(kernel::S_Symbol(work), 2, 2);
    dialogs::ui::PadstackCreateRequest request;
    request.CurSymbolId = work;
    const dialogs::ui::PadstackCreateResult result = RunPadstackCreate(DialogHost(), request);
    // `result` already holds the description, so the symbol can go before the choice is made from
    // it.
    dialogs::DropWorkSymbol();
    return wizards::ui::ChoiceFromCreation(result);
}

// Filled by position, so the order must match the fields of the host. The layer flags are the
// editor's own, which lets the dialogs change what the editor shows.
PadstackDialogHost PackageWizardJoin::DialogHost() {
    return {state_.Settings, state_.Options.ActiveLayers, state_.Options.SavedLayers, prompts_, context_,
            owner_};
}

}  // namespace editor::module
