#include "platform/kernel/render/device_prim.h"

#include <QPainter>
#include <QPen>

namespace kernel::impl {

namespace {

QVector<qreal> DashPattern(int dash) {
    switch (dash) {
        case 1:
            return {6, 3};
        case 2:
            return {1, 2};
        case 3:
            return {6, 3, 1, 3};
        case 4:
            return {6, 3, 1, 3, 1, 3};
        default:
            return {};
    }
}

}  // namespace

void PaintPrim(QPainter& painter, const DevicePrim& prim, const QColor* colour) {
    const QColor c = colour ? *colour : prim.Colour;
    QPen pen(c, prim.Width < 1 ? 1.0 : prim.Width);
    pen.setJoinStyle(Qt::RoundJoin);
    if (const auto pattern = DashPattern(prim.Dash); !pattern.isEmpty()) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(pattern);
        pen.setDashOffset(prim.DashOffset);
    } else {
        pen.setCapStyle(prim.Width <= 1 ? Qt::SquareCap : Qt::RoundCap);
    }
    painter.setPen(pen);
    painter.setBrush(prim.Fill ? QBrush(c) : QBrush(Qt::NoBrush));
    const auto* pts = prim.Points.data();
    const auto n = static_cast<int>(prim.Points.size());
    switch (prim.Shape) {
        case DevicePrim::Kind::Lines:
            painter.drawLines(pts, n / 2);
            break;
        case DevicePrim::Kind::Polyline:
            painter.drawPolyline(pts, n);
            break;
        case DevicePrim::Kind::Polygon:
            painter.drawPolygon(pts, n);
            break;
        case DevicePrim::Kind::Ellipse:
            if (n == 0) break;
            if (prim.Radius < 1) {
                painter.drawPoint(pts[0]);
            } else {
                painter.drawEllipse(pts[0], prim.Radius, prim.Radius);
            }
            break;
    }
}

}  // namespace kernel::impl
