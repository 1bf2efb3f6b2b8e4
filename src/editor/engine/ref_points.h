// The operation's reference points 0 to 2 and the readout's reference point 3, with their markers
// in the view.
#pragma once

#include <optional>
#include <string_view>

#include "editor/engine/engine_vars.h"
#include "editor/engine/operation_ports.h"
#include "editor/engine/picked_access.h"

namespace editor::engine {

class RefPointKeeper {
  public:
    RefPointKeeper(const OperationPorts& ports, ViewState& view, EngineVars& vars, Snapping& snapping,
                   PickedAccess& picked)
        : ports_(ports), view_(view), vars_(vars), snapping_(snapping), picked_(picked) {}

    /// Sets point `index` (0 to 2) by `mode`: typed, on the grid, at an entry, at the click, or at
    /// the picked item's corner or centre.
    void Set(Point at, int mode, int index);
    /// Clears the point whose option is pressed, or with `all` (or none pressed) all three.
    void Clear(bool all);
    /// The readout's point: cleared when it shows, else set at the mouse (0), on the grid (1) or typed (2).
    void Toggle(int source);

  private:
    [[nodiscard]] std::optional<Point> TypedPoint(std::string_view prompt);
    void ShowMarkers();

    OperationPorts ports_;
    ViewState& view_;
    EngineVars& vars_;
    Snapping& snapping_;
    PickedAccess& picked_;
};

}  // namespace editor::engine
