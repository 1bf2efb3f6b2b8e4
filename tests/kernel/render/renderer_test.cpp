/*
 * Draws items, symbols and primitives through a Renderer into an in-memory image and checks the
 * pixels, often by the box of ink left on the background. The fixture opens a small view before
 * each test, and tests reopen it to change mode, scale or origin, which also resets the pen.
 * Shapes go into the scene image at once, while the grid and played metafiles show only when the
 * layers are painted over a copy. Colours are looked up in tables the fixture owns, so a test can
 * alter them between draws.
 */
#include "platform/kernel/renderer.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>

#include <chrono>
#include <limits>

#include "kernel/render/render_fixture.h"
#include "platform/kernel/geometry.h"

namespace kernel::impl {
namespace {

using test::ImageTarget;
using test::MakeItem;
using test::MakeText;
using test::With;

const QRgb kWhite = qRgb(255, 255, 255);

/// The box of pixels that differ from the background; empty when none.
QRect InkBox(const QImage& image, QRgb background = kWhite) {
    // A null QRect united with another gives the other, so the first inked pixel sets the box and
    // an untouched image leaves it empty.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

int CountInRow(const QImage& image, int y, QRgb colour) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// Holds one open context on a white target. Tests that open a second context draw into that one
// from then on, as drawing goes to the context opened last.
class RendererTest : public ::testing::Test {
  protected:
    // 200 x 100 pixels at 100 units a pixel, world (0, 0) at pixel (100, 50).
    void SetUp() override {
        dc_ = renderer_.CreateDC(target_);
        Open();
    }
    // The origin is the world point shown at the centre of the view, and the scale is world units
    // a pixel. Opening does not wipe the image; that takes Clear.
    void Open(std::int32_t mode = 0, std::int32_t scale = 100, std::int32_t ox = 0, std::int32_t oy = 0) {
        renderer_.Open(dc_, {scale, 200, 100, ox, oy, mode});
    }
    void Clear() { target_.Image.fill(Qt::white); }
    /// The world box of a frame in this view's pixels.
    static QRect Pixels(const ExtentRec& e) {
        // World y grows upwards and pixel rows downwards, so Ymax gives the top row: 1000 becomes
        // 50 - 10 = 40. The division drops fractions, which is one reason the callers allow a
        // pixel of slack.
        return QRect(QPoint(100 + e.Xmin / 100, 50 - e.Ymax / 100),
                     QPoint(100 + e.Xmax / 100, 50 - e.Ymin / 100));
    }
    void Draw(const Item& item) { renderer_.DrawItem(item, {}); }

    // Must stay declared before renderer_, which is constructed from it and reads it again at each
    // draw.
    SystemTables tables_ = test::DefaultTables();
    Renderer renderer_{tables_};
    ImageTarget target_{200, 100};
    DeviceContext dc_;
};

// Compares two separate computations, the renderer's pixels and the box from FrameItems.
// Containment is tested both ways with a pixel of slack, so a frame that is too small fails as
// well as one that is too large.
TEST_F(RendererTest, PixelsAgreeWithTheGeometrysFrames) {
    struct Case {
        const char* Name;
        std::unique_ptr<Item> Shape;
        bool Exact;  // texts only need to stay inside their cells
    } cases[] = {
        {"thick line", With(MakeItem(kItemLine, -5000, 1000, 8000, 2000), 4, 0, 600), true},
        {"turned filled rectangle", With(MakeItem(kItemRectangle, 0, -3000, 4000, 2000), 4, 16, 0, 30000),
         true},
        {"arc by its sweep", MakeItem(kItemArc, 0, 0, 3000, 45000, 90000), true},
        {"circle", With(MakeItem(kItemCircle, -2000, 0, 2500), 4, 0, 200), true},
        {"turned text", MakeText(0, -2000, 90000, 100, 150, "Ag1"), false},
        {"solder-side text", With(MakeText(3000, -2000, 0, 100, 150, "Ag1"), 112, 0, 0), false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Clear();
        // Drawing has to come before the move below, which leaves c.Shape null.
        Draw(*c.Shape);
        ObjArray<Item> one;
        one.Elements.push_back(std::move(c.Shape));
        const auto frame = FrameItems(one, -1, {}, ~0u);
        ASSERT_TRUE(frame);
        const QRect want = Pixels(*frame), got = InkBox(target_.Image);
        ASSERT_FALSE(got.isEmpty());
        EXPECT_TRUE(want.adjusted(-1, -1, 1, 1).contains(got)) << "drawn outside the frame";
        if (c.Exact) {
            EXPECT_TRUE(got.adjusted(-1, -1, 1, 1).contains(want)) << "frame larger than drawn";
        } else {
            // Glyphs need not fill their cells, so for texts the ink box only has to cover more
            // than half of the frame's area.
            EXPECT_GT(got.width() * got.height(), want.width() * want.height() / 2);
        }
    }
}

TEST_F(RendererTest, APlacedSymbolIsDrawnWhereItIsFramed) {
    Symbol symbol;
    symbol.Items.Elements.push_back(With(MakeItem(kItemArc, 0, 0, 3000, 0, 90000), 4, 0, 200));
    symbol.Items.Elements.push_back(With(MakeItem(kItemRectangle, 1000, 0, 2000, 1000), 4, 16, 0, 20000));
    // Shifted, turned by 120 degrees and with the last field set, so that an error in the order of
    // these steps would move the ink away from the frame. Both calls get the same placement.
    const Placement place{3000, 1000, 120000, 1};
    renderer_.DrawSymbol(symbol, -1, -1, place);
    const auto frame = FrameItems(symbol.Items, -1, place, ~0u);
    ASSERT_TRUE(frame);
    const QRect want = Pixels(*frame), got = InkBox(target_.Image);
    EXPECT_TRUE(want.adjusted(-1, -1, 1, 1).contains(got));
    EXPECT_TRUE(got.adjusted(-1, -1, 1, 1).contains(want));
}

// Follows an index to its colour. Index 33 reads byte 1 of table 1, code 4, and then entry 4 of
// table 0; index 96 reads byte 0 of table 2, code 12. The circles are filled with a radius of 20
// pixels, so the centre pixel shows the result.
TEST_F(RendererTest, ColourIndexesGoThroughTheTablesAtEveryDraw) {
    struct Case {
        std::uint8_t Index;
        QRgb Want;
    } cases[] = {
        {4, qRgb(128, 0, 0)},   // table 0: red
        {33, qRgb(128, 0, 0)},  // category 1 (name) is code 4
        {96, qRgb(255, 0, 0)},  // layer 0 is code 12: light red
        {191, qRgb(0, 0, 0)},   // contrast on white
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        Clear();
        Draw(*With(MakeItem(kItemCircle, 0, 0, 2000), c.Index, 16, 0));
        EXPECT_EQ(target_.Image.pixel(100, 50), c.Want);
    }
    // A write to table 0 acts on the very next draw.
    tables_.Bytes[0][16] = std::byte{0x00};
    // Entry 4 of table 0 starts at byte 16 with red first, so bytes 16 and 18 are its red and
    // blue: dark red becomes full blue.
    tables_.Bytes[0][18] = std::byte{0xFF};
    Draw(*With(MakeItem(kItemCircle, 0, 0, 2000), 4, 16, 0));
    EXPECT_EQ(target_.Image.pixel(100, 50), qRgb(0, 0, 255));
}

TEST_F(RendererTest, ContrastStandsOutOnTheRealBackground) {
    ImageTarget dark(50, 50, 0x000000);
    const DeviceContext dc = renderer_.CreateDC(dark);
    // This context takes over from the one SetUp left open. World 0 is at pixel (25, 25), the
    // centre of both circles.
    renderer_.Open(dc, {100, 50, 50, 0, 0, 0});
    renderer_.SetColor(223);
    renderer_.SetStyle(kStyleFilled);
    renderer_.Circle(0, 0, 1000);
    EXPECT_EQ(dark.Image.pixel(25, 25), qRgb(255, 255, 255));
    // Erasing paints the real background, whatever the colour.
    renderer_.SetDrawMode(kModeErase);
    // The pen's colour is still 223, which has just painted white here, so a black pixel can only
    // come from the erase mode.
    renderer_.Circle(0, 0, 1000);
    EXPECT_EQ(dark.Image.pixel(25, 25), qRgb(0, 0, 0));
}

TEST_F(RendererTest, HiddenLayersHideOnlyLayerIndexes) {
    // 0xFE clears bit 0 alone. Index 96 is layer 0 and vanishes; index 0 shares the number but is
    // no layer index, so the mask does not touch it.
    tables_.Bytes[11][0] = std::byte{0xFE};  // layer 0 hidden
    Draw(*With(MakeItem(kItemCircle, 0, 0, 2000), 96, 16, 0));
    EXPECT_TRUE(InkBox(target_.Image).isEmpty());
    Draw(*With(MakeItem(kItemCircle, 0, 0, 2000), 0, 16, 0));  // colour index 0: black, never hidden
    EXPECT_EQ(target_.Image.pixel(100, 50), qRgb(0, 0, 0));
}

TEST_F(RendererTest, DrawModesChangeColourFillAndWidth) {
    auto filled = With(MakeItem(kItemRectangle, -3000, -2000, 6000, 4000), 4, 16, 0);
    // 8: everything in the pen's colour.
    Open(kModeOneColour);
    // The colour is set after Open because opening resets the pen. Green from entry 2 must replace
    // the item's own red, entry 4.
    renderer_.SetColor(2);
    Draw(*filled);
    EXPECT_EQ(target_.Image.pixel(100, 50), qRgb(0, 128, 0));
    // 0x20: hairline outlines, no fill.
    Clear();
    Open(kModeTrueSizeOff);
    Draw(*filled);
    EXPECT_EQ(target_.Image.pixel(100, 50), kWhite);
    // The left edge at -3000 lies 30 pixels left of the centre, at column 70; the outline keeps
    // the item's red while the middle stays white.
    EXPECT_EQ(target_.Image.pixel(70, 50), qRgb(128, 0, 0));
    // ...but G_SetStyle(16) fills in every mode.
    renderer_.SetStyle(kStyleFilled);
    renderer_.Rectangle(-1000, -1000, 2000, 2000, 0);
    EXPECT_NE(target_.Image.pixel(100, 50), kWhite);
    // 0x100: shapes grow by their gap.
    auto line = With(MakeItem(kItemLine, -5000, 0, 10000, 0), 4, 0, 100);
    line->Rec.Gap = 1000;
    Clear();
    Open();
    Draw(*line);
    const int thin = InkBox(target_.Image).height();
    Clear();
    Open(kModeGrowByGap);
    Draw(*line);
    // A gap of 1000 is 10 pixels on each side of the line, 20 in all; asking for 18 leaves room
    // for rounding.
    EXPECT_GE(InkBox(target_.Image).height(), thin + 18);
}

TEST_F(RendererTest, StylesAndWidths) {
    struct Case {
        std::int32_t Style;
        bool Gaps;
    } cases[] = {{kStyleSolid, false},
                 {kStyleDash, true},
                 {kStyleDot, true},
                 {kStyleDashDot, true},
                 {kStyleDashDotDot, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Style);
        Clear();
        Open();
        renderer_.SetColor(0);
        renderer_.SetStyle(c.Style);
        renderer_.Line(-8000, 0, 8000, 0);  // 160 pixels
        const int inked = CountInRow(target_.Image, 50, qRgb(0, 0, 0));
        EXPECT_GT(inked, 40);
        // One comparison serves both kinds: a solid line must ink at least 158 of its some 160
        // pixels and a broken one fewer. The lower bound of 40 catches a pattern that comes out
        // nearly empty.
        EXPECT_EQ(inked < 158, c.Gaps) << inked;
    }
    // A width below a pixel still draws one.
    Clear();
    Open();
    renderer_.SetWidth(1);
    renderer_.Line(-8000, 0, 8000, 0);
    EXPECT_EQ(InkBox(target_.Image).height(), 1);
    renderer_.SetWidth(1000);  // ten pixels
    renderer_.Line(-8000, 0, 8000, 0);
    EXPECT_NEAR(InkBox(target_.Image).height(), 10, 1);
}

TEST_F(RendererTest, PadsDrawTheirPadstacksTurnedAndNeverTheRelief) {
    auto package = test::MakePackage();
    package->Entries.Elements.push_back(test::MakePad(0, 0, 90000));
    renderer_.DrawSymbol(*package, -1, -1, {});
    // The 1000 x 400 pad turned upright: 4 pixels wide and 10 high; the relief ring of 50 pixels is absent.
    const QRect box = InkBox(target_.Image);
    // The outline's own pixel makes the box one larger than the shape: 4 by 10 pixels show as
    // about 5 by 11.
    EXPECT_NEAR(box.width(), 5, 1);
    EXPECT_NEAR(box.height(), 11, 1);
    // 0x80: the pad's frame only.
    Clear();
    Open(kModePadFrames);
    renderer_.SetColor(0);
    renderer_.DrawSymbol(*package, -1, -1, {});
    EXPECT_EQ(target_.Image.pixel(100, 50), kWhite);
    EXPECT_NEAR(InkBox(target_.Image).height(), 11, 1);
    // The entry mask applies to pads; the item mask does not.
    Clear();
    Open();
    // The first mask is for items, the second for entries. The pad's Status is 1, so 0x40 misses
    // it. With 0x40 and 1 the pad is drawn, although its padstack's rectangle also has Status 1
    // and would fail the item mask.
    renderer_.DrawSymbol(*package, 0x40, 0x40, {});
    EXPECT_TRUE(InkBox(target_.Image).isEmpty());
    renderer_.DrawSymbol(*package, 0x40, 1, {});
    EXPECT_FALSE(InkBox(target_.Image).isEmpty());
}

TEST_F(RendererTest, PinsAreCrossesOfFixedPixelSizeRingedWithPinoutText) {
    Symbol symbol;
    symbol.Entries.Elements.push_back(std::make_unique<Entry>());
    for (std::int32_t scale : {1, 100, 100000}) {
        Clear();
        Open(0, scale);
        renderer_.DrawSymbol(symbol, -1, -1, {});
        // The cross reaches 4 pixels each way from the centre (100, 50), so its box starts at (96,
        // 46) and is 9 wide whether a pixel is 1 unit or 100000.
        EXPECT_EQ(InkBox(target_.Image), QRect(96, 46, 9, 9)) << scale;
    }
    symbol.Entries.Elements[0]->Status = kEntryRegular | kEntryPinoutVisible;
    Clear();
    // The view is still the one at scale 100000, the last of the loop. A width of 12 or more
    // exceeds the bare cross's 9, so the ring must be there.
    renderer_.DrawSymbol(symbol, -1, -1, {});
    EXPECT_GE(InkBox(target_.Image).width(), 12);
}

// At one unit a pixel the view's centre is 50 units left of the world's right edge and 20 below
// its top. Shapes as long as the world must be cut to the view before they are dotted or
// rasterised, or the time limits would not hold.
TEST_F(RendererTest, TheWorldsEdgeAtTheFinestZoomNeitherOverflowsNorCrawls) {
    const auto start = std::chrono::steady_clock::now();
    Open(0, 1, kWorldLimit - 50, kWorldLimit - 20);
    renderer_.SetColor(0);
    renderer_.SetStyle(kStyleDot);
    renderer_.Line(-kWorldLimit, kWorldLimit - 20, kWorldLimit, kWorldLimit - 20);  // the whole world, dotted
    renderer_.SetStyle(kStyleSolid);
    renderer_.Line(kWorldLimit - 10, -kWorldLimit, kWorldLimit - 10, kWorldLimit);
    renderer_.Circle(0, 0, kWorldLimit - 80);  // its rim crosses the view
    renderer_.Rectangle(-kWorldLimit, -kWorldLimit, 2 * kWorldLimit, 2 * kWorldLimit, 0);
    renderer_.SetStyle(kStyleFilled);
    renderer_.Circle(-kWorldLimit, -kWorldLimit, std::numeric_limits<std::int32_t>::max());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(InkBox(target_.Image).isEmpty());
    // Wipes the shapes above so that the row counted next holds the dotted line alone; Open brings
    // the pen back to its defaults.
    Clear();
    Open(0, 1, kWorldLimit - 50, kWorldLimit - 20);
    renderer_.SetColor(0);
    renderer_.SetStyle(kStyleDot);
    renderer_.Line(-kWorldLimit, kWorldLimit - 20, kWorldLimit, kWorldLimit - 20);
    const int dots = CountInRow(target_.Image, 50, qRgb(0, 0, 0));
    EXPECT_GT(dots, 40);
    // The world ends 50 pixels right of the centre, at column 150, so a line dotted with gaps must
    // ink fewer pixels than that.
    EXPECT_LT(dots, 150);
    renderer_.SetStyle(kStyleSolid);
    renderer_.Line(kWorldLimit - 10, -kWorldLimit, kWorldLimit - 10, kWorldLimit);
    // x = kWorldLimit - 10 is 40 right of the centre, column 140. Row 40 is 10 units below the
    // world's top, which lies at row 30; row 20 is 10 units above it.
    EXPECT_EQ(target_.Image.pixel(140, 40), qRgb(0, 0, 0));
    EXPECT_EQ(target_.Image.pixel(140, 20), kWhite);  // beyond the edge of the world
    // A pen wider than the world, far from its centre line, still covers the view.
    renderer_.SetWidth(std::numeric_limits<std::int32_t>::max());
    renderer_.Line(-kWorldLimit, 0, kWorldLimit, 0);
    EXPECT_EQ(target_.Image.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(RendererTest, AHugeCircleMeetsTheViewWhereItsRimRuns) {
    // The view's centre is on the rim, at 45 degrees, at the finest zoom.
    const std::int32_t r = 200000000, at = 141421356;
    Open(0, 1, at, at);
    renderer_.SetColor(0);
    renderer_.SetStyle(kStyleFilled);
    renderer_.Circle(0, 0, r);
    // Ten pixels left and ten down is about 14 units nearer the origin, just inside the rim; the
    // pixel checked next is as far outside.
    EXPECT_EQ(target_.Image.pixel(90, 60), qRgb(0, 0, 0));  // inside
    EXPECT_EQ(target_.Image.pixel(110, 40), kWhite);        // outside
    renderer_.SetColor(4);
    renderer_.SetStyle(kStyleSolid);
    renderer_.Circle(0, 0, r + 30);  // 30 pixels further out, across the view
    // Moving the rim out by 30 along the diagonal shifts it by 30 * 1.414, about 42 pixels, along
    // the row, so it crosses near column 142, once and one pixel wide.
    EXPECT_EQ(CountInRow(target_.Image, 50, qRgb(128, 0, 0)), 1);
    Clear();
    Symbol symbol;  // an arc that only spans the view
    // The sweep runs from 44.990 to 45.010 degrees. At this radius that is about 69,800 pixels of
    // rim, far more than the view shows.
    symbol.Items.Elements.push_back(MakeItem(kItemArc, 0, 0, r, 44990, 20));
    renderer_.DrawSymbol(symbol, -1, -1, {});
    EXPECT_EQ(target_.Image.pixel(100, 50), qRgb(128, 0, 0));
    // The rim has a slope of 45 degrees here, so crossing the view's 100 rows takes about 100 of
    // its 200 columns.
    EXPECT_NEAR(InkBox(target_.Image).width(), 100, 2);  // down to the right, from edge to edge
}

TEST_F(RendererTest, PixelsToWorldSaturates) {
    Open(0, 2540000, 0, 0);
    // (100000 - 100) * 2540000 is about 2.5e11, far past 32 bits. The negative row lies above the
    // view, so y also goes to the positive limit.
    PointRec p{100000, -100000};
    renderer_.PixelToWorld(p);
    EXPECT_EQ(p.X, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(p.Y, std::numeric_limits<std::int32_t>::max());
    Open(0, 100, 500, -500);
    PointRec q{110, 40};
    renderer_.PixelToWorld(q);
    // (110 - 100) * 100 + 500 = 1500 across, and (50 - 40) * 100 - 500 = 500 up.
    EXPECT_EQ(q.X, 1500);
    EXPECT_EQ(q.Y, 500);
    renderer_.Close();
    PointRec r{7, 8};
    // With no context open there is no view to convert by, so the point is left as it was.
    renderer_.PixelToWorld(r);
    EXPECT_EQ(r.X, 7);
}

TEST_F(RendererTest, GridDoublesItsPitchAndLivesAboveTheScene) {
    // The box is in pixels, here the whole view, while the pitch is in world units. The call
    // returns the pitch really used: 100 units are 1 pixel and double to 2, 4 and 8, whereas 1000
    // units are 10 pixels and stay.
    const ExtentRec box{0, 0, 200, 100};
    EXPECT_EQ(renderer_.DrawGrid(box, 100, 1), 800);  // 1 pixel doubled until 8
    EXPECT_EQ(renderer_.DrawGrid(box, 1000, 1), 1000);
    EXPECT_TRUE(InkBox(target_.Image).isEmpty());  // not in the scene
    const QImage shown = target_.Shown(renderer_, dc_);
    const QRgb grid = shown.pixel(100, 50);  // a dot on the origin
    EXPECT_EQ(grid, qRgb(128, 128, 128));
    EXPECT_EQ(shown.pixel(105, 50), kWhite);
    EXPECT_EQ(shown.pixel(110, 50), grid);
    // A box beyond the view only dots the view.
    EXPECT_EQ(renderer_.DrawGrid({-2000000000, -2000000000, 2000000000, 2000000000}, 100, 1), 800);
    EXPECT_EQ(target_.Shown(renderer_, dc_).pixel(108, 50), grid);
    // A last argument of 0 takes the grid away, even though the pitch given differs from the one
    // last shown.
    renderer_.DrawGrid(box, 1000, 0);
    EXPECT_TRUE(InkBox(target_.Shown(renderer_, dc_)).isEmpty());
    renderer_.DrawGrid(box, 1000, 1);
    renderer_.ClearDC(dc_, 95);  // the layout background, black; clearing also empties the grid
    EXPECT_TRUE(InkBox(target_.Shown(renderer_, dc_), qRgb(0, 0, 0)).isEmpty());
}

// Between OpenMF and CloseMF drawing is recorded instead of painted. Each PlayMF then switches the
// recording on or off in the context's overlay, so playing it twice shows nothing.
TEST_F(RendererTest, MetafilesRecordAndToggleInTheOverlay) {
    const Metafile mf = renderer_.OpenMF(dc_);
    ASSERT_TRUE(mf);
    renderer_.SetColor(4);
    renderer_.SetWidth(300);
    renderer_.Line(-5000, 0, 5000, 0);
    EXPECT_EQ(renderer_.CloseMF(), mf);
    EXPECT_TRUE(InkBox(target_.Image).isEmpty());  // only recorded

    renderer_.PlayMF(dc_, mf);
    const QImage shown = target_.Shown(renderer_, dc_);
    EXPECT_EQ(shown.pixel(100, 50), qRgb(0, 0, 0));  // in the contrast colour
    EXPECT_NEAR(InkBox(shown).height(), 3, 1);
    renderer_.ClearDC(dc_, 63);  // clearing leaves overlays
    target_.Image.fill(Qt::white);
    EXPECT_FALSE(InkBox(target_.Shown(renderer_, dc_)).isEmpty());
    renderer_.PlayMF(dc_, mf);  // toggled off
    EXPECT_TRUE(InkBox(target_.Shown(renderer_, dc_)).isEmpty());
    renderer_.PlayMF(dc_, mf);
    // The recording is showing at this point, so deleting it must also take it out of the overlay.
    renderer_.DeleteMF(mf);
    EXPECT_TRUE(InkBox(target_.Shown(renderer_, dc_)).isEmpty());
    renderer_.PlayMF(dc_, mf);  // stale: nothing
    EXPECT_TRUE(InkBox(target_.Shown(renderer_, dc_)).isEmpty());

    // Recorded with no context open, in the pixels of the view last opened on it.
    Open(0, 200);
    renderer_.Close();
    const Metafile later = renderer_.OpenMF(dc_);
    renderer_.Line(0, 0, 4000, 0);
    renderer_.CloseMF();
    renderer_.PlayMF(dc_, later);
    // At 200 units a pixel, 4000 units are 20 pixels, or 21 with both ends. The scale of 100 from
    // SetUp would have given 41.
    EXPECT_EQ(InkBox(target_.Shown(renderer_, dc_)), QRect(100, 50, 21, 1));
}

TEST_F(RendererTest, APrintJobsPainterServesEveryPage) {
    class Job : public ImageTarget {
      public:
        // The painter begins once and stays on the image for the whole job. Qt allows one active
        // painter on a device, so the renderer has to draw with this one and leave it active when
        // a page closes.
        Job() : ImageTarget(200, 100) { Painter.begin(&Image); }
        QPainter* SharedPainter() override { return &Painter; }
        QPainter Painter;
    } job;
    const DeviceContext dc = renderer_.CreateDC(job);
    for (int page = 0; page < 2; ++page) {
        // The second page's origin is 20000 units, or 200 pixels, to the right, which puts its
        // circle off the image. The ink found at the end is thus from page 0 and has survived the
        // second Open.
        renderer_.Open(dc, {100, 200, 100, page * 20000, 0, kModePrinting});
        renderer_.SetStyle(kStyleFilled);
        renderer_.Circle(0, 0, 500);
        renderer_.Close();
        EXPECT_TRUE(job.Painter.isActive());
    }
    job.Painter.end();
    EXPECT_EQ(job.Image.pixel(100, 50), qRgb(0, 0, 0));  // the first page's circle
}

TEST_F(RendererTest, ContextsOpenCloseAndCopy) {
    // Opening resets the pen to a solid hairline in the contrast colour.
    renderer_.SetColor(4);
    renderer_.SetStyle(kStyleDash);
    Open();
    renderer_.Line(-5000, 0, 5000, 0);
    // 10000 units are 100 pixels, 101 with both ends. A dash left over would lower the count, and
    // colour 4 would leave no black at all.
    EXPECT_EQ(CountInRow(target_.Image, 50, qRgb(0, 0, 0)), 101);

    // With none open, drawing does nothing.
    Clear();
    renderer_.Close();
    EXPECT_FALSE(renderer_.IsOpen());
    renderer_.Line(-5000, 0, 5000, 0);
    renderer_.DrawGrid({0, 0, 200, 100}, 1000, 1);
    EXPECT_TRUE(InkBox(target_.Shown(renderer_, dc_)).isEmpty());

    // A deleted context is closed and forgotten.
    Open();
    renderer_.DeleteDC(dc_);
    EXPECT_FALSE(renderer_.IsOpen());
    EXPECT_EQ(renderer_.Target(dc_), nullptr);
    // The deleted handle is used again on purpose: opening it must change nothing, not revive the
    // context.
    renderer_.Open(dc_, {100, 200, 100, 0, 0, 0});
    EXPECT_FALSE(renderer_.IsOpen());

    dc_ = renderer_.CreateDC(target_);
    target_.Image.setPixel(10, 10, qRgb(1, 2, 3));
    // The right and bottom bounds are left out of the copy, so 10 to 30 by 10 to 20 gives 20 x 10
    // pixels. The new context has been created but not opened, which is enough for copying.
    renderer_.CopyScreen(dc_, 10, 10, 30, 20);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(20, 10));
    EXPECT_EQ(copied.pixel(0, 0), qRgb(1, 2, 3));
}

}  // namespace
}  // namespace kernel::impl
