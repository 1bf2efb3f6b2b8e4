// The editor's copies of the kernel's tables, and the settings taken from them.
#pragma once

#include <cstdint>

#include "editor/workspace/editor_settings.h"
#include "editor/workspace/view_state.h"

namespace editor {

/// Copies the kernel's step, size, zoom and text-size tables; label sizes are halved.
void LoadEditTables(EditorSettings& settings, std::int32_t drawModeBase);

/// The current entry of a step block: its element 0 picks one of the six values after it. An index
/// outside 1 to 6 takes the first.
[[nodiscard]] std::int32_t CurrentStep(const std::array<std::int32_t, 28>& steps, std::size_t block);

/// The default grid and snap steps of the domain in the display unit, and its first line size.
void TakeDomainSteps(EditorSettings& settings, ViewState& view, std::int32_t editDomain);

/// The domain's steps, the angle step, air gap and item sizes, as the settings load takes them.
void TakeDomainDefaults(EditorSettings& settings, ViewState& view, std::int32_t editDomain);

}  // namespace editor
