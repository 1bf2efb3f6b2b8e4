#include "editor/wizards/package/ui/wizard_entry.h"

namespace editor::wizards::ui {

void RunFromSelection(dialogs::ui::SymbolSelectResult& selection, bool libraryPadstack,
                      PackageWizardRequest request, QWidget* parent) {
    request.NewName = selection.CurSymbolName;
    request.LibraryPadstack = libraryPadstack;
    const PackageWizardResult result = RunPackageWizard(request, parent);
    selection.CurSymbolId = result.CurSymbolId;
    if (result.Cancelled) {
        selection.DialogChoice = 0;
        return;
    }
    selection.CurSymbolName = result.CurSymbolName;
}

}  // namespace editor::wizards::ui
