/*
 * Splits a host command into tokens and carries out the parsed command on the main window's state
 * and view. OnVerb has ParseHostCommand turn the tokens into one variant value and tests it
 * against the kinds handled here. A variant holds one alternative at a time, so at most one of the
 * blocks runs.
 */
#include "editor/workspace/ui/lib_main.h"

#include <algorithm>
#include <variant>

#include "editor/workspace/host_command.h"
#include "editor/workspace/ui/edit_view.h"
#include "editor/workspace/view_geometry.h"

// The commands the host sends the main window.
namespace editor {

common::TokenList LibMain::SplitCommand(std::string_view command) const {
    return SplitHostCommand(command);
}

bool LibMain::OnVerb(const std::string& /*verb*/, const common::TokenList& fields) {
    using namespace host_command;
    const HostCommand command =
        ParseHostCommand(fields, state_.Session.CurSymbolId, state_.Design.WorkHierarchy);
    if (std::holds_alternative<Refresh>(command)) RefreshView();
    if (std::holds_alternative<Maximise>(command)) SetWindowStateCode(2);
    if (std::holds_alternative<Reload>(command)) {
        LoadSettings(state_.Session.EditDomain == kDomainSchematic ? kDomainSchematic : kDomainLayout);
        NameLayerItems();
        ApplyState();
    }
    if (const auto* centre = std::get_if<CentreOn>(&command)) {
        state_.View.ViewX = centre->ViewX;
        state_.View.ViewY = centre->ViewY;
        view_->SyncScrollBars();
        RefreshView();
    }
    if (const auto* zoom = std::get_if<ZoomTo>(&command)) {
        // Without a placement the view keeps its position and zoom, though ApplyState still runs.
        if (const auto placed = PlaceOnBox(zoom->Box, {view_->width(), view_->height()})) {
            state_.View.ViewX = placed->ViewX;
            state_.View.ViewY = placed->ViewY;
            state_.View.ZoomFactor = std::clamp(placed->ZoomFactor, kMinZoom, kMaxZoom);
        }
        ApplyState();
    }
    // A ZoomTo that found no placement still returns true; Fail alone gives false.
    return !std::holds_alternative<Fail>(command);
}

}  // namespace editor
