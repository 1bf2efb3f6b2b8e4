// The legacy kernel's drawing context: the pure mapping between legacy units and the pixels of a
// picture, and the surface the drawing functions paint on, in pixels and resolved colours.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/legacy16/legacy_objects.h"

namespace kvxkern16to32 {

struct LegacyPixel {
    double X = 0, Y = 0;
};

/// How a shape is painted. Colours are 0x00BBGGRR; widths in pixels.
struct LegacyPen {
    std::uint32_t Colour = 0;
    double Width = 1;
    bool Fill = false;
    /// Exclusive-or with what is there, so that a mark shows on any background.
    bool Xor = false;
};

/// What the drawing functions paint on. Pixel y grows downwards; angles are degrees counter-
/// clockwise as the picture shows them.
class LegacyCanvas {
  public:
    LegacyCanvas() = default;
    LegacyCanvas(const LegacyCanvas&) = delete;
    LegacyCanvas& operator=(const LegacyCanvas&) = delete;
    virtual ~LegacyCanvas() = default;

    virtual void Polyline(std::span<const LegacyPixel> points, bool closed, const LegacyPen& pen) = 0;
    virtual void Circle(LegacyPixel centre, double radius, const LegacyPen& pen) = 0;
    virtual void Arc(LegacyPixel centre, double radius, double start, double sweep, const LegacyPen& pen) = 0;
    /// A text whose baseline starts at origin, of that character height and width in pixels.
    virtual void Text(LegacyPixel origin, double angle, double height, double width, std::string_view text,
                      const LegacyPen& pen) = 0;
};

/// The mapping of a view record: the picture's middle shows the view centre, y points up, and a
/// pixel covers den / num units on each axis.
class LegacyViewMapping {
  public:
    explicit LegacyViewMapping(const LegacyViewRec& view) : view_(view) {}

    /// False when a scale has a zero or negative part: such a view maps nothing.
    [[nodiscard]] bool Valid() const {
        return view_.NumX > 0 && view_.DenX > 0 && view_.NumY > 0 && view_.DenY > 0;
    }
    [[nodiscard]] LegacyPixel ToPixel(double x, double y) const;
    /// A pixel position as legacy units, each taken to the nearest whole number, halves to even.
    [[nodiscard]] LegacyPoint ToLegacy(LegacyPoint pixel) const;
    /// Pixels per legacy unit across.
    [[nodiscard]] double Scale() const { return static_cast<double>(view_.NumX) / view_.DenX; }
    [[nodiscard]] const LegacyViewRec& View() const { return view_; }

  private:
    LegacyViewRec view_;
};

/// A whole number from v, halves to the even neighbour.
std::int32_t RoundHalfEven(double v);

}  // namespace kvxkern16to32
