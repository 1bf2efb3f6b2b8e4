/*
 * Keeps the zoom fraction and centre of the preview and turns them into a legacy view each time a
 * context is opened. Fitting, re-centring and range correction all measure by converting a picture
 * corner or pixel through a short-lived context, so they depend on the zoom and centre set at that
 * moment. Painting corrects the view first and only then opens the context it draws in. Choosing a
 * page updates the shared page state that the frame extent is later read from.
 */
#include "converter/preview_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace converter {
namespace {

using kvxkern16to32::LegacyPoint;
using kvxkern16to32::RoundHalfEven;

// Limit of a centre coordinate to either side of 0, so the full range spans 32000.
constexpr std::int32_t kRange = 16000;
constexpr std::int32_t kMaxZoomIn = 50;
constexpr std::int32_t kMaxZoomOut = 20;

/// v taken down to a whole number.
std::int32_t Whole(double v) {
    return static_cast<std::int32_t>(std::floor(std::min(v, 2147483647.0)));
}

}  // namespace

// A context still open is closed first, so one at most stays counted. The mode's factor goes into
// the denominator only: zoom 3/2 becomes 3/20 in mode 1 and 3/10 otherwise. The vertical centre is
// stored negated and turned back here.
void PreviewView::OpenDC(kvxkern16to32::LegacyCanvas* canvas, std::int16_t mode, PictureSize picture) {
    while (PreviewDcCount > 0) DCclose();
    ++PreviewDcCount;
    const bool layout = mode == 1;
    engine_.K16.N_SetNodeView(layout ? 1 : 0);
    const std::int32_t k = layout ? 10 : 5;
    const std::int32_t den = RoundHalfEven(static_cast<double>(k) * ZoomDen);
    kvxkern16to32::LegacyViewRec view{
        ZoomNum, den, ZoomNum, den, picture.Width, picture.Height, CentreX, -CentreYNeg, layout ? 36 : 0};
    engine_.K16.G_OpenDC(canvas, view);
}

void PreviewView::DCclose() {
    PreviewDcCount = static_cast<std::int16_t>(std::max(0, PreviewDcCount - 1));
    engine_.K16.G_CloseDC();
}

// Uses the current zoom and centre, and closes any context open before the call, so it must not
// run in the middle of drawing.
LegacyPoint PreviewView::Convert(std::int16_t mode, PictureSize picture, LegacyPoint pixel) {
    OpenDC(nullptr, mode, picture);
    engine_.K16.G_DPtoLP(pixel);
    DCclose();
    return pixel;
}

void PreviewView::CalibrateZoomScroll(std::int16_t mode, PictureSize picture) {
    // Held in 64 bits so that the sums and differences with the view size below cannot overflow.
    std::int64_t centreX = CentreX, centreYNeg = CentreYNeg;
    // With the centre at 0, a converted corner gives half the size of the view directly. The saved
    // centre is corrected and put back at the end.
    CentreX = CentreYNeg = 0;
    LegacyPoint p = Convert(mode, picture, {picture.Width, 0});
    if (std::abs(static_cast<std::int64_t>(p.X)) > 2 * kRange) {
        ZoomNum = ZoomDen = 1;
        const LegacyPoint q = Convert(mode, picture, {picture.Width, picture.Height});
        const double m =
            std::max(2.0 * std::abs(static_cast<double>(q.X)), 2.0 * std::abs(static_cast<double>(q.Y)));
        // Measured at zoom 1/1. A larger half size of 48000 gives 96000 / 32000 = 3 and zoom 3/1;
        // one of 8000 gives 0.5 and zoom 100/201.
        const float a = static_cast<float>(m / (2 * kRange));
        if (a > 1) {
            ZoomNum = Whole(a);
            ZoomDen = 1;
        } else if (a > 0) {
            ZoomNum = 100;
            ZoomDen = RoundHalfEven(100 / a + 1);
        }
    }
    // Measured again, since the zoom may have changed above. With half width 8000, a centre of
    // 10000 would reach 18000 and is moved back to 8000. The low side is tested last, so it
    // decides when both sides are exceeded.
    p = Convert(mode, picture, {picture.Width, 0});
    const std::int64_t x = p.X, y = p.Y;
    if (centreX + x > kRange) centreX = RoundHalfEven(static_cast<double>(kRange - x));
    if (centreYNeg + y > kRange) centreYNeg = RoundHalfEven(static_cast<double>(kRange - y));
    if (centreX - x < -kRange) centreX = RoundHalfEven(static_cast<double>(x - kRange));
    if (centreYNeg - y < -kRange) centreYNeg = RoundHalfEven(static_cast<double>(y - kRange));
    CentreX = static_cast<std::int32_t>(centreX);
    CentreYNeg = static_cast<std::int32_t>(centreYNeg);
}

void PreviewView::KS_GetFormat() {
    Format = {};
    kvxkern16to32::LegacyFrameRect rect;
    if (engine_.K16.B_FrameBranchLines(engine_.Info16.PageFrameId16, 63, rect) > 0) Format.Extent = rect;
    Format.Width = Format.Extent.Xmax - Format.Extent.Xmin;
    Format.Height = Format.Extent.Ymax - Format.Extent.Ymin;
}

bool PreviewView::RedrawToCentre(PictureSize picture) {
    if (picture.Empty()) return false;
    CalibrateZoomScroll(ViewMode, picture);
    if (ViewMode == 0)
        KS_GetFormat();
    else
        Format = GetLayFormat(engine_.K16);
    if (Format.Width <= 0 || Format.Height <= 0) return true;
    // The fit is measured from zoom 1/1 and centre 0, whatever the view was before.
    CentreX = CentreYNeg = 0;
    ZoomNum = ZoomDen = 1;
    const LegacyPoint p = Convert(ViewMode, picture, {picture.Width, picture.Height});
    // The smaller ratio wins, so that both width and height fit. A ratio of 4.7 gives 4/1 and one
    // of 0.5 gives 10/21, both a little under the exact fit.
    const float e = std::min(static_cast<float>(2.0 * std::abs(static_cast<double>(p.X)) / Format.Width),
                             static_cast<float>(2.0 * std::abs(static_cast<double>(p.Y)) / Format.Height));
    if (e > 1) {
        ZoomNum = Whole(e);
        ZoomDen = 1;
    } else if (e > 0) {
        ZoomNum = 10;
        ZoomDen = RoundHalfEven(10 / e + 1);
    }
    // The middle of the extent: from 100 to 500 the width is 400 and the centre 200 + 100 = 300.
    CentreX = RoundHalfEven(Format.Width / 2.0 + Format.Extent.Xmin);
    CentreYNeg = RoundHalfEven(-(Format.Height / 2.0 + Format.Extent.Ymin));
    return true;
}

void PreviewView::ZoomUpDwn(std::int16_t direction) {
    // First brings the fraction to a whole ratio, as a fit can leave 10/21, which becomes 1/2.
    // From there a step in gives 1/1 and a step out 1/3. Steps stop at 50/1 and 1/20.
    if (ZoomDen > ZoomNum) {
        ZoomDen = RoundHalfEven(static_cast<double>(ZoomDen) / ZoomNum);
        ZoomNum = 1;
    } else {
        ZoomNum = RoundHalfEven(static_cast<double>(ZoomNum) / ZoomDen);
        ZoomDen = 1;
    }
    if (direction != 0) {
        if (ZoomNum > 1) {
            ZoomNum = std::max(1, ZoomNum - 1);
            ZoomDen = 1;
        } else {
            ZoomDen = std::min(kMaxZoomOut, ZoomDen + 1);
            ZoomNum = 1;
        }
    } else if (ZoomDen > 1) {
        ZoomDen = std::max(1, ZoomDen - 1);
        ZoomNum = 1;
    } else {
        ZoomNum = std::min(kMaxZoomIn, ZoomNum + 1);
        ZoomDen = 1;
    }
}

void PreviewView::Recentre(double x, double y, PictureSize picture) {
    LegacyPoint p = Convert(ViewMode, picture, {RoundHalfEven(x), RoundHalfEven(y)});
    p.X = std::clamp(p.X, -kRange, kRange);
    p.Y = std::clamp(p.Y, -kRange, kRange);
    CentreX = p.X;
    CentreYNeg = -p.Y;
}

void PreviewView::Paint(kvxkern16to32::LegacyCanvas& canvas, PictureSize picture) {
    if (picture.Empty()) return;
    // Must come before the drawing context is opened, because the correction opens and closes
    // contexts of its own.
    CalibrateZoomScroll(ViewMode, picture);
    OpenDC(&canvas, ViewMode, picture);
    if (engine_.K16.DB_DataBase() != 0) {
        if (ViewMode == 1)
            DrawLayout16(engine_);
        else
            DrawSchPage16(engine_);
    }
    DCclose();
}

bool PreviewView::SelectPage(std::int16_t page) {
    auto& k16 = engine_.K16;
    if ((k16.DB_SetCurPage(page) & 0xFFFF) == 0) return false;
    // The page is read back from the kernel rather than taken from the argument. The frame id
    // follows from it: page 3 gives -103, which KS_GetFormat then uses.
    engine_.Info16.CurPage16 = k16.DB_CurPage();
    engine_.Info16.CurHier16 = k16.DB_CurHier();
    engine_.Info16.PageFrameId16 = static_cast<kvxkern16to32::Id16>(-engine_.Info16.CurPage16 - 100);
    return true;
}

}  // namespace converter
