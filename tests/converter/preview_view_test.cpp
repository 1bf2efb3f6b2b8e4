/*
 * Drives a PreviewView over the sample legacy database without a window and checks its zoom,
 * centre and drawing. The zoom is the fraction ZoomNum / ZoomDen, and the tests set it and the
 * centre directly before calling the view. SetUp loads the database and selects page 1, which the
 * later calls build on. Drawing goes to a canvas that counts shapes. On a page at 1/1 a pixel
 * stands for 5 units, so the 600 x 400 picture shows 3000 x 2000.
 */
#include "converter/preview_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace converter {
namespace {

using kvxkern16to32::LegacyPen;
using kvxkern16to32::LegacyPixel;

/// Counts the shapes drawn and keeps their pens.
class CountingCanvas : public kvxkern16to32::LegacyCanvas {
  public:
    void Polyline(std::span<const LegacyPixel> points, bool, const LegacyPen& pen) override {
        Add(pen);
        if (points.size() == 4) ++Rectangles;
    }
    void Circle(LegacyPixel, double, const LegacyPen& pen) override { Add(pen); }
    void Arc(LegacyPixel, double, double, double, const LegacyPen& pen) override {
        Add(pen);
        ++Arcs;
    }
    void Text(LegacyPixel, double, double, double, std::string_view text, const LegacyPen& pen) override {
        Add(pen);
        Texts.emplace_back(text);
    }
    int Shapes = 0, Rectangles = 0, Arcs = 0, XorShapes = 0;
    std::vector<std::string> Texts;

  private:
    void Add(const LegacyPen& pen) {
        ++Shapes;
        // The tests tell the frame, outline and markers from the ordinary drawing by this pen
        // flag.
        if (pen.Xor) ++XorShapes;
    }
};

class Preview : public ::testing::Test, public testing::EngineFixture {
  protected:
    void SetUp() override {
        const auto sample =
            std::filesystem::path(std::getenv("ZUZ_SOURCE_DIR")) / "data/samples/legacy/SAMPLE.QDB";
        ASSERT_NE(K16.DB_LoadDataBase(sample.string()), 0);
        ASSERT_TRUE(view.SelectPage(1));
        // Bit 0 of the first word is layer 1, so 0x0007 shows layers 1 to 3.
        Engine.Tables.LayerMaskWords = {0x0007, 0xE000};
    }
    PreviewView view{Engine};
    const PictureSize picture{600, 400};
};

TEST_F(Preview, MagnifyStepsKeepToTheLadder) {
    struct Case {
        std::int32_t num, den;
        std::int16_t direction;
        std::int32_t wantNum, wantDen;
    };
    // Direction 0 magnifies and 1 reduces. 50/1 and 1/20 are the ends, where a further step
    // changes nothing. Above 1/1 the numerator moves, below it the denominator: 3/1 goes out to
    // 2/1, and 1/3 goes in to 1/2.
    const Case cases[] = {
        {50, 1, 0, 50, 1}, {1, 20, 1, 1, 20}, {1, 1, 0, 2, 1},
        {1, 1, 1, 1, 2},   {10, 13, 0, 2, 1},  // 10/13 is 1/1 on the ladder
        {10, 13, 1, 1, 2}, {3, 1, 1, 2, 1},   {1, 3, 0, 1, 2},
    };
    for (const Case& c : cases) {
        view.ZoomNum = c.num;
        view.ZoomDen = c.den;
        view.ZoomUpDwn(c.direction);
        EXPECT_EQ(view.ZoomNum, c.wantNum) << c.num << "/" << c.den << " dir " << c.direction;
        EXPECT_EQ(view.ZoomDen, c.wantDen) << c.num << "/" << c.den << " dir " << c.direction;
    }
}

TEST_F(Preview, RedrawFitsThePageFrameAndTheBoardOutline) {
    ASSERT_TRUE(view.RedrawToCentre(picture));
    // The frame is 4000 x 2800 units; at 1/1 the picture shows 3000 x 2000: 10 / R(10 / 0.714 + 1).
    EXPECT_EQ(view.Format.Width, 4000);
    // The height is the tighter fit: 2000 / 2800 = 0.714 against 3000 / 4000 = 0.75. 10 / 0.714 is
    // 14, plus 1 gives 15, and at 10/15 the picture shows 4500 x 3000, which holds the whole
    // frame.
    EXPECT_EQ(view.ZoomNum, 10);
    EXPECT_EQ(view.ZoomDen, 15);
    EXPECT_EQ(view.CentreX, 0);
    EXPECT_EQ(view.CentreYNeg, 0);
    view.ViewMode = 1;
    ASSERT_TRUE(view.RedrawToCentre(picture));
    // The board is 4000 x 3000 mil; 1/1 shows 6000 x 4000: e = 1.33, taken down to 1.
    EXPECT_EQ(view.ZoomNum, 1);
    EXPECT_EQ(view.ZoomDen, 1);
    // The middle of the 4000 x 3000 board, with Y held negated. The page frame lies around the
    // origin instead, hence its centre at 0.
    EXPECT_EQ(view.CentreX, 2000);
    EXPECT_EQ(view.CentreYNeg, -1500);
}

TEST_F(Preview, WithoutAFrameRedrawKeepsTheViewAndAPictureWithoutSizeNothing) {
    view.ZoomNum = 3;
    view.CentreX = 100;
    ASSERT_NE(K16.DB_SetCurHier(2), 0);  // no pages, no outline
    view.ViewMode = 1;
    // Nothing to fit still counts as success; the picture without size below is what gives false.
    EXPECT_TRUE(view.RedrawToCentre(picture));
    EXPECT_EQ(view.ZoomNum, 3);
    EXPECT_EQ(view.CentreX, 100);
    EXPECT_FALSE(view.RedrawToCentre({0, 0}));
    CountingCanvas canvas;
    view.Paint(canvas, {0, 300});
    EXPECT_EQ(canvas.Shapes, 0);
    EXPECT_EQ(view.PreviewDcCount, 0);
}

TEST_F(Preview, ACorrectionResetsAZoomBeyondTheRangeAndKeepsTheViewInside) {
    view.ZoomNum = 1;
    view.ZoomDen = 20;  // 100 units a pixel: 70000 across, far more than the legacy range
    view.CalibrateZoomScroll(0, {700, 400});
    // 0.109375 is 3500 / 32000, so the view is limited to about 32000 units across. 100 / 0.109375
    // + 1 = 915.3, rounded to 915.
    EXPECT_EQ(view.ZoomNum, 100);
    EXPECT_EQ(view.ZoomDen, 915);  // 1/1 shows 3500 across: a = 0.109375, R(100 / a + 1)

    view.ZoomNum = view.ZoomDen = 1;
    view.CentreX = 0;
    view.Recentre(599, 200, picture);  // a right click near the right edge at 1/1
    // (599 - 300) pixels x 5 units = 1495. The click's Y of 200 is the middle of the picture, so
    // that centre stays at 0.
    EXPECT_EQ(view.CentreX, 1495);
    EXPECT_EQ(view.CentreYNeg, 0);
    view.Recentre(300, 0, picture);
    EXPECT_EQ(view.CentreYNeg, -1000);
    for (int i = 0; i < 5; ++i) view.ZoomUpDwn(1);  // 1/6: 18000 units across
    view.CentreX = 10000;
    view.Recentre(599, 200, picture);
    // A pixel is now 30 units: 10000 + 299 x 30 = 18970, which Recentre cuts to 16000. It limits
    // the centre itself; CalibrateZoomScroll below limits the edges.
    EXPECT_EQ(view.CentreX, 16000);
    view.CalibrateZoomScroll(0, picture);
    EXPECT_EQ(view.CentreX, 16000 - 9000);  // the right edge at 16000
}

TEST_F(Preview, PaintingAPageDrawsBackgroundFrameMarkersAndSymbols) {
    ASSERT_TRUE(view.RedrawToCentre(picture));
    CountingCanvas canvas;
    view.Paint(canvas, picture);
    EXPECT_EQ(view.PreviewDcCount, 0);
    EXPECT_EQ(canvas.XorShapes, 3);  // the frame and its two markers
    EXPECT_NE(std::find(canvas.Texts.begin(), canvas.Texts.end(), "ZUZUD32 SAMPLE"), canvas.Texts.end());
    EXPECT_NE(std::find(canvas.Texts.begin(), canvas.Texts.end(), "U1A"), canvas.Texts.end());
    EXPECT_EQ(std::find(canvas.Texts.begin(), canvas.Texts.end(), "U1B"), canvas.Texts.end());  // page 2

    // A frame marked 0x100 keeps its lines and loses its markers.
    K16.O_Mask(K16.OM_Object(K16.DB_BranchMap(), -101), 0x100, 0x100);
    CountingCanvas unmarked;
    view.Paint(unmarked, picture);
    EXPECT_EQ(unmarked.XorShapes, 1);
}

TEST_F(Preview, ALayoutPaintLeavesTheLayerMaskAsItWas) {
    view.ViewMode = 1;
    ASSERT_TRUE(view.RedrawToCentre(picture));
    // The mask is held twice, in table 11 and in Engine.Tables, so both are set to the same value.
    K16.Tables().WriteInt16(11, 0, 0x0006);
    Engine.Tables.LayerMaskWords[0] = 0x0006;  // layer 1 hidden, yet the outline shows
    CountingCanvas canvas;
    view.Paint(canvas, picture);
    // The outline was drawn although its layer is hidden. A mask left changed by that would show
    // layer 1 in later drawing.
    EXPECT_EQ(K16.Tables().ReadInt16(11, 0), 0x0006);
    EXPECT_EQ(canvas.XorShapes, 6);  // four outline lines and the two markers
    EXPECT_GE(canvas.Arcs, 1);       // the arc trace
    EXPECT_NE(std::find(canvas.Texts.begin(), canvas.Texts.end(), "SOLDER SIDE"), canvas.Texts.end());
    EXPECT_EQ(std::find(canvas.Texts.begin(), canvas.Texts.end(), "IC1"), canvas.Texts.end());  // on layer 1
}

}  // namespace
}  // namespace converter
