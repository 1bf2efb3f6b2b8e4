/*
 * Covers how layer flags become bit masks, how the masks are split into drawing passes, and how
 * menu ticks and drawing colours follow from the display options. The functions take their state
 * as arguments, so no window is opened. LayerPasses also writes to the flags it is given, which is
 * why the tests keep them in a variable.
 */
#include "editor/workspace/layers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/workspace/display_options.h"
#include "editor/workspace/edit_session.h"

namespace editor {
namespace {

LayerFlags Active(std::initializer_list<int> layers) {
    LayerFlags flags{};
    for (int layer : layers) flags[static_cast<std::size_t>(layer)] = 1;
    return flags;
}

TEST(Layers, MasksFollowTheFlagsAndOnlyOneSetsABit) {
    // Layers 0 to 15 are bits of the first word and 16 to 31 of the second, so layer 31 is bit 15
    // there, 0x8000.
    EXPECT_EQ(MasksFromFlags(Active({0, 31})), (LayerMasks{0x0001, 0x8000}));
    const LayerMasks all{0xFFFF, 0xFFFF};
    // A value of -1 clears the bit: layer 17 is bit 1 of the second word, and 0xFFFF becomes
    // 0xFFFD.
    EXPECT_EQ(WithLayer(all, 17, -1), (LayerMasks{0xFFFF, 0xFFFD}));
    EXPECT_EQ(WithLayer(LayerMasks{}, 3, 1), (LayerMasks{0x0008, 0}));
    EXPECT_EQ(WithLayer(all, 40, 0), all) << "a layer outside 0..31 changes nothing";
    EXPECT_EQ(LayerOfByte(0x60 | 29), 29);
}

TEST(Layers, PassesDrawTheActiveLayerLast) {
    const LayerMasks visible = MasksFromFlags(Active({0, 2, 5}));
    const struct {
        LayerOrder order;
        std::vector<LayerMasks> passes;
    } cases[] = {
        {{2, 0, 0}, {visible}},
        {{2, 1, 0}, {MasksFromFlags(Active({0, 5})), OnlyLayer(2)}},
        {{2, 0, 2}, {OnlyLayer(5), OnlyLayer(2), OnlyLayer(0)}},
        {{2, 1, 2}, {OnlyLayer(5), OnlyLayer(0), OnlyLayer(2)}},
    };
    for (const auto& c : cases) {
        // Built anew for each case, because the call may switch the active layer's flag on.
        LayerFlags flags = Active({0, 2, 5});
        EXPECT_EQ(LayerPasses(visible, flags, c.order), c.passes)
            << c.order.ActiveLayerOnTop << '/' << c.order.StackedLayers;
    }
}

TEST(Layers, AnInactiveActiveLayerIsStillDrawnLastAndBecomesActive) {
    LayerFlags flags = Active({0, 5});
    // The masks are taken before layer 3 is active, yet it still gets the last pass.
    const auto passes = LayerPasses(MasksFromFlags(flags), flags, {3, 1, 2});
    EXPECT_EQ(passes, (std::vector<LayerMasks>{OnlyLayer(5), OnlyLayer(0), OnlyLayer(3)}));
    EXPECT_EQ(flags[3], 1);
}

TEST(DisplayOptions, TicksComeFromState) {
    DisplayOptions options;
    EditorSettings settings;
    options.LayoutViewFlags = kPadFramesOn;
    options.StackedLayers = 2;
    settings.SelectedLayer = {2, 29};
    settings.UnitIndex = kUnitMm;
    const auto checks = MenuChecks(options, settings);
    const auto checked = [&](const std::string& name) {
        const auto it =
            std::find_if(checks.begin(), checks.end(), [&](const MenuCheck& c) { return c.Name == name; });
        // An ASSERT cannot be used in a lambda that returns bool, so a missing name is recorded
        // here and then reads as unticked.
        EXPECT_NE(it, checks.end()) << name;
        return it != checks.end() && it->Checked;
    };
    EXPECT_TRUE(checked("M_TrueSize"));
    EXPECT_TRUE(checked("M_PadFrame"));
    EXPECT_TRUE(checked("M_LayerSq"));
    EXPECT_FALSE(checked("M_PlayerTop"));
    EXPECT_TRUE(checked("M_SelLayC(2)"));
    EXPECT_TRUE(checked("M_SelLayS(18)")) << "solder item 18 shows layer 29";
    EXPECT_TRUE(checked("M_Ccolor(32)"));
    EXPECT_TRUE(checked("M_Mm"));
    EXPECT_FALSE(checked("M_Inches"));
    EXPECT_TRUE(checked("M_LayComp"));
}

TEST(DisplayOptions, MonochromeChangesOnlyTheDrawingColour) {
    DisplayOptions options;
    options.MonoLayout = true;
    EXPECT_EQ(DrawColourFor(kDomainLayout, options), 0);
    EXPECT_EQ(DrawColourFor(kDomainSchematic, options), 191);
    EXPECT_EQ(MarkerColour(kDomainLayout), 223);
    options.MonoLayout = false;
    EXPECT_EQ(DrawColourFor(kDomainLayout, options), 223);
}

}  // namespace
}  // namespace editor
