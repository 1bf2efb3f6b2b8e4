// A new padstack from a table of layer rows: one pad item a row that has a size, and for a
// through-hole padstack four heat-relief arcs around its inner pads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/records.h"
#include "kernel/types.h"

namespace editor::dialogs {

inline constexpr std::int32_t kPmdRows = 30;
inline constexpr std::int32_t kSmdRows = 15;

struct PadstackRow {
    std::string Shape;  // "Round", "Square", "Rectangle" or "Line"
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

struct PadstackSpec {
    std::int32_t Hole = 0;
    std::int32_t Category = 0;
    bool MakeHrf = false;
    std::int32_t HrfGap = 0;
    std::int32_t Airgap = 0;        // every pad item's gap
    std::vector<PadstackRow> Rows;  // row n is layer n, from 1
};

/// The shape a click in the shape column gives: through-hole pads swap "Round" and "Square";
/// surface pads go "Rectangle", "Round", "Line" and round again.
[[nodiscard]] std::string NextShape(std::string_view shape, bool smd);

/// The pad items of the rows, in row order; a row with a zero size has none.
[[nodiscard]] std::vector<kernel::ItemRec> PadItems(const PadstackSpec& spec);

/// The four arcs around inner pads framed by `box`; none when the box, the radius or the sweep
/// comes to nothing.
[[nodiscard]] std::vector<kernel::ItemRec> HrfArcs(const kernel::ExtentRec& box, std::int32_t gap);

/// The inner layers whose pads the arcs surround.
[[nodiscard]] bool IsInnerLayer(const kernel::ItemRec& item);

/// Builds the padstack in the symbol: in its symbol form (the items the symbol's own) while a
/// padstack is edited, else into the symbol's padstack map. The new padstack's number, or nothing.
[[nodiscard]] std::optional<kernel::Key> BuildPadstack(kernel::SymbolId symbol, bool padstackEditing,
                                                       const PadstackSpec& spec);

}  // namespace editor::dialogs
