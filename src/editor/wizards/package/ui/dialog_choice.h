// What the padstack dialogs leave, as the padstack choice the wizard copies into its pads.
#pragma once

#include <optional>

#include "editor/dialogs/ui/padstack_create_dialog.h"
#include "editor/dialogs/ui/padstack_select_dialog.h"
#include "editor/wizards/package/pad_choice.h"

namespace editor::wizards::ui {

/// A padstack of a library or of a package; nothing when the dialog was cancelled or chose none.
[[nodiscard]] std::optional<PadstackChoice> ChoiceFromSelection(
    const dialogs::ui::PadstackSelectResult& result);

/// A padstack described layer by layer: a through-hole table fills the one-size layers, a
/// surface table the layers with X and Y. Nothing when the dialog was cancelled.
[[nodiscard]] std::optional<PadstackChoice> ChoiceFromCreation(
    const dialogs::ui::PadstackCreateResult& result);

}  // namespace editor::wizards::ui
