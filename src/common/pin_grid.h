// Pin-grid packages: pads on a regular grid, named by row and column ("B12"). The grid is
// described by the package's component description text: a word, the column count, then the row
// names from the top down.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kernel/records.h"

namespace common {

/// Column counts above this are no grid: they would stall every paint of the package.
inline constexpr int kMaxPinGridColumns = 1000;

struct PinGrid {
    int Columns = 0;
    std::vector<std::string> Rows;  // top row first
};

/// The grid a description text gives, or nothing when it has fewer than three fields or an
/// absurd column count.
[[nodiscard]] std::optional<PinGrid> ParsePinGrid(std::string_view description);

struct EntryPitch {
    std::int64_t X = 0;
    std::int64_t Y = 0;
};

struct EntryPosition {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

/// The smallest non-zero distance of an entry from the frame's left and top edges; the frame's
/// size where every entry lies on the edge.
[[nodiscard]] EntryPitch PitchOf(const kernel::ExtentRec& frame, const std::vector<EntryPosition>& entries);

/// Names and numbers of the entries of one package, worked out once. Entries count from 1.
class PinGridNames {
  public:
    /// Without a grid every name is its number.
    PinGridNames(std::optional<PinGrid> grid, const kernel::ExtentRec& frame,
                 std::vector<EntryPosition> entries);

    /// The entry a pin name stands for; the name's number where the grid has no such pin.
    [[nodiscard]] std::int32_t EntryOf(std::string_view name) const;
    /// The pin name of an entry; its number where it is off the grid.
    [[nodiscard]] std::string NameOf(std::int32_t entry) const;
    [[nodiscard]] bool HasGrid() const { return grid_.has_value(); }
    [[nodiscard]] const std::optional<PinGrid>& Grid() const { return grid_; }
    [[nodiscard]] const EntryPitch& Pitch() const { return pitch_; }

  private:
    static std::uint64_t PositionKey(std::int64_t x, std::int64_t y);
    std::optional<PinGrid> grid_;
    kernel::ExtentRec frame_;
    std::vector<EntryPosition> entries_;
    EntryPitch pitch_;
    std::unordered_map<std::string, int> rowIndex_;               // first row of each name, from 1
    std::unordered_map<std::uint64_t, std::int32_t> atPosition_;  // first entry at each position
};

}  // namespace common
