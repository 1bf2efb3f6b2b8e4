#include "editor/module/package_wizard_join.h"

#include "base/paths.h"
#include "common/design_services.h"
#include "editor/dialogs/symbol_loading.h"
#include "editor/dialogs/ui/padstack_create_dialog.h"
#include "editor/dialogs/ui/padstack_select_dialog.h"
#include "editor/wizards/package/ui/dialog_choice.h"
#include "editor/wizards/package/ui/wizard_entry.h"
#include "kernel/kernel.h"

namespace editor::module {
namespace {

std::vector<std::string> LayerNames() {
    std::vector<std::string> names;
    for (const common::LayerEntry& layer : common::BuildLayerTable()) names.push_back(layer.Name);
    return names;
}

}  // namespace

PackageWizardJoin::PackageWizardJoin(EditorState& state, common::ui::ServerContext& context,
                                     EditorPrompts& prompts, QWidget* owner)
    : state_(state), context_(context), prompts_(prompts), owner_(owner) {}

void PackageWizardJoin::Run(dialogs::ui::SymbolSelectResult& selection) {
    const EditorSettings& settings = state_.Settings;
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
        .IconDir = base::PathFromText(context_.SeverPathText) / "icons" / "package_wizard"};
    const wizards::ui::PackageWizardResult result =
        wizards::ui::RunFromSelection(selection, selection.UseLibPadstack, request, owner_);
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
    const std::vector<std::string> layers = LayerNames();
    dialogs::ui::PadstackSelectRequest request;
    request.PadstackSelectMode = 1;
    request.LibDirPath = base::PathFromText(state_.Settings.LibDirPath);
    request.PadstackLibPath = base::PathFromText(
        session.PadstackSourcePath.empty() ? state_.Settings.PadstackLibPath : session.PadstackSourcePath);
    request.LayerNames = layers;
    request.PackageWizardOpen = true;
    dialogs::ui::PadstackSelectDialog dialog(request, state_.Settings, prompts_, *context_.Prompts, owner_);
    dialog.exec();
    const dialogs::ui::PadstackSelectResult& result = dialog.Result();
    // The wizard reads the padstack again from its source when it builds the pads.
    dialogs::DropWorkSymbol();
    if (!result.Cancelled) session.PadstackSourcePath = result.PadstackLibPath.string();
    return wizards::ui::ChoiceFromSelection(result);
}

std::optional<wizards::PadstackChoice> PackageWizardJoin::CreatePadstack() {
    // The dialog builds what it describes into a symbol; the wizard builds each pad's padstack
    // itself from the description, so a work symbol takes the dialog's and goes with it.
    dialogs::DropWorkSymbol();
    const kernel::SymbolId work = dialogs::kLoadWorkSymbol;
    if (kernel::S_CreateSymbol(work, wizard_.PackageName) != work) {
        prompts_.ShowEditorMessage(83, wizard_.PackageName);
        return std::nullopt;
    }
    kernel::O_Mask(kernel::S_Symbol(work), 2, 2);
    const std::vector<std::string> layers = LayerNames();
    dialogs::ui::PadstackCreateRequest request;
    request.CurSymbolId = work;
    request.LayerNames = layers;
    dialogs::ui::PadstackCreateDialog dialog(request, state_.Settings, prompts_, owner_);
    dialog.exec();
    dialogs::DropWorkSymbol();
    return wizards::ui::ChoiceFromCreation(dialog.Result());
}

}  // namespace editor::module
