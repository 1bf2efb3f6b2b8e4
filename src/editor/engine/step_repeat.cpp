// Step and repeat: copies of the picked object along a vector or around a centre.
#include <cmath>

#include "editor/engine/tools.h"
#include "editor/workspace/comma_tokens.h"
#include "editor/workspace/drawing_math.h"
#include "editor/workspace/symbol_services.h"

namespace editor::engine {
namespace {

// Upper limit on the copies of one command; a larger count is refused with a beep, not cut down to
// the limit.
constexpr double kMaxSteps = 32767;

/// The comma values of a typed answer, or empty when the count is not `wanted`.
std::optional<CommaList> Values(const std::optional<std::string>& answer, std::size_t wanted) {
    if (!answer || answer->empty()) return std::nullopt;
    CommaList list = ParseCommaTokens(*answer);
    // A wrong number of values looks the same to the caller as no answer, so the command ends
    // without a copy.
    if (list.Count() != wanted) return std::nullopt;
    return list;
}

// Takes off or adds a single turn, so 370 becomes 10 and -10 becomes 350.
double Wrap(double degrees) {
    if (degrees >= 360) return degrees - 360;
    if (degrees < 0) return degrees + 360;
    return degrees;
}

/// Adds one copy of the picked object; false when the symbol refused it.
bool AddPickedCopy(const ToolSite& site) {
    // The copy is made from the picked buffers, so the caller must write the new position into
    // them before each call.
    PickedObject& p = site.Picked.Object();
    const kernel::SymbolId id = site.Picked.Symbol();
    std::optional<std::int32_t> added;
    if (p.PickedKind == kPickedEntry) {
        added = AddEntry(id, p.PickedEntryRec, "", "", kAppend);
    } else if (p.PickedKind == kPickedPad) {
        added = AddPad(id, p.PickedPadRec, kAppend);
    } else {
        const kernel::ItemRec& rec = p.PickedKind == kernel::kItemText ? p.PickedTextRec : p.PickedItemRec;
        added = AddItemToOwner(OwnerKind::Symbol, id, rec, site.Vars.PickedText);
    }
    // Entries and pads need a second step that places them under the index the add returned. Both
    // records are passed, which is why the callers keep their coordinates equal.
    if (added && IsEntryOrPadKind(p.PickedKind))
        PlaceEntry(id, *added, p.PickedEntryRec, p.PickedPadRec, p.PickedKind == kPickedPad);
    return added.has_value();
}

void StepRepeatLinear(const ToolSite& site, double steps, double stepX, double stepY) {
    const std::int32_t count = Round32(steps);
    // A zero step would stack every copy on the original, so it ends quietly, as does a count that
    // is not positive.
    if (count <= 0 || (stepX == 0.0 && stepY == 0.0)) return;
    // Round32 holds a huge count at the end of the 32-bit range, so it is still caught by this
    // limit.
    if (count > kMaxSteps || !std::isfinite(stepX) || !std::isfinite(stepY)) {
        site.Ports.Prompts.Beep();
        return;
    }
    PickedObject& p = site.Picked.Object();
    const bool entry = IsEntryOrPadKind(p.PickedKind);
    // A reference into the picked buffers: the loop moves the picked record itself, which keeps
    // the last position written.
    kernel::ItemRec& item = p.PickedKind == kernel::kItemText ? p.PickedTextRec : p.PickedItemRec;
    const std::size_t unit = site.Ports.Settings.UnitIndex == kUnitMm ? 1 : 0;
    // Steps are typed in display units, so the origin is brought to those units and each result is
    // divided back. With UnitScale 10 and CoordScale 1000 the scale is 0.01: an origin of 500 is
    // 5, and the third copy at step 2 lies at (6 + 5) / 0.01 = 1100.
    const double scale =
        site.Ports.Settings.UnitScale[unit] / static_cast<double>(site.Ports.Settings.CoordScale);
    const double x0 = (entry ? p.PickedEntryRec.X : item.X) * scale,
                 y0 = (entry ? p.PickedEntryRec.Y : item.Y) * scale;
    for (std::int32_t i = 1; i <= count; ++i) {
        // Each place is computed from the origin, not from the previous copy, so rounding does not
        // add up along the row.
        const double x = (i * stepX + x0) / scale, y = (i * stepY + y0) / scale;
        // A copy beyond the world is skipped and the later ones are still tried, whereas a refused
        // add ends the run.
        if (!InWorld(x, y)) continue;
        const Point at{Round32(x), Round32(y)};
        if (entry) {
            p.PickedEntryRec.X = p.PickedPadRec.X = at.X;
            p.PickedEntryRec.Y = p.PickedPadRec.Y = at.Y;
        } else {
            item.X = at.X;
            item.Y = at.Y;
        }
        if (!AddPickedCopy(site)) break;
    }
    site.Ports.Screen.RefreshView();
}

void StepRepeatCircular(const ToolSite& site, double steps, PointD c, double angleStep) {
    const std::int32_t count = Round32(steps);
    // Zero steps or a zero angle ends quietly; a negative count beeps below.
    if (count == 0 || angleStep == 0.0) return;
    if (count < 0 || count > kMaxSteps || !std::isfinite(c.X) || !std::isfinite(c.Y) ||
        !std::isfinite(angleStep)) {
        site.Ports.Prompts.Beep();
        return;
    }
    PickedObject& p = site.Picked.Object();
    const std::int32_t kind = p.PickedKind;
    kernel::ItemRec& it = kind == kernel::kItemText ? p.PickedTextRec : p.PickedItemRec;
    const PointD origin =
        IsEntryOrPadKind(kind)
            ? PointD{static_cast<double>(p.PickedEntryRec.X), static_cast<double>(p.PickedEntryRec.Y)}
            : PointD{static_cast<double>(it.X), static_cast<double>(it.Y)};
    // The position is held as angle b and distance dist about the centre. For lines and triangles,
    // e with d and g with f hold the P1, P2 and P3, P4 corners in the same way. For rectangles,
    // texts, arcs and pads, e is the object's own angle instead.
    double b = VectorAngle(origin.X - c.X, origin.Y - c.Y), e = 0, g = 0;
    const double dist = VectorLength(origin.X - c.X, origin.Y - c.Y);
    double d = 0, f = 0;
    if (kind == kernel::kItemLine || kind == kernel::kItemTriangle) {
        e = VectorAngle(origin.X + it.P1 - c.X, origin.Y + it.P2 - c.Y);
        d = VectorLength(origin.X + it.P1 - c.X, origin.Y + it.P2 - c.Y);
        g = VectorAngle(origin.X + it.P3 - c.X, origin.Y + it.P4 - c.Y);
        f = VectorLength(origin.X + it.P3 - c.X, origin.Y + it.P4 - c.Y);
    } else if (kind == kernel::kItemRectangle || kind == kernel::kItemText) {
        e = it.Angle / 1000.0;
    } else if (kind == kernel::kItemArc) {
        e = it.P2 / 1000.0;
    } else if (kind == kPickedPad) {
        // A pad's record carries its rotation in NamePtr, in thousandths of a degree.
        e = p.PickedPadRec.NamePtr / 1000.0;
    }
    for (std::int32_t i = 1; i <= count; ++i) {
        // The angles advance before the world check, so a skipped copy still uses up its place on
        // the circle.
        b = Wrap(b + angleStep), e = Wrap(e + angleStep), g = Wrap(g + angleStep);
        // With the centre at (0, 0), the origin at (100, 0) and a step of 90, three copies land at
        // (0, 100), (-100, 0) and (0, -100).
        const double x = c.X + dist * CosDeg(b), y = c.Y + dist * SinDeg(b);
        if (!InWorld(x, y)) continue;
        const Point at{Round32(x), Round32(y)};
        const std::int32_t turned = AdjustAngle(Round32(e * 1000));
        if (IsEntryOrPadKind(kind)) {
            p.PickedEntryRec.X = p.PickedPadRec.X = at.X;
            p.PickedEntryRec.Y = p.PickedPadRec.Y = at.Y;
            if (kind == kPickedPad) p.PickedPadRec.NamePtr = turned;
        } else {
            it.X = at.X, it.Y = at.Y;
            if (kind == kernel::kItemLine || kind == kernel::kItemTriangle) {
                // Offsets are taken from the rounded position, so the corner's own place is not
                // shifted by that rounding. A line from (100, 0) to (200, 0) turned by 90 about
                // (0, 0) starts at (0, 100) with the offset (0, 100).
                it.P1 = Round32(c.X + d * CosDeg(e) - at.X), it.P2 = Round32(c.Y + d * SinDeg(e) - at.Y);
                if (kind == kernel::kItemTriangle)
                    it.P3 = Round32(c.X + f * CosDeg(g) - at.X), it.P4 = Round32(c.Y + f * SinDeg(g) - at.Y);
            } else if (kind == kernel::kItemRectangle || kind == kernel::kItemText) {
                it.Angle = turned;
            } else if (kind == kernel::kItemArc) {
                it.P2 = turned;
            }
        }
        if (!AddPickedCopy(site)) break;
    }
    site.Ports.Screen.RefreshView();
}

}  // namespace

// Option 0 asks for a straight row. Otherwise the shown reference points choose the rotation: all
// three give centre and angle, point 0 without point 1 is the centre, and points 0 and 1 alone
// form a chord from which the centre is worked out.
void StepRepeatTool(const ToolSite& site) {
    const std::size_t unit = site.Ports.Settings.UnitIndex == kUnitMm ? 1 : 0;
    if (site.Ports.Ribbon.Option(0)) {
        const auto v =
            Values(site.Ports.Prompts.InputBox(site.Ports.Local("Type: Steps,dX,dY (in ", "991348") +
                                               site.Ports.Settings.UnitMarks[unit] + ")"),
                   3);
        if (v) StepRepeatLinear(site, v->CommaValues[1], v->CommaValues[2], v->CommaValues[3]);
        return;
    }
    const RefPoints& r = site.Vars.Refs;
    const auto point = [](const RefPoint& p) {
        return PointD{static_cast<double>(p.At.X), static_cast<double>(p.At.Y)};
    };
    if (!r[0].Shown) {
        site.Ports.Prompts.Beep();
        site.Ports.Screen.SetMsgLine(site.Ports.Local("Set Point(s) to define rotation.", "991201"));
        return;
    }
    if (r[1].Shown && r[2].Shown) {
        const PointD c = point(r[2]);
        // The step is the angle from point 1 to point 0 seen from point 2: at 60 and 90 degrees it
        // is 30, so just the count is asked for.
        const double step =
            VectorAngle(r[0].At.X - c.X, r[0].At.Y - c.Y) - VectorAngle(r[1].At.X - c.X, r[1].At.Y - c.Y);
        const auto v = Values(site.Ports.Prompts.InputBox(site.Ports.Local("Type: Steps", "991346")), 1);
        if (v) StepRepeatCircular(site, v->CommaValues[1], c, step);
        return;
    }
    const auto v =
        Values(site.Ports.Prompts.InputBox(site.Ports.Local("Type: Steps,Angle (in deg.)", "991347")), 2);
    if (!v) return;
    const double angle = v->CommaValues[2];
    if (!r[1].Shown) {
        StepRepeatCircular(site, v->CommaValues[1], point(r[0]), angle);
        return;
    }
    // The radius below divides by the sine of half the angle, which is zero here.
    if (angle == 0.0) return;
    const PointD p0 = point(r[0]), p1 = point(r[1]);
    // Finds the centre about which the angle spans the chord between the points. For (0, 0), (100,
    // 0) and 90 degrees, h is 50, the radius 70.7 and d 50, which puts the centre at (50, -50).
    // Seen from there, point 1 lies at 45 degrees and point 0 at 135, so one step turns point 1
    // onto point 0.
    const double h = VectorLength(p1.X - p0.X, p1.Y - p0.Y) / 2;
    const double radius = h / SinDeg(angle / 2);
    // At 180 degrees the radius equals h, and rounding could make the difference slightly
    // negative; the absolute value keeps the root real.
    const double d = std::sqrt(std::abs(radius * radius - h * h));
    const double a = VectorAngle(p1.X - p0.X, p1.Y - p0.Y) - 90;
    StepRepeatCircular(site, v->CommaValues[1],
                       {(p0.X + p1.X) / 2 + d * CosDeg(a), (p0.Y + p1.Y) / 2 + d * SinDeg(a)}, angle);
}

}  // namespace editor::engine
