// Pure mapping between a view's logical pixels and world units (y up), with fit and zoom.
#pragma once

namespace controls {

struct WorldPoint {
    double X = 0;
    double Y = 0;
};

struct PixelPoint {
    double X = 0;
    double Y = 0;
};

struct WorldBox {
    double Left = 0;
    double Bottom = 0;
    double Right = 0;
    double Top = 0;
};

class ViewMapping {
  public:
    /// Logical pixels. A fitted view fits its box again; an empty size keeps the last scale.
    void SetPixelSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Keeps the box and fits it into the view, now and after every resize, until a zoom or pan.
    void Fit(WorldBox box);
    bool Fitted() const { return fitted_; }
    /// Zooms by a factor (above 1 is in) keeping the world point under the pixel where it is.
    void Zoom(double factor, PixelPoint about);
    /// Puts the world point at the centre of the view.
    void CentreOn(WorldPoint centre);
    void SetUnitsPerPixel(double units);
    double UnitsPerPixel() const { return unitsPerPixel_; }
    WorldPoint Centre() const { return centre_; }

    WorldPoint PixelToWorld(PixelPoint pixel) const;
    PixelPoint WorldToPixel(WorldPoint world) const;

  private:
    void Refit();
    int width_ = 0;
    int height_ = 0;
    double unitsPerPixel_ = 1.0;
    WorldPoint centre_;
    WorldBox box_;
    bool fitted_ = false;
};

}  // namespace controls
