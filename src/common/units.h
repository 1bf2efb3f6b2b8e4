// Display units: lengths in database units (1e-5 mm) shown in inches or millimetres, angles in
// thousandths of a degree shown in degrees.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

enum UnitIndex : std::int32_t { kUnitInch = 0, kUnitMm = 1 };

struct Units {
    std::array<float, 2> UnitScale{1.0f / 25.4f, 1.0f};
    std::array<std::string, 2> UnitMarks{"\"", "mm"};
    std::array<std::string, 2> NumFormats{"#0.0000#", "###0.000"};
    std::string NumFormatShort = "##0.0#";
    std::int32_t CoordScale = 100000;
    /// First text size of symbol labels: 16 for layout views, 0 for schematic ones.
    std::int32_t TextSizeIndex = 0;

    /// A length in the unit, formatted, without the mark.
    [[nodiscard]] std::string LengthNumber(double value, std::int32_t unit) const;
    /// A length in the unit followed by its mark.
    [[nodiscard]] std::string LengthText(double value, std::int32_t unit) const;
    /// A typed length (a mark after the number is ignored) in database units, rounded half to
    /// even; nothing when it does not fit 32 bits.
    [[nodiscard]] std::optional<std::int32_t> ReadLength(std::string_view text, std::int32_t unit) const;
    /// An angle in degrees followed by the degree sign.
    [[nodiscard]] std::string AngleText(double thousandths) const;
    [[nodiscard]] std::optional<std::int32_t> ReadAngle(std::string_view text) const;
};

/// Sets NumFormats and NumFormatShort.
void InitNumberFormats(Units& units);
/// Sets every unit value; `viewDomain` 0 (layout) picks text size 16, else 0.
void InitUnits(Units& units, std::int32_t viewDomain);

}  // namespace common
