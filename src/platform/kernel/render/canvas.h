// Maps world shapes to pixels of a view and clips them in doubles, so that neither huge coordinates
// nor long lines reach the rasteriser.
#pragma once

#include <functional>

#include "kernel/records.h"
#include "platform/kernel/render/clip.h"
#include "platform/kernel/render/device_prim.h"
#include "platform/kernel/render/shape.h"
#include "platform/kernel/render/stroke_font.h"

namespace kernel::impl {

/// How a shape is painted: colour, width in pixels, style.
struct Ink {
    QColor Colour;
    double Width = 1;
    int Dash = 0;
    bool Fill = false;
};

class Canvas {
  public:
    using Sink = std::function<void(const DevicePrim&)>;
    Canvas(const ViewPortRec& view, const StrokeFont& font, Sink sink);

    /// A shape in world units, its width already turned into the ink's.
    void Draw(const Shape& shape, const Ink& ink);
    void Line(Vec a, Vec b, const Ink& ink);
    void Polygon(const Vec* corners, int count, const Ink& ink);
    void Circle(Vec centre, double radius, const Ink& ink);
    void Arc(Vec centre, double radius, double start, double sweep, const Ink& ink);
    void Text(Vec origin, Vec u, Vec v, std::string_view text, const Ink& ink);
    /// A cross of half size `half` pixels and, when ring > 0, a ring of that radius in pixels.
    void Marker(Vec at, double half, double ring, const Ink& ink);

    QPointF ToDevice(Vec world) const;
    double Scale() const { return scale_; }

  private:
    /// The reused primitive, emptied and given the ink; its points keep their storage.
    DevicePrim& Scratch(DevicePrim::Kind kind, const Ink& ink, bool fill);
    void Emit(DevicePrim& prim);
    void ClippedLine(QPointF a, QPointF b, const Ink& ink, double margin, std::vector<QPointF>& out,
                     double* dashOffset) const;
    void DeviceArc(QPointF centre, double r, double start, double sweep, bool closed, const Ink& ink);
    void DevicePolygon(std::vector<QPointF>& pts, const Ink& ink);
    bool OutsideView(double xmin, double ymin, double xmax, double ymax, double margin) const;
    PixelBox Box(double margin) const;

    ViewPortRec view_;
    double scale_;
    const StrokeFont& font_;
    Sink sink_;
    DevicePrim scratch_;
    std::vector<QPointF> corners_;
};

}  // namespace kernel::impl
