// The legacy kernel's canvas on a QPainter: pixel shapes in 0x00BBGGRR colours, exclusive-or marks
// by raster operation where the device allows it.
#pragma once

#include <QPainter>

#include "platform/legacy16/legacy_drawing.h"

namespace kvxkern16to32 {

class PainterCanvas final : public LegacyCanvas {
  public:
    /// Draws through painter, which must stay active while the canvas is used.
    explicit PainterCanvas(QPainter& painter) : painter_(painter) {}

    void Polyline(std::span<const LegacyPixel> points, bool closed, const LegacyPen& pen) override;
    void Circle(LegacyPixel centre, double radius, const LegacyPen& pen) override;
    void Arc(LegacyPixel centre, double radius, double start, double sweep, const LegacyPen& pen) override;
    void Text(LegacyPixel origin, double angle, double height, double width, std::string_view text,
              const LegacyPen& pen) override;

    /// A 0x00BBGGRR colour as Qt's.
    static QColor ToColour(std::uint32_t bgr);

  private:
    /// Sets pen, brush and composition for a shape; false when it cannot show.
    void Begin(const LegacyPen& pen);

    QPainter& painter_;
};

}  // namespace kvxkern16to32
