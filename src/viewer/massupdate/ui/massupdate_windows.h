// How the viewer opens the mass update and external index windows from its File menu. Each entry
// takes what the window needs: the server's context (boxes, files, registry, settings), the main
// window, the part library folder and the work id under which parts are changed.
#pragma once

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "common/ui/server_context.h"
#include "kernel/types.h"
#include "viewer/massupdate/external_index_state.h"

namespace massupdate::ui {

class DEVUPDATEM;

/// The work ids of these windows, apart from the viewer's own part under -30: the external index
/// window is modeless and the viewer keeps showing that part meanwhile.
inline constexpr kernel::DeviceId kMassUpdatePartId = -41;
inline constexpr kernel::DeviceId kExternalIndexPartId = -42;

struct MassUpdateRequest {
    common::ui::ServerContext& Context;
    /// Disabled while the window is open.
    QWidget* MainWindow = nullptr;
    std::filesystem::path PartLibFolder;
    /// True for "Create Template Files", false for "Update Part Library".
    bool TemplateMode = false;
    kernel::DeviceId WorkId = kMassUpdatePartId;
    /// Asks the host to show a finished template in the text viewer; false when it could not.
    std::function<bool(const std::string&)> OpenInViewer;
};

/// Refuses while another application is busy; otherwise shows the mass update window until the
/// user closes it, with the main window disabled and the application busy meanwhile.
void ShowMassUpdate(const MassUpdateRequest& request);

struct ExternalIndexRequest {
    common::ui::ServerContext& Context;
    QWidget* MainWindow = nullptr;
    std::filesystem::path PartLibFolder;
    /// Kept by the viewer, so that the open database's path outlives the window.
    ExternalIndexState& State;
    kernel::DeviceId WorkId = kExternalIndexPartId;
};

/// Shows the external index window modeless; it deletes itself when closed.
DEVUPDATEM* ShowExternalIndex(const ExternalIndexRequest& request);
/// Closes the external index window open on that state, if any, with the windows it opened.
void CloseExternalIndex(const ExternalIndexState& state);

}  // namespace massupdate::ui
