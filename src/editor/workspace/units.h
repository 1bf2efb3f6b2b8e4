// Units, limits and defaults of the editor, and lengths and angles as the user reads and types them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/units.h"
#include "editor/workspace/editor_settings.h"

namespace editor {

/// Units, constants and the starting layers, once at start-up.
void InitEditUnits(EditorSettings& settings);

/// Limits, default sizes and the text sizes of the domain; forgets a padstack library chosen in a
/// dialog. Runs again whenever the edited domain changes.
void ResetEditDefaults(EditorSettings& settings, std::int32_t editDomain);

/// A length in database units in the display unit, with its mark: 2540000 is "1.0000\"" in inches.
[[nodiscard]] std::string LengthText(const EditorSettings& settings, double length);

/// A typed length in database units; the unit mark is ignored. Empty when it does not fit 32 bits.
[[nodiscard]] std::optional<std::int32_t> ReadLength(const EditorSettings& settings, std::string_view text);

/// An angle in thousandths of a degree as degrees with the degree sign.
[[nodiscard]] std::string AngleText(const EditorSettings& settings, double angle);

[[nodiscard]] std::optional<std::int32_t> ReadAngle(std::string_view text);

/// The editor's unit factors, marks and formats as the shared listings take them.
[[nodiscard]] common::Units SharedUnits(const EditorSettings& settings);

}  // namespace editor
