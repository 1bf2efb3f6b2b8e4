// Where the wizard is started: the selection dialog's Auto command while packages are edited.
#pragma once

#include "editor/dialogs/ui/symbol_select_dialog.h"
#include "editor/wizards/package/ui/package_wizard_window.h"

namespace editor::wizards::ui {

/// Runs the wizard on the name the selection dialog took and leaves in `selection` what the
/// workspace then looks at: the generated package after Finish (the choice left as it was, so a
/// failed generation still creates an empty package of that name), and no package and no choice
/// after Cancel. `request` brings everything but the name and the padstack box. The wizard's result
/// also holds the view options it hands back to the editor.
PackageWizardResult RunFromSelection(dialogs::ui::SymbolSelectResult& selection, bool libraryPadstack,
                                     PackageWizardRequest request, QWidget* parent);

}  // namespace editor::wizards::ui
