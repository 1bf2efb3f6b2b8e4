// A finished primitive in pixels of one context: what the scene gets at once and what a metafile
// keeps for the overlay.
#pragma once

#include <QColor>
#include <QPointF>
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

/// Paints one primitive without antialiasing; `colour` overrides its own when given.
void PaintPrim(QPainter& painter, const DevicePrim& prim, const QColor* colour = nullptr);

}  // namespace kernel::impl
