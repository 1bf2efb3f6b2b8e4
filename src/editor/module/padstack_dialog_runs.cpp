/*
 * Runs the padstack selection and creation dialogs for a caller that supplies settings, prompts,
 * layer flags and an owner window through a host record. Each function completes the request with
 * what is the same for every caller, shows the dialog until it closes and returns its result. The
 * selection also works on the caller's active layers while it is open, and keeps a copy of them to
 * go back to.
 */
#include "editor/module/padstack_dialog_runs.h"

#include "common/design_services.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/info_window.h"
#include "editor/workspace/view_background.h"

namespace editor::module {
namespace {

std::vector<std::string> LayerNames() {
    std::vector<std::string> names;
    for (const common::LayerEntry& layer : common::BuildLayerTable()) names.push_back(layer.Name);
    return names;
}

}  // namespace

dialogs::ui::PadstackSelectResult RunPadstackSelect(const PadstackDialogHost& host,
                                                    dialogs::ui::PadstackSelectRequest request) {
    common::ui::ServerContext& context = host.Context;
    QWidget* owner = host.Owner;
    const std::vector<std::string> layers = LayerNames();  // the request only views them
    request.LayerNames = layers;
    request.Help = &context.Help;
    request.Background = LayoutBackground().Colour;
    LayerFlags& active = host.ActiveLayers;
    // The flags are saved before the dialog can mark a layer. The write goes through the host to
    // the caller's own saved flags, although the host itself is const.
    host.SavedLayers = active;
    request.ShowLayersOf = [&active](kernel::SymbolId symbol) { MarkUsedLayers(active, symbol); };
    // Holds its own copy of the flags, so restoring does not depend on the caller's saved set
    // staying unchanged. The restored flags are also published, so that they take effect outside
    // this record.
    request.RestoreLayers = [&active, saved = host.SavedLayers] {
        active = saved;
        PublishActiveLayers(active);
    };
    request.ShowInfo = [&context, owner](const std::string& text) {
        common::ui::DialogRunner runner(context, owner);
        common::ui::ShowInfoText(runner, context, text);
    };
    dialogs::ui::PadstackSelectDialog dialog(request, host.Settings, host.Prompts, *context.Prompts, owner);
    common::ui::InstallHelpKeys(&dialog, context.Help);
    dialog.exec();
    return dialog.Result();
}

dialogs::ui::PadstackCreateResult RunPadstackCreate(const PadstackDialogHost& host,
                                                    dialogs::ui::PadstackCreateRequest request) {
    // Has to outlive the dialog, because the request does not keep names of its own.
    const std::vector<std::string> layers = LayerNames();
    request.LayerNames = layers;
    dialogs::ui::PadstackCreateDialog dialog(request, host.Settings, host.Prompts, host.Owner);
    common::ui::InstallHelpKeys(&dialog, host.Context.Help);
    dialog.exec();
    return dialog.Result();
}

}  // namespace editor::module
