/*
 * Builds pad names from a row's letters and a column number counted from 1, recursing for the
 * leading letters of high rows.
 */
#include "editor/wizards/package/grid_pad_names.h"

#include <string_view>

namespace editor::wizards {

std::string GridRowLetters(std::int32_t row) {
    constexpr std::string_view kLetters = "ABCDEFGHJKLMNPRTUVWY";
    const auto count = static_cast<std::int32_t>(kLetters.size());
    if (row < 0) return {};
    if (row < count) return std::string(1, kLetters[static_cast<std::size_t>(row)]);
    // Row 45 leaves 25: 25 / 20 = 1 gives "B", 25 % 20 = 5 gives "F", hence "BF". Row 420 is the
    // first with three letters.
    const std::int32_t rest = row - count;
    return GridRowLetters(rest / count) + kLetters[static_cast<std::size_t>(rest % count)];
}

std::string GridPadName(std::int32_t row, std::int32_t column) {
    return GridRowLetters(row) + std::to_string(column + 1);
}

}  // namespace editor::wizards
