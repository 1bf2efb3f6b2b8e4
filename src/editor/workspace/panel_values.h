// What the settings panel lists and which typed values it takes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/workspace/editor_settings.h"

namespace editor {

enum class PanelValue { Grid, Snap, Angle, LineSize, ItemSize, Airgap };

/// A typed value in database units (thousandths of a degree for the angle) when it lies in the
/// value's range; empty, and the box shows its old value again, otherwise.
[[nodiscard]] std::optional<std::int32_t> AcceptPanelValue(const EditorSettings& settings, PanelValue kind,
                                                           std::string_view text);

/// The six grid or snap steps of the domain in the display unit.
[[nodiscard]] std::vector<std::string> StepTexts(const EditorSettings& settings,
                                                 const std::array<std::int32_t, 28>& steps,
                                                 std::int32_t editDomain);

[[nodiscard]] std::vector<std::string> AngleTexts(const EditorSettings& settings);

/// The 16 line sizes of the domain, or the D (1) or S (2) sizes of the layout list.
[[nodiscard]] std::vector<std::string> SizeTexts(const EditorSettings& settings, std::int32_t editDomain,
                                                 int column);

/// The zoom steps of the domain in the display unit.
[[nodiscard]] std::vector<std::string> ZoomTexts(const EditorSettings& settings, std::int32_t editDomain);

}  // namespace editor
