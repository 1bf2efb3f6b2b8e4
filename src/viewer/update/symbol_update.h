// Changing a library symbol in place: the fit and zoom of its drawing, picking an entry, the
// pinout texts' visibility and placement, the shift fields, the simulation names of its model,
// and saving it back into its library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/design_services.h"
#include "common/units.h"
#include "kernel/records.h"
#include "kernel/types.h"

namespace viewer::update {

/// The working mark of the entries the window acts on.
inline constexpr std::int32_t kUpdateSetBit = 1024;
inline constexpr std::int32_t kPinoutVisibleBit = 2;
/// Points and shifts beyond this many database units are out of reach.
inline constexpr std::int32_t kPointLimit = 220000000;
inline constexpr std::int32_t kSchematicEntryKind = 21;
inline constexpr std::int32_t kPadKind = 22;

/// The symbol drawing's scale (database units per pixel), its zoom limits and its centre.
struct SymbolView {
    std::int32_t ZoomFactor = 1;
    std::int32_t ZoomMin = 1;
    std::int32_t ZoomMax = 2;
    kernel::PointRec ViewCentre{};
};

/// Fits a frame into a drawing of the given size in pixels. The scale never falls below one
/// database unit per pixel, and neither does the zoom-in limit.
[[nodiscard]] SymbolView FitFrame(const kernel::ExtentRec& frame, int pixelWidth, int pixelHeight);
/// Fits the symbol's items and entries, placed at the datum.
[[nodiscard]] SymbolView FitSymbolView(kernel::SymbolId symbol, int pixelWidth, int pixelHeight);
/// One zoom key: in or out by a quarter inch per pixel within the limits, centred on `mouse`.
void ZoomStep(SymbolView& view, bool zoomIn, kernel::PointRec mouse);
/// A converted mouse point, each coordinate held within reach.
[[nodiscard]] kernel::PointRec ClampPoint(kernel::PointRec point);

/// Opening puts every entry and no item in the update set; closing empties it.
void OpenUpdateSet(kernel::SymbolId symbol);
void CloseUpdateSet(kernel::SymbolId symbol);

struct EntryPick {
    std::int32_t Index = 0;
    std::int32_t Kind = 0;
};
/// The entry within `aperture` of the point; nothing picked when there is none.
[[nodiscard]] EntryPick FindEntryAt(kernel::SymbolId symbol, kernel::PointRec point, std::int32_t aperture,
                                    std::int32_t editDomain);

void SetPinoutVisibility(kernel::SymbolId symbol, std::int32_t entry, bool visible);
/// Every entry of the update set.
void SetAllPinoutVisibility(kernel::SymbolId symbol, bool invisible);
/// Places the pinout text of every entry in the update set by its side of the symbol.
void FixAllPinoutTexts(kernel::SymbolId symbol);

/// The model of a simulation code and the rows its entries may take: an empty row, then its
/// pin names. Nothing when the code is 0, unknown, or its model names no pins.
struct SimNameRows {
    std::string ModelName;
    std::vector<std::string> Rows;
};
[[nodiscard]] std::optional<SimNameRows> ReadSimNameRows(std::int32_t simCode,
                                                         const common::SimModelTable& models);

/// The shift and swap level fields: the characters they take, and the range of a typed value.
[[nodiscard]] bool IsRejectedKey(char key);
[[nodiscard]] bool ShiftInRange(std::string_view text, const common::Units& units, std::int32_t unit);
/// A shift read from its field in database units; an empty field gives 0.
[[nodiscard]] std::int32_t ShiftFromText(std::string_view text, const common::Units& units,
                                         std::int32_t unit);
/// A field's number shown again in another unit, passed through single precision, without mark.
[[nodiscard]] std::string ConvertShiftText(std::string_view text, const common::Units& units,
                                           std::int32_t from, std::int32_t to);

/// Writes the typed shift into the entry, keeping its angle.
void FixPinoutText(kernel::SymbolId symbol, std::int32_t entry, std::int32_t dx, std::int32_t dy);
/// Writes the swap level typed, rounded, keeping the entry's name.
void SetSwapLevel(kernel::SymbolId symbol, std::int32_t entry, std::string_view typed);

}  // namespace viewer::update
