/*
 * Turns the part's pin table into grid rows, labels and lookups, and writes a picked entry back
 * into it. Only AssignPin changes the tables; the row and lookup builders copy what they read, so
 * rows built before an assignment no longer match after it. Pin numbers start at 1 and index
 * PartPins directly, while group 0 never counts as a pin's holder and lends its name to supply
 * rows. The scrolling and zoom functions work on the caller's numbers alone.
 */
#include "common/pinout_assignment.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "base/text_1252.h"
#include "common/file_service.h"
#include "common/part_table_edits.h"

namespace common {

namespace {

std::int32_t Rounded(double value) {
    // When rounding gives no result, the int32 limit on the value's side of zero stands in.
    return base::RoundToInt32(value).value_or(value < 0 ? INT32_MIN : INT32_MAX);
}

std::string CrLf() {
    return "\r\n";
}

}  // namespace

AssignResult AssignPin(PartTables& tables, std::int32_t group, std::string_view entry, std::int32_t target,
                       PinLookup lookup) {
    if (target < 1 || target > tables.PinCount()) return AssignResult::NoPin;
    const std::int32_t had = FindPartPin(tables, group, entry, lookup);
    if (had == target) return AssignResult::Unchanged;
    PartPinRec& pin = tables.PartPins[static_cast<std::size_t>(target)];
    // A foreign group blocks the pin only together with the signal bit, so a pure supply pin can
    // be taken. The refusals all come before the first write, so a refused call leaves the tables
    // as they were.
    const bool heldElsewhere = pin.Group != group && pin.Group != 0 && (pin.Kind & kSignalPin);
    if (heldElsewhere) return AssignResult::HeldByOtherGroup;
    // Without this, moving an entry from pin 3 to pin 5 would leave it on both.
    if (had > 0) ClearSignal(tables, had);
    // Adding the bit keeps a supply role: such a pin is then both kinds, and BuildPinRow gives it
    // two lines.
    pin.Kind |= kSignalPin;
    pin.Group = group;
    pin.EntryName = FixedField(entry, kPartNameWidth);
    return AssignResult::Assigned;
}

PinRow BuildPinRow(const PartTables& tables, std::int32_t group, std::int32_t pin,
                   const std::string& pinName) {
    const PartPinRec& rec = tables.PartPins[static_cast<std::size_t>(pin)];
    PinRow row;
    row.Cells[0] = rec.Group == group && rec.Group != 0 ? "*" + pinName : pinName;
    auto groupName = [&](std::int32_t g) -> std::string {
        // Index 0 passes because supply rows ask for its name; a group number outside the table
        // gives an empty name.
        if (g < 0 || g > tables.GroupCount()) return {};
        return std::string(base::TrimBlanks(tables.PartGroups[static_cast<std::size_t>(g)].Name));
    };
    const std::int32_t kind = rec.Kind & (kSignalPin | kSupplyPin);
    if (kind == (kSignalPin | kSupplyPin)) {
        row.DoubleHeight = true;
        row.Cells[1] = groupName(0) + CrLf() + groupName(rec.Group);
        row.Cells[2] = rec.SupplyName + CrLf() + rec.EntryName;
    } else if (kind == kSupplyPin) {
        row.Cells[1] = groupName(0);
        row.Cells[2] = rec.SupplyName;
    } else if (kind == kSignalPin) {
        row.Cells[1] = groupName(rec.Group);
        row.Cells[2] = rec.EntryName;
    }
    return row;
}

PinGridRows BuildPinGridRows(const PartTables& tables, std::int32_t group, const PinNameOf& pinName) {
    PinGridRows grid;
    grid.Rows.resize(static_cast<std::size_t>(tables.PinCount()) + 1);
    for (std::int32_t n = 1; n <= tables.PinCount(); ++n) {
        grid.Rows[static_cast<std::size_t>(n)] = BuildPinRow(tables, group, n, pinName(n));
        if (grid.GroupTopRow == 0 && group != 0 &&
            tables.PartPins[static_cast<std::size_t>(n)].Group == group)
            grid.GroupTopRow = n;
    }
    return grid;
}

std::unordered_map<std::string, std::int32_t> EntryPins(const PartTables& tables, std::int32_t group,
                                                        PinLookup lookup) {
    std::unordered_map<std::string, std::int32_t> pins;
    for (std::int32_t i = 1; i <= tables.PinCount(); ++i) {
        const PartPinRec& pin = tables.PartPins[static_cast<std::size_t>(i)];
        const bool counts = lookup == PinLookup::SignalPins ? (pin.Kind & kSignalPin) != 0 : pin.Kind != 0;
        // try_emplace keeps what is already stored, so the lowest pin number wins for a repeated
        // name.
        if (counts && pin.Group == group) pins.try_emplace(FirstWord(pin.EntryName), i);
    }
    return pins;
}

bool RowVisible(std::int32_t top, std::int32_t row) {
    return row >= top && row < top + kVisiblePinRows;
}

std::int32_t ScrollToRow(std::int32_t top, std::int32_t row, std::int32_t rowCount) {
    if (RowVisible(top, row)) return top;
    // Near the end the top is held back: with 40 rows, row 20 becomes the top itself, but row 30
    // gives 40 - 17 = 23.
    if (rowCount < row + kVisiblePinRows) return std::max(1, rowCount - kVisiblePinRows);
    return row;
}

PinoutView FitPinoutView(const kernel::ExtentRec& frame, int pixelWidth, int pixelHeight,
                         std::int32_t margin) {
    PinoutView view;
    const double xmin = frame.Xmin, xmax = frame.Xmax, ymin = frame.Ymin, ymax = frame.Ymax;
    view.CentreX = Rounded((xmax - xmin) / 2 + xmin);
    view.CentreY = Rounded((ymax - ymin) / 2 + ymin);
    double w = std::fabs(xmax - xmin);
    double h = std::fabs(ymax - ymin);
    if (w == 0) w = 1;
    if (h == 0) h = 1;
    // Units per pixel on the tighter axis, so the whole frame fits: 1000000 by 500000 in 500 by
    // 500 pixels gives 2000, and the default margin makes the scale 14700.
    const double m = std::max(w / std::max(pixelWidth, 1), h / std::max(pixelHeight, 1));
    view.Scale = m > 1 ? Rounded(m + margin) : 1;
    view.MinScale = 100;
    view.MaxScale = view.Scale;
    return view;
}

void ZoomPinoutView(PinoutView& view, bool zoomIn) {
    if (zoomIn) {
        view.Scale = std::max(Rounded(view.Scale - view.Scale / 4.0), view.MinScale);
    } else {
        // 127 / 2540 is a twentieth, so a scale of 11025 steps by 551 to 11576, unless MaxScale
        // stops it first.
        const std::int32_t step = Rounded(view.Scale / 2540.0 * 127);
        view.Scale = std::min(Rounded(static_cast<double>(view.Scale) + step), view.MaxScale);
    }
}

std::string EntryPinLabel(std::int32_t entry, std::string_view name, std::string_view pinName) {
    std::string label = "Se:#" + std::to_string(entry) + "(" + std::string(name) + ")";
    if (!pinName.empty()) label = "[Lp:" + std::string(base::TrimBlanks(pinName)) + "]" + label;
    return label;
}

// An all-zero frame is not neutral here: it stretches the union to the origin.
kernel::ExtentRec UniteFrames(const kernel::ExtentRec& a, const kernel::ExtentRec& b) {
    return {std::min(a.Xmin, b.Xmin), std::min(a.Ymin, b.Ymin), std::max(a.Xmax, b.Xmax),
            std::max(a.Ymax, b.Ymax)};
}

}  // namespace common
