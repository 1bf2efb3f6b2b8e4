/*
 * Checks which typed texts the panel boxes accept and which entries their lists show. Both depend
 * on the settings: the selected unit decides how a bare number is read, and the domain decides
 * which part of a step table is listed.
 */
#include "editor/workspace/panel_values.h"

#include <gtest/gtest.h>

#include "editor/workspace/edit_session.h"
#include "editor/workspace/units.h"

namespace editor {
namespace {

EditorSettings Settings() {
    EditorSettings settings;
    InitEditUnits(settings);
    ResetEditDefaults(settings, kDomainLayout);
    // With millimetres selected a bare "25.4" means 25.4 mm. One millimetre is 100000 units, which
    // gives 2540000.
    settings.UnitIndex = kUnitMm;
    return settings;
}

TEST(PanelValues, EachBoxTakesOnlyItsRange) {
    const EditorSettings settings = Settings();
    // Limits are inclusive: 25.4 passes for the snap and 25.41 does not. Angles are kept in
    // thousandths of a degree.
    const struct {
        PanelValue kind;
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {PanelValue::Grid, "0.5mm", 50000},
        {PanelValue::Grid, "0", std::nullopt},
        {PanelValue::Snap, "25.4", 2540000},
        {PanelValue::Snap, "25.41", std::nullopt},
        {PanelValue::Angle, "90", 90000},
        {PanelValue::Angle, "91", std::nullopt},
        {PanelValue::Airgap, "0", 0},
        {PanelValue::Airgap, "5.09", std::nullopt},
        {PanelValue::LineSize, "254", 25400000},
        {PanelValue::ItemSize, "-1", std::nullopt},
        {PanelValue::Grid, "1e30", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AcceptPanelValue(settings, c.kind, c.text), c.value) << c.text;
}

TEST(PanelValues, ListsComeFromTheDomainsBlock) {
    EditorSettings settings = Settings();
    // Each step equals its index in millimetres, so the text shows the slot it came from: layout
    // lists 8 to 13, schematic ends at 27.
    for (std::size_t i = 0; i < 28; ++i) settings.GridSteps[i] = static_cast<std::int32_t>(i) * 100000;
    const auto layoutMm = StepTexts(settings, settings.GridSteps, kDomainLayout);
    ASSERT_EQ(layoutMm.size(), 6U);
    EXPECT_EQ(layoutMm[0], "8.000mm");
    EXPECT_EQ(StepTexts(settings, settings.GridSteps, kDomainSchematic)[5], "27.000mm");
    settings.ZoomSteps20[17] = 100;
    EXPECT_EQ(ZoomTexts(settings, kDomainLayout)[0], "0.001mm");
    EXPECT_EQ(SizeTexts(settings, kDomainLayout, 2).size(), 16U);
}

}  // namespace
}  // namespace editor
