// The package wizard behind the selection dialog's Auto command in the layout domain, with the
// padstack dialogs behind its padstack choice.
#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "common/ui/server_context.h"
#include "editor/dialogs/ui/symbol_select_dialog.h"
#include "editor/module/padstack_dialog_runs.h"
#include "editor/wizards/package/pad_choice.h"
#include "editor/wizards/package/wizard_flow.h"
#include "editor/workspace/editor_prompts.h"
#include "editor/workspace/editor_state.h"

namespace editor::module {

/// One for each editor window, so that what the wizard keeps between runs stays with the window.
class PackageWizardJoin {
  public:
    PackageWizardJoin(EditorState& state, common::ui::ServerContext& context, EditorPrompts& prompts,
                      QWidget* owner);

    /// Runs the wizard on the name the selection dialog took, leaves the package to edit in
    /// `selection` and gives the editor back the view options the wizard handed over.
    void Run(dialogs::ui::SymbolSelectResult& selection);

  private:
    [[nodiscard]] std::optional<wizards::PadstackChoice> ChoosePadstack(bool create);
    [[nodiscard]] std::optional<wizards::PadstackChoice> SelectPadstack();
    [[nodiscard]] std::optional<wizards::PadstackChoice> CreatePadstack();
    [[nodiscard]] PadstackDialogHost DialogHost();

    EditorState& state_;
    common::ui::ServerContext& context_;
    EditorPrompts& prompts_;
    QPointer<QWidget> owner_;
    wizards::WizardState wizard_;
};

}  // namespace editor::module
