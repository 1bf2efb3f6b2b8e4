/*
 * Computes where the view stands and how far it is zoomed, with ZoomFactor in database units per
 * pixel and ViewX, ViewY as the centre. FitFrames and PlaceOnBox derive a placement from a
 * rectangle, and ClampToWorld pulls one back inside the world limit. Sizes are worked out in
 * double and narrowed at the end, so the difference of two far-apart 32-bit coordinates does not
 * overflow. ViewY has the opposite sign to the Y of the frames.
 */
#include "editor/workspace/view_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "editor/workspace/drawing_math.h"
#include "editor/workspace/number_text.h"
#include "editor/workspace/units.h"

namespace editor {
namespace {

/// Rounds a value that the caller has already bounded; saturates rather than wraps otherwise.
std::int32_t Round(double value) {
    if (const auto rounded = RoundToInt32(value)) return *rounded;
    return value < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}

/// An unshown view has no pixels; count it as one so that nothing divides by zero.
double Pixels(int size) {
    return size > 0 ? size : 1;
}

// Adding 635 units per pixel leaves room around the object: a ratio of 2540 gives 3175. A ratio of
// 1 or less gives 1.
std::int32_t ZoomForRatio(double ratio) {
    return ratio > 1 ? Round(ratio + 635) : 1;
}

kernel::ExtentRec Union(const kernel::ExtentRec& a, const kernel::ExtentRec& b) {
    return {std::min(a.Xmin, b.Xmin), std::min(a.Ymin, b.Ymin), std::max(a.Xmax, b.Xmax),
            std::max(a.Ymax, b.Ymax)};
}

}  // namespace

std::int32_t ZoomFromText(const EditorSettings& settings, std::string_view text, std::int32_t zoom) {
    const std::size_t unit = settings.UnitIndex == kUnitMm ? 1 : 0;
    double value = ValText(text);
    // Zero is replaced by the present zoom in the display unit, so the conversion below leads back
    // to about the same factor.
    if (value == 0)
        value =
            static_cast<double>(zoom) / settings.CoordScale * static_cast<double>(settings.UnitScale[unit]);
    // The inch factor is single precision: one inch reads as 2,539,999.96 units before rounding.
    const double factor = unit == 0 ? static_cast<double>(25.4F) : 1.0;
    const double wanted = std::clamp(settings.CoordScale * value * factor, static_cast<double>(kMinZoom),
                                     static_cast<double>(kMaxZoom));
    return Round(wanted);
}

std::optional<ViewPlacement> FitFrames(const std::optional<kernel::ExtentRec>& items,
                                       const std::optional<kernel::ExtentRec>& entries, ViewSize view) {
    if (!items && !entries) return std::nullopt;
    // A frame that found nothing counts as the empty rectangle at the origin.
    const kernel::ExtentRec e =
        Union(items.value_or(kernel::ExtentRec{}), entries.value_or(kernel::ExtentRec{}));
    // With one frame missing the union still reaches the origin: items from 1000 to 2000 alone
    // give 0 to 2000.
    const double xMin = e.Xmin, xMax = e.Xmax, yMin = e.Ymin, yMax = e.Ymax;
    double w = std::abs(xMax - xMin);
    double h = std::abs(yMax - yMin);
    if (w == 0) w = 1;
    if (h == 0) h = 1;
    // The tighter side decides, so the whole object fits: 2540000 by 1000000 units in 1000 by 500
    // pixels gives 2540 against 2000.
    const double ratio = std::max(w / Pixels(view.Width), h / Pixels(view.Height));
    return ViewPlacement{ZoomForRatio(ratio), Round(xMin + (xMax - xMin) / 2),
                         -Round(yMin + (yMax - yMin) / 2)};
}

std::optional<ViewPlacement> PlaceOnBox(const ZoomBox& box, ViewSize view) {
    if (box.Width == 0 || box.Height == 0) return std::nullopt;
    for (const std::int64_t value : {box.Width, box.Height, box.X2, box.Y2, box.X1, box.Y1}) {
        if (std::llabs(value) > kWorldLimit) return std::nullopt;
    }
    const double ratio = std::max(std::abs(static_cast<double>(box.Width)) / Pixels(view.Width),
                                  std::abs(static_cast<double>(box.Height)) / Pixels(view.Height));
    // Width and Height are signed and run back from X1 and Y1, so X1 = 3000 with Width = 2000 has
    // its centre at 2000.
    return ViewPlacement{ZoomForRatio(ratio), Round(box.X1 - box.Width / 2.0),
                         -Round(box.Y1 - box.Height / 2.0)};
}

std::int32_t MagnifiedZoom(std::int32_t zoom, int mode) {
    // One twentieth of the zoom: 254000 has a step of 12700, giving 241300 in or 266700 out. The
    // two are not exact inverses, as 241300 goes out to 253365.
    const std::int64_t step = Round(zoom / 2540.0 * 127);
    if (mode == 0) return static_cast<std::int32_t>(std::max<std::int64_t>(zoom - step, kMinZoom));
    if (mode == 1) return static_cast<std::int32_t>(std::min<std::int64_t>(zoom + step, kMaxZoom));
    return zoom;
}

std::int16_t ScrollPosition(std::int32_t coordinate) {
    const std::int32_t steps = Round(static_cast<double>(coordinate) / kScrollUnit);
    // Clamped before narrowing, since a far coordinate would otherwise wrap to the other end.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(steps, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

ViewPlacement ClampToWorld(ViewPlacement placement, ViewSize view) {
    const auto halfX = [&] { return Pixels(view.Width) / 2 * placement.ZoomFactor; };
    const auto halfY = [&] { return Pixels(view.Height) / 2 * placement.ZoomFactor; };
    if (std::abs(halfX()) > kWorldLimit || std::abs(halfY()) > kWorldLimit) {
        // This factor makes the longer side of the view span the whole world. The half sizes below
        // are taken after it, because the lambdas read the factor anew.
        placement.ZoomFactor = Round(2.0 * kWorldLimit / std::max(Pixels(view.Width), Pixels(view.Height)));
    }
    const double hx = halfX();
    const double hy = halfY();
    if (placement.ViewX + hx > kWorldLimit) placement.ViewX = Round(kWorldLimit - hx);
    if (placement.ViewY + hy > kWorldLimit) placement.ViewY = Round(kWorldLimit - hy);
    if (placement.ViewX - hx < -kWorldLimit) placement.ViewX = Round(hx - kWorldLimit);
    if (placement.ViewY - hy < -kWorldLimit) placement.ViewY = Round(hy - kWorldLimit);
    return placement;
}

std::int32_t PickApertureFor(const EditorSettings& settings, std::int32_t zoom) {
    // The index comes from a table the design may hold; an index outside the list takes its first step.
    std::int32_t index = settings.PickSteps[0];
    // Entry 0 holds the position of the chosen step, so valid values start at 1.
    if (index < 1 || index >= static_cast<std::int32_t>(settings.PickSteps.size())) index = 1;
    return Round(static_cast<double>(settings.PickSteps[static_cast<std::size_t>(index)]) * zoom * 2);
}

Readout CursorReadout(const EditorSettings& settings, double dx, double dy, bool measure) {
    if (measure) {
        const double length = VectorLength(static_cast<float>(dx), static_cast<float>(dy));
        return {"D= " + LengthText(settings, length), ""};
    }
    return {"X= " + LengthText(settings, dx), "Y= " + LengthText(settings, dy)};
}

PadFrame PadFrameOrigin(const std::optional<kernel::ExtentRec>& frame, double padX, double padY,
                        std::int32_t rotation, double size) {
    const double half = Round(-size / 2);
    double xMin = half;
    double yMin = half;
    double w = 4.0;
    double h = 4.0;
    if (frame) {
        xMin = frame->Xmin;
        yMin = frame->Ymin;
        w = std::abs(static_cast<double>(frame->Xmax) - frame->Xmin);
        h = std::abs(static_cast<double>(frame->Ymax) - frame->Ymin);
        // A frame without width or height, such as that of a straight line, takes the full size on
        // that side, centred on the pad.
        if (w == 0) {
            w = size;
            xMin = half;
        }
        if (h == 0) {
            h = size;
            yMin = half;
        }
    }
    // Turns the frame's corner about the pad's origin: with no frame and size 1000 the corner is
    // (-500, -500), and a rotation of 90000 puts it at (500, -500) from the pad. Width and height
    // are returned unturned.
    double direction = VectorAngle(xMin, yMin) + rotation / 1000.0;
    if (direction > 360) direction -= 360;
    const double length = VectorLength(xMin, yMin);
    const double radians = direction * std::atan(1.0) * 4 / 180;
    return {padX + std::cos(radians) * length, padY + std::sin(radians) * length, w, h};
}

}  // namespace editor
