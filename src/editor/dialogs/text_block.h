// The text block's pitch and the layer grid's toggling, apart from their windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/design_services.h"
#include "editor/workspace/editor_settings.h"

namespace editor::dialogs {

/// The extra spacing of a block's lines as typed, in database units; nothing below 1 unit or above
/// `MaxTextPitch`.
[[nodiscard]] std::optional<std::int32_t> ReadPitch(const EditorSettings& settings, std::string_view text);

/// Toggles the flags of the layers of grid rows `startRow` to `endRow` (row r is layer r - 1); a
/// selection that ends above its start toggles nothing.
void ToggleLayerRows(common::LayerTable& layers, int startRow, int endRow);

}  // namespace editor::dialogs
