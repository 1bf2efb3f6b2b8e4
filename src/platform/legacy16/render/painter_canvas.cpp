#include "platform/legacy16/render/painter_canvas.h"

#include <QPaintEngine>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <string>

namespace kvxkern16to32 {
namespace {

// Shapes far outside the picture are drawn up to this many pixels, so that no huge number reaches
// the rasteriser; the legacy range at the largest zoom stays well inside it.
constexpr double kFarPixels = 1.0e7;

QPointF At(LegacyPixel p) {
    return {std::clamp(p.X, -kFarPixels, kFarPixels), std::clamp(p.Y, -kFarPixels, kFarPixels)};
}

}  // namespace

QColor PainterCanvas::ToColour(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

void PainterCanvas::Begin(const LegacyPen& pen) {
    const QColor colour = ToColour(pen.Colour);
    QPen qpen(colour, std::max(1.0, pen.Width));
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(qpen);
    painter_.setBrush(pen.Fill ? QBrush(colour) : QBrush(Qt::NoBrush));
    const bool xorable =
        painter_.paintEngine() && painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    if (pen.Xor && xorable) {
        // Exclusive-or needs whole pixels: a blended edge would leave traces behind.
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    } else {
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

void PainterCanvas::Polyline(std::span<const LegacyPixel> points, bool closed, const LegacyPen& pen) {
    if (points.empty()) return;
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const LegacyPixel& p : points) polygon.append(At(p));
    Begin(pen);
    if (closed)
        painter_.drawPolygon(polygon);
    else
        painter_.drawPolyline(polygon);
}

void PainterCanvas::Circle(LegacyPixel centre, double radius, const LegacyPen& pen) {
    Begin(pen);
    const double r = std::min(std::abs(radius), kFarPixels);
    painter_.drawEllipse(At(centre), r, r);
}

void PainterCanvas::Arc(LegacyPixel centre, double radius, double start, double sweep, const LegacyPen& pen) {
    LegacyPen open = pen;
    open.Fill = false;
    Begin(open);
    const double r = std::min(std::abs(radius), kFarPixels);
    const QPointF c = At(centre);
    // Qt counts sixteenths of a degree, counter-clockwise as the picture shows them.
    painter_.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), static_cast<int>(std::lround(start * 16)),
                     static_cast<int>(std::lround(sweep * 16)));
}

void PainterCanvas::Text(LegacyPixel origin, double angle, double height, double width, std::string_view text,
                         const LegacyPen& pen) {
    // A text under two pixels high reads as nothing.
    if (height < 2) return;
    Begin(pen);
    QFont font = painter_.font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(height, 4000.0)))));
    painter_.save();
    painter_.setFont(font);
    painter_.translate(At(origin));
    painter_.rotate(-angle);
    // Legacy texts are ANSI bytes; Latin-1 shows each byte as one character.
    const QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    if (width > 0) {
        // Characters as wide as the text asks: the run scaled to width per character.
        const double natural = painter_.fontMetrics().horizontalAdvance(shown);
        const double wanted = width * static_cast<double>(text.size());
        if (natural > 0) painter_.scale(std::clamp(wanted / natural, 0.25, 4.0), 1.0);
    }
    painter_.drawText(QPointF(0, 0), shown);
    painter_.restore();
}

}  // namespace kvxkern16to32
