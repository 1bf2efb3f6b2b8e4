// The pinout windows' logic: assigning a picked entry to a pin, the rows of the pin grid, its
// scrolling, the zoom of the two views and the entry labels.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/part_tables.h"
#include "kernel/records.h"

namespace common {

enum class AssignResult {
    Assigned,
    /// The entry already had this pin: nothing changes and the entry is deselected.
    Unchanged,
    /// The pin is a signal pin of another group; the entry stays selected.
    HeldByOtherGroup,
    /// No such pin row.
    NoPin,
};

/// Assigns pin `target` to entry `entry` of group `group`. An entry that had a pin of the group
/// gives it up when the target is free or of the same group.
[[nodiscard]] AssignResult AssignPin(PartTables& tables, std::int32_t group, std::string_view entry,
                                     std::int32_t target, PinLookup lookup = PinLookup::SignalPins);

/// The rows the pinout grid shows at a time.
inline constexpr std::int32_t kVisiblePinRows = 17;

struct PinRow {
    std::array<std::string, 3> Cells;
    bool DoubleHeight = false;
};

struct PinGridRows {
    /// Row 0 is the header's place and stays empty; row n shows pin n.
    std::vector<PinRow> Rows;
    /// The first row holding a pin of the shown group; 0 none.
    std::int32_t GroupTopRow = 0;
};

using PinNameOf = std::function<std::string(std::int32_t pin)>;

/// The grid rows for group `group`: the pin's name (starred for the group's pins), group and
/// entry or supply names; a pin that is both shows two lines.
[[nodiscard]] PinGridRows BuildPinGridRows(const PartTables& tables, std::int32_t group,
                                           const PinNameOf& pinName);

/// The row of one pin, as `BuildPinGridRows` makes it.
[[nodiscard]] PinRow BuildPinRow(const PartTables& tables, std::int32_t group, std::int32_t pin,
                                 const std::string& pinName);

/// The top row that brings `row` into view when it is outside the 17 rows shown from `top`, or
/// `top` itself when it is shown already.
[[nodiscard]] std::int32_t ScrollToRow(std::int32_t top, std::int32_t row, std::int32_t rowCount);

/// The pin of each entry name of group `group`, the first where several carry it; built once for
/// a drawing that labels every entry.
[[nodiscard]] std::unordered_map<std::string, std::int32_t> EntryPins(
    const PartTables& tables, std::int32_t group, PinLookup lookup = PinLookup::SignalPins);

/// Whether a row is among those shown from `top`.
[[nodiscard]] bool RowVisible(std::int32_t top, std::int32_t row);

struct PinoutView {
    std::int32_t CentreX = 0;
    std::int32_t CentreY = 0;
    std::int32_t Scale = 1;
    std::int32_t MinScale = 100;
    std::int32_t MaxScale = 1;
};

/// The margin the part editor's pinout window adds to a fitted scale.
inline constexpr std::int32_t kPinoutFitMargin = 12700;

/// Fits a view to a frame in a picture of the given pixel size, the scale widened by `margin`.
[[nodiscard]] PinoutView FitPinoutView(const kernel::ExtentRec& frame, int pixelWidth, int pixelHeight,
                                       std::int32_t margin = kPinoutFitMargin);
/// Zooms in by a quarter (down to the minimum scale) or out by a twentieth (up to the fit scale).
void ZoomPinoutView(PinoutView& view, bool zoomIn);

/// "[Lp:12]Se:#3(CLK)"; without the pin part when the entry has no pin.
[[nodiscard]] std::string EntryPinLabel(std::int32_t entry, std::string_view name, std::string_view pinName);

/// The union of two frames.
[[nodiscard]] kernel::ExtentRec UniteFrames(const kernel::ExtentRec& a, const kernel::ExtentRec& b);

}  // namespace common
