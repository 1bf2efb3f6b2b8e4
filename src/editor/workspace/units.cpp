/*
 * Converts between database units and the texts a user reads and types, using factors, marks and
 * formats held in the settings. InitEditUnits sets the unit choice and constants and
 * ResetEditDefaults the scales and formats, so both must have run before a length is converted.
 */
#include "editor/workspace/units.h"

#include <cmath>

#include "editor/workspace/edit_session.h"
#include "editor/workspace/number_text.h"

namespace editor {
namespace {

constexpr char kDegreeSign = '\xB0';

// Index into the paired tables of scales, marks and formats; a UnitIndex other than kUnitMm counts
// as inches.
std::size_t Unit(const EditorSettings& settings) {
    return settings.UnitIndex == kUnitMm ? 1 : 0;
}

}  // namespace

void InitEditUnits(EditorSettings& settings) {
    settings.UnitMarks = {"\"", "mm"};
    settings.UnitNames = {"inches", "millimeters"};
    settings.UnitIndex = kUnitInch;
    settings.CrLf = "\r\n";
    settings.TextSizeChoice = 1;
    settings.PiValue = 4.0 * std::atan(1.0);
    settings.DegToRad = settings.PiValue / 180.0;
    settings.SelectedLayer = {2, 29};
}

void ResetEditDefaults(EditorSettings& settings, std::int32_t editDomain) {
    settings.MaxAngleStep = 90000;
    settings.NumFormats = {"#0.0000#", "###0.000"};
    settings.NumFormatShort = "##0.0#";
    settings.CoordScale = 100000;
    settings.PrintScaleBase = 100000;
    settings.UnitScale = {static_cast<float>(1.0 / 25.4), 1.0F};
    settings.TextLineGap = 30480;
    settings.UnitMarks[0] = "\"";
    settings.MaxStepSize = 2540000;
    settings.MaxTextPitch = 2540000;
    settings.DefaultBoxMm = 12.7;
    settings.LabelGapMm = 0.635;
    settings.MaxGapSize = 508000;
    settings.MaxItemSize = 25400000;
    settings.TextSizeIndex = editDomain != kDomainLayout ? 0 : 16;
    settings.PadstackLibPath = settings.PadstackLibIni;
}

std::string LengthText(const EditorSettings& settings, double length) {
    const std::size_t unit = Unit(settings);
    // Dividing by CoordScale gives millimetres, then the factor gives the display unit: with
    // millimetres chosen, 254000 is 2.54 and reads "2.540mm".
    const double shown = length / settings.CoordScale * static_cast<double>(settings.UnitScale[unit]);
    return FormatNumber(shown, settings.NumFormats[unit]) + settings.UnitMarks[unit];
}

std::optional<std::int32_t> ReadLength(const EditorSettings& settings, std::string_view text) {
    const std::size_t unit = Unit(settings);
    // The inverse of LengthText, rounded to a whole unit: 5 typed in millimetres is 500000.
    return RoundToInt32(ValText(text) * settings.CoordScale / static_cast<double>(settings.UnitScale[unit]));
}

std::string AngleText(const EditorSettings& settings, double angle) {
    // 45500 becomes 45.5 with the sign; the unit setting plays no part.
    return FormatNumber(angle / 1000.0, settings.NumFormatShort) + kDegreeSign;
}

std::optional<std::int32_t> ReadAngle(std::string_view text) {
    return RoundToInt32(ValText(text) * 1000.0);
}

// A snapshot without UnitIndex, to be taken again after ResetEditDefaults changes the settings.
common::Units SharedUnits(const EditorSettings& settings) {
    common::Units units;
    units.UnitScale = settings.UnitScale;
    units.UnitMarks = settings.UnitMarks;
    units.NumFormats = settings.NumFormats;
    units.NumFormatShort = settings.NumFormatShort;
    units.CoordScale = settings.CoordScale;
    units.TextSizeIndex = settings.TextSizeIndex;
    return units;
}

}  // namespace editor
