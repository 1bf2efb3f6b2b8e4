// The padstack dialogs as the editor and the package wizard both run them: given the layer names,
// the help keys and, for the selection, the info window.
#pragma once

#include <QWidget>

#include "common/ui/server_context.h"
#include "editor/dialogs/ui/padstack_create_dialog.h"
#include "editor/dialogs/ui/padstack_select_dialog.h"
#include "editor/workspace/editor_prompts.h"
#include "editor/workspace/editor_settings.h"
#include "editor/workspace/layers.h"

namespace editor::module {

struct PadstackDialogHost {
    const EditorSettings& Settings;
    /// The editor's active layers: a chosen padstack's own while the selection shows it.
    LayerFlags& ActiveLayers;
    /// The copy of the active layers that the selection takes as it opens and puts back as it
    /// closes; it outlives the dialog, for the package wizard's preview.
    LayerFlags& SavedLayers;
    EditorPrompts& Prompts;
    common::ui::ServerContext& Context;
    QWidget* Owner;
};

[[nodiscard]] dialogs::ui::PadstackSelectResult RunPadstackSelect(const PadstackDialogHost& host,
                                                                  dialogs::ui::PadstackSelectRequest request);
[[nodiscard]] dialogs::ui::PadstackCreateResult RunPadstackCreate(const PadstackDialogHost& host,
                                                                  dialogs::ui::PadstackCreateRequest request);

}  // namespace editor::module
