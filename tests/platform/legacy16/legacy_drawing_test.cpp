/*
 * Checks how legacy units map to pixels and what the draw calls send to a canvas. The kernel is
 * given a recording canvas through G_OpenDC, turns records into shapes in pixel coordinates, and
 * the tests compare the recorded text and pens. Records must exist and the context must be open
 * before a draw call can show anything. Expected pixels follow from the view: distance from the
 * picture's middle divided by the units a pixel, with Y turned over.
 */
#include "platform/legacy16/legacy_drawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "platform/legacy16/legacy_kernel.h"

namespace kvxkern16to32 {
namespace {

/// Keeps what was drawn, one line a shape.
class RecordingCanvas : public LegacyCanvas {
  public:
    void Polyline(std::span<const LegacyPixel> points, bool closed, const LegacyPen& pen) override {
        std::string line = closed ? "polygon" : "polyline";
        // Coordinates are rounded for the text, so the expectations hold to the nearest pixel and
        // small floating-point differences from rotation do not matter.
        for (const LegacyPixel& p : points) line += " " + Num(p.X) + "," + Num(p.Y);
        Add(line, pen);
    }
    void Circle(LegacyPixel centre, double radius, const LegacyPen& pen) override {
        Add("circle " + Num(centre.X) + "," + Num(centre.Y) + " r" + Num(radius), pen);
    }
    void Arc(LegacyPixel centre, double radius, double start, double sweep, const LegacyPen& pen) override {
        Add("arc " + Num(centre.X) + "," + Num(centre.Y) + " r" + Num(radius) + " " + Num(start) + " " +
                Num(sweep),
            pen);
    }
    // The two unnamed values are left out of the recorded line, so a test on Shapes cannot notice
    // a change in them.
    void Text(LegacyPixel origin, double, double height, double, std::string_view text,
              const LegacyPen& pen) override {
        Add("text " + std::string(text) + " " + Num(origin.X) + "," + Num(origin.Y) + " h" + Num(height),
            pen);
    }
    // Filled together with Pens by Add, so the same index in both lists belongs to one shape.
    std::vector<std::string> Shapes;
    std::vector<LegacyPen> Pens;

  private:
    static std::string Num(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }
    void Add(std::string line, const LegacyPen& pen) {
        Shapes.push_back(std::move(line));
        Pens.push_back(pen);
    }
};

// A 100 x 80 picture at 1/1 with k = 5: five units a pixel, centre (0, 0).
LegacyViewRec View(std::int32_t width = 100, std::int32_t height = 80) {
    return {.NumX = 1, .DenX = 5, .NumY = 1, .DenY = 5, .Width = width, .Height = height};
}

TEST(LegacyViewMapping, PictureMiddleIsTheCentreAndYPointsUp) {
    const LegacyViewMapping map(View());
    // Pixel 100 is 50 right of the middle at 50, and 50 times 5 gives 250. Pixel row 80 is 40
    // below the middle at 40, which gives -200 because Y grows upwards in legacy units.
    EXPECT_EQ(map.ToLegacy({100, 80}).X, 250);
    EXPECT_EQ(map.ToLegacy({100, 80}).Y, -200);
    EXPECT_EQ(map.ToLegacy({100, 0}).Y, 200);
    EXPECT_EQ(map.ToLegacy({50, 40}).X, 0);
    const LegacyPixel p = map.ToPixel(250, 200);
    EXPECT_DOUBLE_EQ(p.X, 100);
    EXPECT_DOUBLE_EQ(p.Y, 0);
    // Halves go to the even neighbour: 2.5 units from a half pixel at 1 unit a 2 pixels.
    const LegacyViewMapping fine({.NumX = 2, .DenX = 1, .NumY = 2, .DenY = 1, .Width = 10, .Height = 10});
    // The middle is 5, so pixel 10 gives 5 / 2 = 2.5 and goes to 2, while pixel 11 gives 6 / 2 = 3
    // exactly. Rounding halves away from zero would make both 3.
    EXPECT_EQ(fine.ToLegacy({10, 5}).X, 2);
    EXPECT_EQ(fine.ToLegacy({11, 5}).X, 3);
    // A picture without size, or a zero scale, maps without dividing by zero.
    EXPECT_EQ(LegacyViewMapping(View(0, 0)).ToLegacy({0, 0}).X, 0);
    EXPECT_FALSE(LegacyViewMapping({.NumX = 0, .DenX = 5, .NumY = 1, .DenY = 5}).Valid());
    EXPECT_EQ(LegacyViewMapping({.NumX = 0, .DenX = 5, .NumY = 1, .DenY = 5}).ToLegacy({7, 7}).X, 0);
}

class LegacyDrawing : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(k16.DB_CreateDataBase("D", "MAINHIER", "MAINPAGE"), 0); }
    LegacyKernel k16;
    RecordingCanvas canvas;
};

TEST_F(LegacyDrawing, PointsConvertOnlyThroughAnOpenContext) {
    LegacyPoint p{100, 80};
    EXPECT_EQ(k16.G_DPtoLP(p), 0);
    // A context may be opened without a canvas: the view alone is enough to convert points, and
    // closing it ends the conversion.
    ASSERT_NE(k16.G_OpenDC(nullptr, View()), 0);
    ASSERT_NE(k16.G_DPtoLP(p), 0);
    EXPECT_EQ(p.X, 250);
    k16.G_Rectangle(0, 0, 10, 10, 0);  // no canvas: nothing drawn, nothing broken
    k16.G_CloseDC();
    p = {1, 1};
    EXPECT_EQ(k16.G_DPtoLP(p), 0);
}

TEST_F(LegacyDrawing, RectanglesFollowStyleColourAndExclusiveOrMode) {
    ASSERT_NE(k16.G_OpenDC(&canvas, View()), 0);
    k16.G_SetStyle(2);
    k16.G_SetColor(191);  // schematic category 31: white by default
    // The arguments are a corner, width, height and angle. From -100 to 100 is 20 pixels either
    // side of the middle (50, 40), hence columns 30 to 70 and rows 60 to 20.
    k16.G_Rectangle(-100, -100, 200, 200, 0);
    k16.G_SetStyle(0);
    k16.G_SetDrawMode(8);
    // The angle is in hundredths of a degree, so 4500 turns the square by 45 degrees about its
    // corner (0, 0). The corner (50, 0) moves to about (35, 35), 7 pixels right and up, giving
    // 57,33; the far corner lands about 71 units up, at row 26.
    k16.G_Rectangle(0, 0, 50, 50, 4500);
    ASSERT_EQ(canvas.Shapes.size(), 2u);
    EXPECT_EQ(canvas.Shapes[0], "polygon 30,60 70,60 70,20 30,20");
    EXPECT_TRUE(canvas.Pens[0].Fill);
    EXPECT_FALSE(canvas.Pens[0].Xor);
    EXPECT_EQ(canvas.Pens[0].Colour, 0xFFFFFFu);
    EXPECT_EQ(canvas.Shapes[1], "polygon 50,40 57,33 50,26 43,33");
    EXPECT_TRUE(canvas.Pens[1].Xor);
}

TEST_F(LegacyDrawing, SchematicDrawsShowTheCurrentPageOnly) {
    auto symbol = std::make_unique<LegacySymbol>();
    symbol->Name = "S";
    symbol->Items.Items.push_back(std::make_unique<LegacyItem>());
    // A line from (0, 0) to (50, 0) in the symbol's own coordinates. Placed at (100, 0) and turned
    // by 90 degrees it runs from (100, 0) to (100, 50), which is 70,40 to 70,30 in pixels.
    symbol->Items.Items.back()->Rec = {.ItemType = 1, .X = 0, .Y = 0, .Layer = 0x21, .P1 = 50, .P2 = 0};
    ASSERT_NE(k16.S_AddSymbol(1, std::move(symbol)), 0);
    ASSERT_NE(k16.DB_CreatePage(2, "P2", 0), 0);
    ASSERT_NE(k16.C_AddComponent(1, {.Name = "U1", .X = 100, .Y = 0, .Value1 = 1, .Page = 1, .Angle = 9000}),
              0);
    // This component and the junction below lie on page 2. Page 1 stays current when page 2 is
    // created, so neither may appear among the shapes.
    ASSERT_NE(k16.C_AddComponent(2, {.Name = "U2", .Value1 = 1, .Page = 2}), 0);
    ASSERT_NE(k16.J_AddJunction(1, {.Page = 2, .X = 0, .Y = 0}), 0);
    ASSERT_NE(k16.B_AddBranch(1, {.Status = 1, .Page = 1, .RecordCount = 2}), 0);
    ASSERT_NE(k16.B_AddRecord(1, 1, {.X = -50, .Y = 0}), 0);
    ASSERT_NE(k16.B_AddRecord(1, 2, {.X = -50, .Y = 50}), 0);
    ASSERT_NE(k16.G_OpenDC(&canvas, View()), 0);
    k16.C_DrawAllComponents(1);
    k16.J_DrawAllJunctions(1);
    k16.B_DrawAllBranchMask(1, 1, 1);
    k16.S_DrawSymbol(99, 1, 1);  // absent: nothing
    // Exact comparison also proves what was not drawn. The component comes first because it was
    // drawn first; the branch from (-50, 0) to (-50, 50) follows as 40,40 to 40,30.
    EXPECT_EQ(canvas.Shapes, (std::vector<std::string>{"polyline 70,40 70,30", "polyline 40,40 40,30"}));
    EXPECT_EQ(canvas.Pens[0].Colour, 0x800000u);  // category 1, code 1
}

TEST_F(LegacyDrawing, TracesDrawInTheirLayerColourUnlessTheLayerIsHidden) {
    // Value1 counts layers from 0, so 2 stands for layer 3. Records are joined in order: record 1
    // is the start, and each later one gives the end of a piece that begins at the record before
    // it.
    ASSERT_NE(k16.T_AddTrace(1, {.Status = 1, .Value1 = 2, .RecordCount = 3}), 0);
    ASSERT_NE(k16.T_AddRecord(1, 1, {.Kind = 0, .Width = 5, .X = 0, .Y = 0}), 0);
    ASSERT_NE(k16.T_AddRecord(1, 2, {.Kind = 0, .Width = 5, .X = 100, .Y = 0}), 0);
    // A quarter turn counter-clockwise about (100, 100).
    ASSERT_NE(k16.T_AddRecord(
                  1, 3, {.Kind = 0x10, .VectorX = 0, .VectorY = 100, .ArcValue = 10, .X = 200, .Y = 100}),
              0);
    ASSERT_NE(k16.T_AddTrace(2, {.Status = 1, .Value1 = 5, .RecordCount = 2}), 0);  // a hidden layer
    ASSERT_NE(k16.T_AddRecord(2, 1, {}), 0);
    ASSERT_NE(k16.T_AddRecord(2, 2, {.X = 10}), 0);
    ASSERT_NE(
        k16.G_OpenDC(&canvas, {.NumX = 1, .DenX = 10, .NumY = 1, .DenY = 10, .Width = 100, .Height = 100}),
        0);
    k16.G_SetDrawMode(36);
    k16.T_DrawAllTraceMask(1, 1);
    // Ten units make a pixel here, with the middle at 50,50. The arc's centre is its start (100,
    // 0) plus the vector (0, 100), so (100, 100) becomes 60,40 with radius 10. It leaves from
    // below the centre, at -90 degrees, and sweeps 90 to reach (200, 100).
    EXPECT_EQ(canvas.Shapes, (std::vector<std::string>{"polyline 50,50 60,50", "arc 60,40 r10 -90 90"}));
    EXPECT_EQ(canvas.Pens[0].Colour, 0xFF0000u);  // layer 3 (COMP.LAYER): code 9
    LegacyFrameRect rect;
    EXPECT_NE(k16.T_FrameTraceLines(1, 63, rect), 0);
    // The frame is in legacy units, not pixels, and takes in the arc's end at (200, 100).
    EXPECT_EQ(rect.Xmax, 200);
    EXPECT_EQ(rect.Ymax, 100);
    EXPECT_EQ(k16.T_FrameTraceLines(1, 0, rect), 1);  // only the line records' kind 0 counts
    EXPECT_EQ(k16.T_FrameTraceLines(-1, 63, rect), 0);
}

}  // namespace
}  // namespace kvxkern16to32
