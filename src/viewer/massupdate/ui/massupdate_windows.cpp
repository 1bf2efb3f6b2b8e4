#include "viewer/massupdate/ui/massupdate_windows.h"

#include "common/help_context.h"
#include "common/ui/dialog_runner.h"
#include "viewer/massupdate/ui/external_index_window.h"
#include "viewer/massupdate/ui/mass_update_window.h"

namespace massupdate::ui {
namespace {

constexpr std::int32_t kFileMenu = 1;
constexpr std::int32_t kCreateSubmenu = 7;
constexpr std::int32_t kUpdateSubmenu = 8;
constexpr std::int32_t kExternalIndexSubmenu = 6;

}  // namespace

void ShowMassUpdate(const MassUpdateRequest& request) {
    common::ui::ServerContext& context = request.Context;
    if (context.Registry.AP_CheckOthersBusy(false).Busy) return;
    context.Help.SetHelpContext(kFileMenu, request.TemplateCreateMode ? kCreateSubmenu : kUpdateSubmenu, 0, 0,
                                common::ReadAutomaticHelpFlag());
    LSRLIBDU window(
        {context, request.PartLibFolder, request.TemplateCreateMode, request.WorkId, request.OpenInViewer});
    // The wait ends also when the main window goes while the dialog is open.
    QPointer<QWidget> main = request.MainWindow;
    QObject::connect(main, &QObject::destroyed, &window, [&window] { window.ClickClose(); });
    common::ui::DialogRunner(context, request.MainWindow).ShowDialogWait(window);
}

DEVUPDATEM* ShowExternalIndex(const ExternalIndexRequest& request) {
    auto* window = new DEVUPDATEM(
        {request.Context, request.MainWindow, request.PartLibFolder, request.State, request.WorkId});
    common::ui::CentreForm(window);
    window->show();
    window->raise();
    request.Context.Help.SetHelpContext(kFileMenu, kExternalIndexSubmenu, 0, 0,
                                        common::ReadAutomaticHelpFlag());
    return window;
}

}  // namespace massupdate::ui
