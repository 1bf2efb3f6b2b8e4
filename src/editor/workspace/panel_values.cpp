/*
 * Reads what is typed into a settings box and builds the texts its lists offer. Input goes through
 * a unit reader first and a range check second, so the limits are compared in database units
 * whatever unit was typed. The list builders go the other way: each takes a run from a fixed table
 * in the settings and formats it. The table layouts are known only from the index arithmetic here,
 * so a change to a table needs the matching change in its builder.
 */
#include "editor/workspace/panel_values.h"

#include "editor/workspace/edit_session.h"
#include "editor/workspace/units.h"
#include "editor/workspace/view_geometry.h"

namespace editor {
namespace {

// Both ends count as inside.
bool Within(double value, double low, double high) {
    return value >= low && value <= high;
}

}  // namespace

std::optional<std::int32_t> AcceptPanelValue(const EditorSettings& settings, PanelValue kind,
                                             std::string_view text) {
    const std::optional<std::int32_t> value =
        kind == PanelValue::Angle ? ReadAngle(text) : ReadLength(settings, text);
    if (!value) return std::nullopt;
    // Stays false for a kind the switch does not name, so such a value is refused.
    bool ok = false;
    switch (kind) {
        case PanelValue::Grid:
        case PanelValue::Snap:
            ok = Within(*value, 1, settings.MaxStepSize);
            break;
        case PanelValue::Angle:
            ok = Within(*value, 1, settings.MaxAngleStep);
            break;
        case PanelValue::LineSize:
            ok = Within(*value, 1, settings.MaxItemSize);
            break;
        case PanelValue::ItemSize:
            ok = Within(*value, 1, kWorldLimit);
            break;
        case PanelValue::Airgap:
            // The one kind that takes 0; the others start at 1.
            ok = Within(*value, 0, settings.MaxGapSize);
            break;
    }
    return ok ? value : std::nullopt;
}

std::vector<std::string> StepTexts(const EditorSettings& settings, const std::array<std::int32_t, 28>& steps,
                                   std::int32_t editDomain) {
    const bool inch = settings.UnitIndex != kUnitMm;
    // Blocks of seven: layout inch at 0, layout mm at 7, other domains at 14 and 21. The first
    // place of a block is skipped, so layout in mm lists steps[8] to steps[13].
    const std::size_t block = editDomain != kDomainLayout ? (inch ? 14 : 21) : (inch ? 0 : 7);
    std::vector<std::string> texts;
    for (std::size_t i = block + 1; i <= block + 6; ++i) texts.push_back(LengthText(settings, steps[i]));
    return texts;
}

std::vector<std::string> AngleTexts(const EditorSettings& settings) {
    std::vector<std::string> texts;
    for (std::size_t i = 1; i <= 6; ++i) texts.push_back(AngleText(settings, settings.AngleSteps[i]));
    return texts;
}

std::vector<std::string> SizeTexts(const EditorSettings& settings, std::int32_t editDomain, int column) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < 16; ++i) {
        // The layout table holds rows of three: row 2, column 1 is element 7. Columns 1 and 2 come
        // from it in every domain, and `column` must stay within 0 to 2.
        const std::int32_t size = column == 0 && editDomain == kDomainSchematic
                                      ? settings.SchLineSizes[i]
                                      : settings.LayoutLineSizes[3 * i + static_cast<std::size_t>(column)];
        texts.push_back(LengthText(settings, size));
    }
    return texts;
}

std::vector<std::string> ZoomTexts(const EditorSettings& settings, std::int32_t editDomain) {
    const auto& list = editDomain == kDomainLayout ? settings.ZoomSteps20 : settings.ZoomSteps21;
    // Inch steps are places 1 to 15, mm steps 17 to 31, so the list needs at least 32 places.
    const std::size_t first = settings.UnitIndex != kUnitMm ? 1 : 17;
    std::vector<std::string> texts;
    for (std::size_t i = first; i < first + 15; ++i) texts.push_back(LengthText(settings, list[i]));
    return texts;
}

}  // namespace editor
