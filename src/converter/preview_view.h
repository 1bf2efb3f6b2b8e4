// The view state of the database preview: which view shows, the zoom as a fraction and the view
// centre, with fitting, magnify steps, re-centring and the correction that keeps the view inside
// the legacy range. Every conversion of a pixel goes through a legacy drawing context opened for
// it, so the preview sees the picture exactly as the kernel draws it.
#pragma once

#include <cstdint>

#include "converter/engine.h"
#include "converter/legacy_preview.h"

namespace converter {

/// A picture's size in pixels.
struct PictureSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    [[nodiscard]] bool Empty() const { return Width <= 0 || Height <= 0; }
};

class PreviewView {
  public:
    explicit PreviewView(ConversionEngine& engine) : engine_(engine) {}

    /// Opens the legacy context for a view mode on the picture; a null canvas converts points only.
    void OpenDC(kvxkern16to32::LegacyCanvas* canvas, std::int16_t mode, PictureSize picture);
    void DCclose();
    /// Resets a zoom that would show more than the legacy range and moves the centre so that the
    /// view stays inside it.
    void CalibrateZoomScroll(std::int16_t mode, PictureSize picture);
    /// The extent of the current page's frame.
    void KS_GetFormat();
    /// Fits zoom and centre to the current view's extent; nothing without an extent. False when
    /// the picture has no size yet, so that the fit can be made once it has one.
    bool RedrawToCentre(PictureSize picture);
    /// One magnify step: direction 0 zooms in, any other out.
    void ZoomUpDwn(std::int16_t direction);
    /// Puts the view centre on a pixel of the picture, within the legacy range.
    void Recentre(double x, double y, PictureSize picture);
    /// Corrects the view, then draws the current view into the canvas; a picture without size draws
    /// nothing.
    void Paint(kvxkern16to32::LegacyCanvas& canvas, PictureSize picture);
    /// The page list's choice made current: frame id and page follow. False when it is refused.
    bool SelectPage(std::int16_t page);

    std::int16_t ViewMode = 0;
    std::int32_t ZoomNum = 1;
    std::int32_t ZoomDen = 1;
    std::int32_t CentreX = 0;
    std::int32_t CentreYNeg = 0;
    std::int16_t PreviewDcCount = 0;
    DrawFormat Format;

  private:
    /// A pixel position through a context opened for it alone.
    kvxkern16to32::LegacyPoint Convert(std::int16_t mode, PictureSize picture,
                                       kvxkern16to32::LegacyPoint pixel);

    ConversionEngine& engine_;
};

}  // namespace converter
