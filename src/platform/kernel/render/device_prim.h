// A finished primitive in pixels of one context: what the scene gets at once and what a metafile
// keeps for the overlay.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <vector>

class QPainter;

namespace kernel::impl {

struct DevicePrim {
    enum class Kind : std::uint8_t { Lines, Polyline, Polygon, Ellipse };
    Kind Shape = Kind::Lines;
    std::vector<QPointF> Points;  // lines: pairs of ends; polyline and polygon: corners; ellipse: centre
    double Radius = 0;            // ellipse
    QColor Colour;
    double Width = 1;       // pixels
    int Dash = 0;           // line style 0 to 4
    double DashOffset = 0;  // in pen widths, so a clipped dashed line keeps its phase
    bool Fill = false;
};

/// Paints primitives without antialiasing into one painter. Runs of primitives of one ink share
/// their pen and brush, and rectangles along the axes are filled as rectangles; the pixels are
/// those of the primitive drawn as it stands.
class PrimPainter {
  public:
    /// The painter's transform stays as it is while this paints through it.
    explicit PrimPainter(QPainter& painter);

    /// `colour` overrides the primitive's own when given.
    void Paint(const DevicePrim& prim, const QColor* colour = nullptr);

  private:
    void UsePen(const QColor& colour, const DevicePrim& prim);
    void UseBrush(const QColor* colour);
    void PaintPolygon(const DevicePrim& prim, const QColor& colour);

    QPainter& painter_;
    /// The device's pixels when the painter draws on them untransformed; else empty, and
    /// rectangles go through the general path.
    QRectF pixels_;
    QPen pen_;
    QBrush brush_;
    QBrush noBrush_{Qt::NoBrush};
    bool penSet_ = false;
    double penWidth_ = 0;
    int penDash_ = 0;
    double penDashOffset_ = 0;
};

}  // namespace kernel::impl
