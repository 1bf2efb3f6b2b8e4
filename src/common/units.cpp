/*
 * Turns stored lengths and angles into display text and typed text back into whole numbers.
 * ReadLength applies the two factors of LengthNumber in reverse, so both depend on the scales that
 * InitUnits or the member defaults supply.
 */
#include "common/units.h"

#include "base/number_format.h"
#include "base/rounding.h"
#include "common/command_lists.h"

namespace common {
namespace {

// A unit other than kUnitMm falls to slot 0, inches, so the index stays within the two-element
// arrays.
std::size_t Slot(std::int32_t unit) {
    return unit == kUnitMm ? 1 : 0;
}

}  // namespace

void InitNumberFormats(Units& units) {
    units.NumFormats = {"#0.0000#", "###0.000"};
    units.NumFormatShort = "##0.0#";
}

void InitUnits(Units& units, std::int32_t viewDomain) {
    InitNumberFormats(units);
    units.UnitScale = {1.0f / 25.4f, 1.0f};
    units.CoordScale = 100000;
    units.UnitMarks = {"\"", "mm"};
    units.TextSizeIndex = viewDomain == 0 ? 16 : 0;
}

std::string Units::LengthNumber(double value, std::int32_t unit) const {
    return base::FormatNumber(value / CoordScale * UnitScale[Slot(unit)], NumFormats[Slot(unit)]);
}

std::string Units::LengthText(double value, std::int32_t unit) const {
    return LengthNumber(value, unit) + UnitMarks[Slot(unit)];
}

// Typing 1 in inches gives 1 * 100000 / (1 / 25.4), about 2540000.
std::optional<std::int32_t> Units::ReadLength(std::string_view text, std::int32_t unit) const {
    return base::RoundToInt32(ValText(text) * CoordScale / UnitScale[Slot(unit)]);
}

std::string Units::AngleText(double thousandths) const {
    return base::FormatNumber(thousandths / 1000.0, NumFormatShort) + '\xB0';
}

std::optional<std::int32_t> Units::ReadAngle(std::string_view text) const {
    return base::RoundToInt32(ValText(text) * 1000.0);
}

}  // namespace common
