/*
 * Copies the dialog's name and padstack choice into the request, runs the wizard and writes its
 * outcome back into the selection.
 */
#include "editor/wizards/package/ui/wizard_entry.h"

namespace editor::wizards::ui {

PackageWizardResult RunFromSelection(dialogs::ui::SymbolSelectResult& selection, bool libraryPadstack,
                                     PackageWizardRequest request, QWidget* parent) {
    request.NewName = selection.CurSymbolName;
    request.LibraryPadstack = libraryPadstack;
    const PackageWizardResult result = RunPackageWizard(request, parent);
    // Written before the cancel test, so Cancel replaces the old id too; the name is then kept.
    selection.CurSymbolId = result.CurSymbolId;
    if (result.Cancelled) {
        selection.DialogChoice = 0;
        return result;
    }
    selection.CurSymbolName = result.CurSymbolName;
    return result;
}

}  // namespace editor::wizards::ui
