/*
 * Keeps an operation alive for as long as its window is open. Tracking polls the window and the
 * cancel button, and a click asks for a restart.
 */
#include "editor/engine/modeless_window.h"

#include "editor/engine/tool_function.h"

namespace editor::engine {

bool ModelessWindowOp::WindowShown() const {
    const EngineWindows* windows = engine_.Windows();
    // Without any windows the window counts as closed, so the next tracking step ends the
    // operation.
    if (windows == nullptr) return false;
    return state_ == OpState::EntryWindow ? windows->EntryAttributesShown() : windows->PropertiesShown();
}

bool ModelessWindowOp::Track(TrackArgs& /*args*/) {
    ToolRibbon& ribbon = ribbon_;
    if (ribbon.Option(kCancelButton)) {
        ribbon.SetOption(kCancelButton, false);
        return true;
    }
    return !WindowShown();
}

Step ModelessWindowOp::Click(Point /*at*/) {
    engine_.ShowPicked();
    return Step::Restart;
}

void ModelessWindowOp::Cancel() {
    engine_.ShowPicked();
    EngineWindows* windows = engine_.Windows();
    // The entry window is only hidden, whereas the properties edit has its own finishing step.
    if (state_ == OpState::EntryWindow) {
        if (windows != nullptr) windows->HideEntryAttributes();
        return;
    }
    engine_.FinishItemEdit();
}

}  // namespace editor::engine
