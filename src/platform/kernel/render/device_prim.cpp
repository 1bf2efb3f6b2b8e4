#include "platform/kernel/render/device_prim.h"

#include <QPainter>
#include <algorithm>
#include <optional>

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

QPen MakePen(const QColor& colour, const DevicePrim& prim) {
    QPen pen(colour, prim.Width < 1 ? 1.0 : prim.Width);
    pen.setJoinStyle(Qt::RoundJoin);
    if (const auto pattern = DashPattern(prim.Dash); !pattern.isEmpty()) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(pattern);
        pen.setDashOffset(prim.DashOffset);
    } else {
        pen.setCapStyle(prim.Width <= 1 ? Qt::SquareCap : Qt::RoundCap);
    }
    return pen;
}

bool IsAxisQuad(const std::vector<QPointF>& p) {
    if (p.size() != 4) return false;
    const bool across =
        p[0].y() == p[1].y() && p[1].x() == p[2].x() && p[2].y() == p[3].y() && p[3].x() == p[0].x();
    const bool down =
        p[0].x() == p[1].x() && p[1].y() == p[2].y() && p[2].x() == p[3].x() && p[3].y() == p[0].y();
    return across || down;
}

/// The rectangle four corners span when each side runs along an axis and is at least a pixel
/// long. Below a pixel the rasteriser's rounding of a polygon and of a rectangle part.
std::optional<QRectF> AxisRectangle(const std::vector<QPointF>& p) {
    if (!IsAxisQuad(p)) return std::nullopt;
    const double x0 = std::min(p[0].x(), p[2].x()), x1 = std::max(p[0].x(), p[2].x());
    const double y0 = std::min(p[0].y(), p[2].y()), y1 = std::max(p[0].y(), p[2].y());
    if (x1 - x0 < 1 || y1 - y0 < 1) return std::nullopt;
    return QRectF(x0, y0, x1 - x0, y1 - y0);
}

/// The pixels of a shape that spans less than a pixel each way, or of a rectangle along the axes
/// less than a pixel thin, inside the device: the whole pixels its corners lie in, which is what
/// the rasteriser's thin outline paints of it. Nothing for any other shape.
std::optional<QRect> SubPixelBox(const std::vector<QPointF>& p, const QRectF& device) {
    if (p.empty() || device.isEmpty()) return std::nullopt;
    double x0 = p[0].x(), x1 = x0, y0 = p[0].y(), y1 = y0;
    for (const QPointF& q : p) {
        x0 = std::min(x0, q.x()), x1 = std::max(x1, q.x()), y0 = std::min(y0, q.y()),
        y1 = std::max(y1, q.y());
    }
    const bool small = x1 - x0 < 1 && y1 - y0 < 1;
    const bool thin = (x1 - x0 < 1 || y1 - y0 < 1) && IsAxisQuad(p);
    if (!(small || thin) || x0 < 0 || y0 < 0 || x1 >= device.width() || y1 >= device.height())
        return std::nullopt;
    return QRect(QPoint(static_cast<int>(x0), static_cast<int>(y0)),
                 QPoint(static_cast<int>(x1), static_cast<int>(y1)));
}

}  // namespace

void PrimPainter::UsePen(const QColor& colour, const DevicePrim& prim) {
    if (!penSet_ || colour != pen_.color() || prim.Width != penWidth_ || prim.Dash != penDash_ ||
        (prim.Dash != 0 && prim.DashOffset != penDashOffset_)) {
        pen_ = MakePen(colour, prim);
        penWidth_ = prim.Width;
        penDash_ = prim.Dash;
        penDashOffset_ = prim.DashOffset;
        penSet_ = true;
    }
    // The painter compares before it changes anything, so an unchanged pen costs nothing.
    painter_.setPen(pen_);
}

void PrimPainter::UseBrush(const QColor* colour) {
    if (colour == nullptr) {
        painter_.setBrush(noBrush_);
        return;
    }
    if (brush_.style() != Qt::SolidPattern || brush_.color() != *colour) brush_ = QBrush(*colour);
    painter_.setBrush(brush_);
}

PrimPainter::PrimPainter(QPainter& painter) : painter_(painter) {
    const QPaintDevice* device = painter.device();
    if (device != nullptr && painter.deviceTransform().type() == QTransform::TxNone) {
        pixels_ = QRectF(0, 0, device->width(), device->height());
    }
}

void PrimPainter::PaintPolygon(const DevicePrim& prim, const QColor& colour) {
    const auto* pts = prim.Points.data();
    const auto n = static_cast<int>(prim.Points.size());
    // Below a pixel the general polygon filler costs many times what the shape shows; a thin
    // outline, filled or not, paints exactly the pixel box.
    if (prim.Width <= 1) {
        if (const std::optional<QRect> box = SubPixelBox(prim.Points, pixels_)) {
            painter_.fillRect(*box, colour);
            return;
        }
    }
    const std::optional<QRectF> rect =
        prim.Fill && !pixels_.isEmpty() ? AxisRectangle(prim.Points) : std::nullopt;
    if (!rect) {
        UseBrush(prim.Fill ? &colour : nullptr);
        painter_.drawPolygon(pts, n);
        return;
    }
    // A thin outline adds to the inside exactly the pixels up to the corners' whole coordinates,
    // so inside the device the filled polygon is one rectangle of pixels.
    if (prim.Width <= 1 && rect->left() >= 0 && rect->top() >= 0 && rect->right() < pixels_.width() &&
        rect->bottom() < pixels_.height()) {
        const QPoint topLeft(static_cast<int>(rect->left()), static_cast<int>(rect->top()));
        const QPoint bottomRight(static_cast<int>(rect->right()), static_cast<int>(rect->bottom()));
        painter_.fillRect(QRect(topLeft, bottomRight), colour);
        return;
    }
    // Otherwise the inside as a rectangle, then the outline: the same pixels as the filled
    // polygon, without the general polygon filler. A thin outline is the closed polyline through
    // the corners, which needs no change of brush; a wider one is the polygon's own stroke.
    if (brush_.style() != Qt::SolidPattern || brush_.color() != colour) brush_ = QBrush(colour);
    painter_.fillRect(*rect, brush_);
    if (prim.Width <= 1) {
        const QPointF ring[5] = {pts[0], pts[1], pts[2], pts[3], pts[0]};
        painter_.drawPolyline(ring, 5);
        return;
    }
    UseBrush(nullptr);
    painter_.drawPolygon(pts, n);
}

void PrimPainter::Paint(const DevicePrim& prim, const QColor* override) {
    const QColor& colour = override ? *override : prim.Colour;
    UsePen(colour, prim);
    const auto* pts = prim.Points.data();
    const auto n = static_cast<int>(prim.Points.size());
    switch (prim.Shape) {
        case DevicePrim::Kind::Lines:
            UseBrush(nullptr);
            painter_.drawLines(pts, n / 2);
            break;
        case DevicePrim::Kind::Polyline:
            UseBrush(nullptr);
            painter_.drawPolyline(pts, n);
            break;
        case DevicePrim::Kind::Polygon:
            PaintPolygon(prim, colour);
            break;
        case DevicePrim::Kind::Ellipse:
            if (n == 0) break;
            UseBrush(prim.Fill ? &colour : nullptr);
            if (prim.Radius < 1) {
                painter_.drawPoint(pts[0]);
            } else {
                painter_.drawEllipse(pts[0], prim.Radius, prim.Radius);
            }
            break;
    }
}

}  // namespace kernel::impl
