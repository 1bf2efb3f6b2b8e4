/*
 * Exercises the calculations behind the editing operations directly, without an engine or a view:
 * snapping, arcs, grips, shaping, creation, block transforms and the text forms of items. Each
 * test fills plain records, calls one or two functions and compares the numbers. Items hold
 * integer database units and thousandths of a degree, with P1 to P4 relative to X and Y, while the
 * arc functions and block turns use degrees as floating point. Functions that need angles
 * normalised get Adjust passed in.
 */
#include <gtest/gtest.h>

#include "editor/engine/arcs.h"
#include "editor/engine/block_transform.h"
#include "editor/engine/creation.h"
#include "editor/engine/grips.h"
#include "editor/engine/item_text_writer.h"
#include "editor/engine/shaping.h"
#include "editor/engine/snapping.h"
#include "editor/engine/text_lines.h"
#include "editor/workspace/picked_object.h"
#include "kernel/graphics.h"
#include "kernel/kernel_state.h"

namespace editor::engine {
namespace {

// Brings an angle into 0 to 359999. The remainder keeps the sign of its operand, so -30000 stays
// negative and needs the full turn added, which gives 330000.
std::int32_t Adjust(std::int32_t a) {
    a %= 360000;
    return a < 0 ? a + 360000 : a;
}

BlockTransform Turned(double angle) {
    BlockTransform t;
    t.Angle = angle;
    return t;
}

BlockTransform Scaled(double scale, Point shift) {
    BlockTransform t;
    t.Scale = scale;
    t.Shift = shift;
    return t;
}

TEST(Snapping, HalvesGoAwayFromZeroAndTheFirstPointIsTakenAsItIs) {
    struct Row {
        std::int32_t Value, Grid, Snapped;
    };
    // The last row would round up to 2147484000, which does not fit into 32 bits, so the result
    // stops at the largest value.
    for (const Row r : {Row{150, 100, 200}, Row{-150, 100, -200}, Row{149, 100, 100}, Row{-49, 100, 0},
                        Row{7, 1, 7}, Row{2147483600, 1000, 2147483647}}) {
        EXPECT_EQ(SnapValue(r.Value, r.Grid), r.Snapped) << r.Value << " on " << r.Grid;
    }
    SnapMemory memory;
    // Restart lets one point through unsnapped; the call after it snaps again.
    memory.Restart = true;
    std::int32_t x = 150, y = 150;
    EXPECT_FALSE(SnapToGrid(memory, 100, x, y));
    EXPECT_EQ(x, 150) << "the first point after entering a state is not snapped";
    x = 160, y = 160;
    EXPECT_FALSE(SnapToGrid(memory, 100, x, y));
    EXPECT_EQ(x, 200);
    x = 230, y = 180;
    // 230 and 180 both round to 200, the point reached before. True means that nothing new came
    // out, so a caller can skip the redraw.
    EXPECT_TRUE(SnapToGrid(memory, 100, x, y)) << "the same grid point again";
    double angle = 44.0;
    EXPECT_FALSE(SnapAngle(memory, 15000, angle));
    // With steps of 15 degrees 44 and 46 both land on 45, so the second call reports a repeat.
    EXPECT_DOUBLE_EQ(angle, 45.0);
    angle = 46.0;
    EXPECT_TRUE(SnapAngle(memory, 15000, angle));
}

TEST(Arcs, ThroughAPointAndFromAChord) {
    // The arguments are start, end and a point between them. All three lie on the circle of radius
    // 1000 around the origin, and passing through the top makes the sweep +180.
    const auto fit = ArcThroughPoint({1000, 0}, {-1000, 0}, {0, 1000});
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->Centre.X, 0, 1e-9);
    EXPECT_NEAR(fit->Centre.Y, 0, 1e-9);
    EXPECT_NEAR(fit->Radius, 1000, 1e-9);
    EXPECT_NEAR(fit->StartAngle, 0, 1e-9);
    EXPECT_NEAR(fit->Sweep, 180, 1e-9);
    EXPECT_FALSE(ArcThroughPoint({0, 0}, {2, 2}, {1, 1})) << "three points on a line";

    const auto half = ArcFromChord({-1000, 0}, {1000, 0}, 180, true);
    ASSERT_TRUE(half);
    EXPECT_NEAR(half->Centre.X, 0, 1e-6) << "a half circle is centred on the chord";
    EXPECT_NEAR(half->Centre.Y, 0, 1e-6);
    const auto small = ArcFromChord({-1000, 0}, {1000, 0}, 90, true);
    const auto large = ArcFromChord({-1000, 0}, {1000, 0}, 270, true);
    ASSERT_TRUE(small && large);
    // Both arcs have their centre 1000 away from the middle of the chord, on opposite sides, so
    // the product of the two Y values is negative.
    EXPECT_LT(small->Centre.Y * large->Centre.Y, 0) << "above 180 degrees the centre changes side";
    // A chord without length and a sweep of 0 leave the circle undefined, so there is no result.
    EXPECT_FALSE(ArcFromChord({5, 5}, {5, 5}, 90, true));
    EXPECT_FALSE(ArcFromChord({0, 0}, {10, 0}, 0, true));
}

TEST(Grips, TheNearestCornerIsGrabbed) {
    GripGeometry g;
    GripSubject line;
    line.Kind = kernel::kItemLine;
    line.Item.X = 0, line.Item.Y = 0, line.Item.P1 = 1000, line.Item.P2 = 0;
    // At x = 100 the start is the nearer end, so the far end becomes the opposite one, which stays
    // put in a drag.
    ComputePickPoints(g, line, 100, 10);
    EXPECT_EQ(g.GripCorner, 0);
    EXPECT_EQ(g.GripOpposite, (Point{1000, 0}));
    EXPECT_EQ(g.GripCentre, (Point{500, 0}));
    ComputePickPoints(g, line, 900, 10);
    EXPECT_EQ(g.GripCorner, 1);
    // The offset runs from the item's X, Y to the grabbed corner, here the whole length of the
    // line.
    EXPECT_EQ(g.GripOffset, (Point{1000, 0}));

    GripSubject box;
    box.Kind = kernel::kItemRectangle;
    box.Item.P1 = 2000, box.Item.P2 = 1000;
    ComputePickPoints(g, box, 1900, 900);
    // Corner 2 is the one diagonally across from X, Y, which makes the origin its opposite.
    EXPECT_EQ(g.GripCorner, 2);
    EXPECT_EQ(g.GripOpposite, (Point{0, 0}));
    EXPECT_EQ(g.GripCentre, (Point{1000, 500}));

    GripSubject circle;
    circle.Kind = kernel::kItemCircle;
    circle.Item.X = 100, circle.Item.P1 = 500;
    ComputePickPoints(g, circle, 100, 5000);
    // The centre is (100, 0) and the radius 500, so a point far above is brought back onto the
    // outline at (100, 500).
    EXPECT_EQ(g.GripPoint, (Point{100, 500}));
    EXPECT_EQ(g.GripOffset, (Point{0, 0}));
}

TEST(Shaping, TheGrabbedCornerBecomesTheFreeOne) {
    GripGeometry g;
    GripSubject tri;
    tri.Kind = kernel::kItemTriangle;
    tri.Item.Type = kernel::kItemTriangle;
    tri.Item.X = 10, tri.Item.Y = 20, tri.Item.P1 = 100, tri.Item.P2 = 0, tri.Item.P3 = 0, tri.Item.P4 = 100;
    ComputePickPoints(g, tri, 10, 20);
    kernel::ItemRec item = tri.Item;
    NormaliseForShaping(item, g);
    // The same three vertices, with the grabbed one last.
    EXPECT_EQ(item.X, 110);
    // The start has moved to the vertex (110, 20). The offsets are rebuilt against it, P1 becoming
    // -100, so that no vertex moves.
    EXPECT_EQ(item.X + item.P1, 10);
    EXPECT_EQ(item.Y + item.P2, 20);
    EXPECT_EQ(item.X + item.P3, 10);
    EXPECT_EQ(item.Y + item.P4, 120);

    kernel::ItemRec box{};
    box.Type = kernel::kItemRectangle;
    box.Angle = 30000;
    kernel::ItemRec text{};
    ASSERT_TRUE(
        ShapeItemFromPoint(box, text, kernel::kItemRectangle, 0, 2000, ArcMode::Bend, g, "", &Adjust));
    EXPECT_EQ(box.Angle, 30000) << "a turned rectangle keeps its rotation";
    // The point is turned back by 30 degrees before it is measured: (0, 2000) becomes 2000 * sin
    // 30 = 1000 across and 2000 * cos 30 = 1732 up.
    EXPECT_EQ(box.P1, 1000);
    EXPECT_EQ(box.P2, 1732);
    EXPECT_FALSE(ShapeItemFromPoint(box, text, kernel::kItemRectangle, 0, 0, ArcMode::Bend, g, "", &Adjust))
        << "the item's own position changes nothing";

    kernel::ItemRec arc{};
    arc.Type = kernel::kItemArc;
    // A half circle of radius 1000 with its ends at (1000, 0) and (-1000, 0). Bending works on a
    // copy, since the radius check below needs the arc as it was.
    arc.P1 = 1000, arc.P2 = 0, arc.P3 = 180000;
    kernel::ItemRec bent = arc;
    EXPECT_FALSE(ShapeItemFromPoint(bent, text, kernel::kItemArc, 3000, 0, ArcMode::Bend, g, "", &Adjust))
        << "a point on the line through both ends bends nothing";
    ASSERT_TRUE(ShapeItemFromPoint(bent, text, kernel::kItemArc, 0, -1000, ArcMode::Bend, g, "", &Adjust));
    EXPECT_EQ(bent.P1, 1000) << "both ends stay";
    // Bent through the point below, the arc now starts at the left end.
    EXPECT_EQ(bent.P2, 180000);
    ASSERT_TRUE(ShapeItemFromPoint(arc, text, kernel::kItemArc, 0, 2000, ArcMode::Radius, g, "", &Adjust));
    // In radius mode the distance of the point from the centre is the new radius, and the start
    // angle stays.
    EXPECT_EQ(arc.P1, 2000);
    EXPECT_EQ(arc.P2, 0);

    // An empty text sizes as one character; sizing along the base line gives height 1.
    const CharCell cell = SizeTextByPoint(600, 0, 0, 0);
    // A character takes six times its width along the line, so 600 for one character gives 100.
    EXPECT_EQ(cell.Width, 100);
    EXPECT_EQ(cell.Height, 1);
}

TEST(Creation, ReferencePointsFixTheShape) {
    ItemAttributes attributes;
    attributes.LineWidth = 25;
    CreateRequest line;
    line.ShapeOption = 0;
    line.Mouse = {5, 6};
    auto made = BuildNewObject(line, attributes, &Adjust);
    ASSERT_TRUE(made);
    // Without reference points the whole shape hangs on the mouse and gets the default size.
    EXPECT_EQ(made->Used, PointsUsed::Whole);
    EXPECT_EQ(made->Item.X, 5);
    EXPECT_EQ(made->Item.P1, kDefaultItemSize);
    EXPECT_EQ(made->Item.Width, 25);

    line.Refs[0] = {true, {100, 100}};
    line.Refs[1] = {true, {100, 100}};
    EXPECT_FALSE(BuildNewObject(line, attributes, &Adjust)) << "a line of no length";

    CreateRequest arc;
    arc.ShapeOption = 3;
    arc.Refs[0] = {true, {-1000, 0}};
    arc.Refs[1] = {true, {1000, 0}};
    made = BuildNewObject(arc, attributes, &Adjust);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Used, PointsUsed::ArcEnd);
    // Half of the 2000 between the two points. Seen from their middle, the start angle of 180000
    // points at the first one.
    EXPECT_EQ(made->Item.P1, 1000);
    EXPECT_EQ(made->Item.P2, 180000);
    EXPECT_EQ(made->Mouse, (Point{-1000, 0}));

    CreateRequest padCircle;
    padCircle.ShapeOption = 2;
    padCircle.Padstack = true;
    padCircle.Schematic = false;
    padCircle.Filled = true;
    padCircle.Refs[0] = {true, {0, 0}};
    attributes.ItemSizeD = 160000;
    made = BuildNewObject(padCircle, attributes, &Adjust);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Used, PointsUsed::Complete);
    // The panel holds a diameter and the item a radius, so 160000 becomes 80000; one reference
    // point is enough to finish the shape.
    EXPECT_EQ(made->Item.P1, 80000) << "a padstack circle takes the panel's D size";
    EXPECT_EQ(made->Item.Flags, 0x10);
    // A filled shape has no outline width, although the attributes say 25.
    EXPECT_EQ(made->Item.Width, 0);
    EXPECT_FALSE(BuildNewObject(CreateRequest{}, attributes, &Adjust)) << "no shape chosen";
}

TEST(BlockTransform, MirrorTurnScaleAndShift) {
    BlockObject box;
    box.Kind = kernel::kItemRectangle;
    box.Item.Type = kernel::kItemRectangle;
    box.Item.X = 100, box.Item.P1 = 50, box.Item.P2 = 20, box.Item.Angle = 30000, box.Item.Width = 7;
    BlockTransform mirror;
    mirror.MirrorX = true;
    ASSERT_TRUE(TransformObject(box, mirror, &Adjust));
    EXPECT_EQ(box.Item.X, -100);
    // Mirroring negates the angle as well: -30000 is normalised to 330000.
    EXPECT_EQ(box.Item.Angle, 330000);
    EXPECT_EQ(box.Item.P1, -50);

    BlockObject arc;
    arc.Kind = kernel::kItemArc;
    arc.Item.Type = kernel::kItemArc;
    arc.Item.X = 1000, arc.Item.P1 = 500, arc.Item.P2 = 0, arc.Item.P3 = 90000;
    BlockObject turned = arc;
    BlockTransform both;
    both.MirrorX = both.MirrorY = true;
    ASSERT_TRUE(TransformObject(arc, both, &Adjust));
    ASSERT_TRUE(TransformObject(turned, Turned(180.0), &Adjust));
    EXPECT_EQ(arc.Item.X, turned.Item.X);
    EXPECT_EQ(arc.Item.P2, turned.Item.P2) << "mirrored in x and y is turned by 180 degrees";
    // Each mirror reverses the direction of the sweep, so two of them restore it.
    EXPECT_EQ(arc.Item.P3, 90000);

    BlockObject scaled = box;
    ASSERT_TRUE(TransformObject(scaled, Scaled(2.0, {10, 0}), &Adjust));
    EXPECT_EQ(scaled.Item.P1, -100);
    EXPECT_EQ(scaled.Item.Width, 7) << "line widths are not scaled";
    // Scaling comes before the shift: -100 * 2 + 10 is -190. Shifting first would give -180.
    EXPECT_EQ(scaled.Item.X, -190);

    BlockObject far = box;
    // The shift would put X at 220000100. The object is refused as a whole, not cut off at the
    // edge.
    EXPECT_FALSE(TransformObject(far, Scaled(1.0, {220000200, 0}), &Adjust));
    EXPECT_EQ(far.Item.X, box.Item.X) << "beyond the world the object stays";
}

TEST(ItemTextWriter, EachKindIsOneRecordInTheDisplayUnit) {
    EditorSettings settings;
    settings.UnitIndex = kUnitMm;
    kernel::ItemRec triangle;
    triangle.Type = kernel::kItemTriangle;
    triangle.Flags = 0x10;
    triangle.P1 = 100000, triangle.P3 = -50000, triangle.P4 = 250000;
    kernel::ItemRec arc;
    arc.Type = kernel::kItemArc;
    // The bits 0x60 sit above the layer number and must not show in the text, which says 17.
    arc.P1 = 200000, arc.P2 = 22500, arc.P3 = 180000, arc.Layer = 0x60 | 17, arc.Width = 1, arc.Gap = 0;
    kernel::EntryRec pad;
    pad.X = 100000, pad.NamePtr = 90000;
    kernel::EntryRec entry;
    entry.PaShiftX = 10000, entry.Mask = 3, entry.SwapLevel = -1;
    struct Row {
        ItemTextSubject Subject;
        const char* Expected;
    };
    // The last member of the subject decides whether layer, width and gap are written: the same
    // arc appears once with them and once without.
    for (const Row& r :
         {Row{{kernel::kItemTriangle, triangle, {}, false}, "FTRIANGLE,0.000,0.000,1.000,0.000,-0.500,2.500"},
          Row{{kernel::kItemArc, arc, {}, true}, "ARC,0.000,0.000,2.000, 22.5, 180, 17,0.000,0.000"},
          Row{{kernel::kItemArc, arc, {}, false}, "ARC,0.000,0.000,2.000, 22.5, 180"},
          Row{{22, {}, pad, true}, "PAD,1.000,0.000, 90"},
          Row{{21, {}, entry, false}, "ENTRY,0.000,0.000,0.100,0.000, 0,,,v,-1"}}) {
        EXPECT_EQ(WriteItemRecord(settings, r.Subject), r.Expected);
    }
    settings.UnitIndex = kUnitInch;
    kernel::ItemRec line;
    line.Type = kernel::kItemLine;
    // An inch is 2540000 units, so this is 0.1, written with four decimals where millimetres have
    // three.
    line.P1 = 254000;
    EXPECT_EQ(WriteItemText(settings, {kernel::kItemLine, line, {}, false}),
              "LINE,0.0000,0.0000,0.1000,0.0000\r\n@END\r\n");
}

TEST(TextLines, ABlockIsAsWideAsItsWidestLineAndOneStepALineHigh) {
    // An empty line in the middle counts, but the line end after CDE does not open a fourth line.
    EXPECT_EQ(SplitLines("AB\r\n\r\nCDE\r\n"), (std::vector<std::string>{"AB", "", "CDE"}));
    EXPECT_EQ(SplitLines("A\nB\rC"), (std::vector<std::string>{"A", "B", "C"}));
    const auto size = MeasureMultiLineText("AB\r\nCDE", 1000, 2000, 30480);
    ASSERT_TRUE(size.has_value());
    // Three characters of the longer line, each six times 1000 wide.
    EXPECT_EQ(size->Width, 18000);
    // Each line steps down by six times the character height plus the gap, 42480 here. The sign is
    // negative because the block grows downwards from its origin.
    EXPECT_EQ(size->Height, -2 * (12000 + 30480));
    EXPECT_FALSE(MeasureMultiLineText("", 1000, 2000, 30480)) << "no text, no block";
    EXPECT_FALSE(MeasureMultiLineText("A", 0, 2000, 30480)) << "no size, no block";
}

}  // namespace
}  // namespace editor::engine
