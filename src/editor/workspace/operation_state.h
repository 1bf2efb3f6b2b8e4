// The operation under way in the edit view: written by the editing engine as it runs, read by the
// window for its close guard and by the view.
#pragma once

#include <cstdint>

namespace editor {

/// The engine's operation state while it shows the attributes of a picked entry.
inline constexpr std::int32_t kOpShowsEntry = 80;

/// The editing engine's operation under way; the window refuses to close while one runs.
struct OperationState {
    std::int32_t OpState = 0;
    std::int32_t OpRepeatPending = 0;
    std::int32_t OpCursorHeld = 0;

    [[nodiscard]] bool Busy() const { return OpState != 0 || OpRepeatPending != 0; }
};

}  // namespace editor
