// Geometry that every drawing tool shares: directions, lengths, multi-line texts and entry labels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/workspace/editor_settings.h"
#include "kernel/records.h"

namespace editor {

/// Direction in degrees, 0 to below 360; straight up for a zero vector.
[[nodiscard]] double VectorAngle(double dx, double dy);

[[nodiscard]] double VectorLength(double dx, double dy);

/// Lines of a text split at CR LF; the text after the last separator is the last line.
[[nodiscard]] std::vector<std::string_view> SplitTextLines(std::string_view text);

/// "#5(A1)" in the schematic domain, the bare number "5" in the layout domain.
[[nodiscard]] std::string EntryLabelText(bool schematic, std::int32_t number, std::string_view name);

struct LabelPlacement {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Angle = 0;
};

/// Where an entry's number label goes: beside the pin away from the frame's centre, or turned
/// upright on the frame's bottom or top edge. `frame` is that of the marked entries.
[[nodiscard]] LabelPlacement PlaceEntryLabel(const kernel::ExtentRec& frame, std::int32_t pinX,
                                             std::int32_t pinY, double labelWidth, double labelHeight,
                                             double gap);

/// The 15 text sizes of the domain as the size list shows them.
[[nodiscard]] std::vector<std::string> TextSizeTexts(const EditorSettings& settings);

}  // namespace editor
