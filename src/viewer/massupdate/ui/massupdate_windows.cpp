/*
 * Opens its two windows in opposite ways: the mass update window lives on the stack and blocks
 * inside a dialog wait, while the external index window is made on the heap and shown modeless. No
 * pointer to the open external index window is kept; it is found again among the application's
 * top-level widgets. The address of the caller's state object identifies it, so showing and
 * closing must be given the same object.
 */
#include "viewer/massupdate/ui/massupdate_windows.h"

#include <QApplication>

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

// The window is opened once for a state: the open one, or none.
DEVUPDATEM* OpenExternalIndex(const ExternalIndexState& state) {
    // A closed window still waiting for its deletion is hidden, so the visibility test passes over
    // it.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* open = dynamic_cast<DEVUPDATEM*>(widget);
            open && open->isVisible() && &open->State() == &state)
            return open;
    return nullptr;
}

}  // namespace

void ShowMassUpdate(const MassUpdateRequest& request) {
    common::ui::ServerContext& context = request.Context;
    // Tested before the help context changes, so a refused request leaves the context as it was.
    if (context.Registry.AP_CheckOthersBusy(false).Busy) return;
    context.Help.SetHelpContext(kFileMenu, request.TemplateMode ? kCreateSubmenu : kUpdateSubmenu, 0, 0,
                                common::ReadAutomaticHelpFlag());
    LSRLIBDU window(
        {context, request.PartLibFolder, request.TemplateMode, request.WorkId, request.OpenInViewer});
    // The host's close of the viewer closes this window and waits for the wait to return.
    common::ui::DialogRunner(context, request.MainWindow).ShowDialogWait(window);
}

DEVUPDATEM* ShowExternalIndex(const ExternalIndexRequest& request) {
    // Asking again brings the open window forward.
    DEVUPDATEM* window = OpenExternalIndex(request.State);
    if (!window) {
        window = new DEVUPDATEM(
            {request.Context, request.MainWindow, request.PartLibFolder, request.State, request.WorkId});
        // Centred only when new, so an open window stays where the user moved it.
        common::ui::CentreForm(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    request.Context.Help.SetHelpContext(kFileMenu, kExternalIndexSubmenu, 0, 0,
                                        common::ReadAutomaticHelpFlag());
    return window;
}

void CloseExternalIndex(const ExternalIndexState& state) {
    if (DEVUPDATEM* window = OpenExternalIndex(state)) window->close();
}

}  // namespace massupdate::ui
