/*
 * Converts a typed line spacing to database units and flips layer flags for a range of grid rows.
 */
#include "editor/dialogs/text_block.h"

#include "base/rounding.h"
#include "common/command_lists.h"

namespace editor::dialogs {

std::optional<std::int32_t> ReadPitch(const EditorSettings& settings, std::string_view text) {
    const auto unit = static_cast<std::size_t>(settings.UnitIndex == kUnitMm ? kUnitMm : kUnitInch);
    const double value =
        common::ValText(text) / static_cast<double>(settings.UnitScale[unit]) * settings.CoordScale;
    // Written as a negated range test so that NaN is refused too. With a unit scale of 2 and a
    // `CoordScale` of 100, a typed 3 gives 150.
    if (!(value >= 1 && value <= settings.MaxTextPitch)) return std::nullopt;
    return base::RoundToInt32(value);
}

void ToggleLayerRows(common::LayerTable& layers, int startRow, int endRow) {
    // Row 0 is the heading, so rows 0 to 3 toggle layers 0 to 2.
    for (int row = std::max(startRow, 1); row <= endRow && row <= static_cast<int>(layers.size()); ++row) {
        auto& flag = layers[static_cast<std::size_t>(row - 1)].Flag;
        flag = flag == 0 ? 1 : 0;
    }
}

}  // namespace editor::dialogs
