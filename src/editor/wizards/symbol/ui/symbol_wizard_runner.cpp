/*
 * Runs the symbol wizard for an auto-create request, building its setup from the session and the
 * editor settings and copying the outcome back into the session.
 */
#include "editor/wizards/symbol/ui/symbol_wizard_runner.h"

#include "editor/wizards/symbol/ui/symbol_wizard_window.h"

namespace editor::wizard::ui {

void RunAutoCreate(const AutoCreateRequest& request, QWidget* parent) {
    const EditorSettings& settings = request.Settings;
    // The symbol text size follows the schematic block of the editor's text sizes.
    const kernel::TextSizeRec text =
        settings.EditTextSizes[static_cast<std::size_t>(settings.TextSizeIndex + 1) %
                               settings.EditTextSizes.size()];
    const WizardSetup setup{request.Session.CurSymbolName, request.GridStep, settings.SchLineSizes[0], text};
    const WizardResult result = RunSymbolWizard(
        {setup, settings, request.Prompts, request.ControlPrompts, nullptr, request.ChooseSimCode}, parent);
    request.Session.CurSymbolId = result.CurSymbolId;
    request.Session.CurSymbolName = result.CurSymbolName;
    request.Session.DialogChoice = result.DialogChoice;
}

}  // namespace editor::wizard::ui
