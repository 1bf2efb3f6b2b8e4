// The legacy kernel's drawing: the view mapping, the drawing context and the draws of design
// objects, symbols and their items onto a canvas.
#include "platform/legacy16/legacy_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/legacy16/legacy_kernel.h"
#include "platform/legacy16/legacy_kernel_state.h"

namespace kvxkern16to32 {
namespace {

// Multiplying by this turns degrees into radians and dividing turns radians back into degrees;
// DrawTrace uses the second form on atan2 results.
constexpr double kDegree = std::numbers::pi / 180.0;
// Colour indices of what has no colour of its own: wires and junctions, schematic nodes (schematic
// categories 2 and 4) and layout nodes (layout category 4).
constexpr int kWireColour = 0x22;
constexpr int kSchNodeColour = 0x24;
constexpr int kLayNodeColour = 0x44;
// These indices go through ColourOf: 0x62 reads byte 2 of table 2, while 0x44 reads byte 36 of
// table 1.
constexpr int kViaColour = 0x62;
// Sizes in legacy units of the marks drawn for junctions, nodes and padless vias.
constexpr double kJunctionRadius = 12;
constexpr double kNodeHalf = 8;
constexpr double kViaRadius = 25;

// An index past the end of the table gives 0, so a short or absent table leads to colour code 0
// instead of a read out of bounds.
std::int16_t Byte(std::span<const std::byte> table, std::size_t i) {
    return i < table.size() ? std::to_integer<std::int16_t>(table[i]) : std::int16_t{0};
}

}  // namespace

// NaN becomes 0, and other values are clamped before the cast because converting an out-of-range
// double to an integer is undefined. Under the default rounding mode, ties go to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t RoundHalfEven(double v) {
    if (!(v == v)) return 0;
    const double r =
        std::nearbyint(std::clamp(v, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                  static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    return static_cast<std::int32_t>(r);
}

// The view centre lands in the middle of the canvas, and y is subtracted because legacy y grows
// upwards while pixel y grows downwards. With Width 800, CentreX 100 and a ratio of 1/2, x = 300
// maps to 400 + 200 / 2 = 500. The result keeps its fraction.
LegacyPixel LegacyViewMapping::ToPixel(double x, double y) const {
    if (!Valid()) return {};
    return {view_.Width / 2.0 + (x - view_.CentreX) * view_.NumX / view_.DenX,
            view_.Height / 2.0 - (y - view_.CentreY) * view_.NumY / view_.DenY};
}

// The inverse of ToPixel, with numerator and denominator swapped. It rounds to whole legacy units,
// so a round trip through both mappings need not return the exact starting pixel.
LegacyPoint LegacyViewMapping::ToLegacy(LegacyPoint pixel) const {
    if (!Valid()) return {};
    return {RoundHalfEven(view_.CentreX + (pixel.X - view_.Width / 2.0) * view_.DenX / view_.NumX),
            RoundHalfEven(view_.CentreY - (pixel.Y - view_.Height / 2.0) * view_.DenY / view_.NumY)};
}

// The matrix mirrors local x first, then turns, and X and Y shift last. Mirrored at 9000 (90
// degrees), A and D are 0 and B and C are -1, so the local point (10, 0) ends up at (0, -10) from
// the origin.
LegacyKernel::Placement LegacyKernel::Placement::Make(double x, double y, double angleHundredths,
                                                      bool mirror) {
    Placement p;
    p.Angle = angleHundredths / 100.0;
    p.Mirror = mirror;
    const double c = std::cos(p.Angle * kDegree), s = std::sin(p.Angle * kDegree);
    const double m = mirror ? -1.0 : 1.0;
    p.A = c * m;
    p.B = -s;
    p.C = s * m;
    p.D = c;
    p.X = x;
    p.Y = y;
    return p;
}

// Combines two placements so that inner acts first and this one second; swapping them gives a
// different result.
LegacyKernel::Placement LegacyKernel::Placement::Then(const Placement& inner) const {
    Placement p;
    p.A = A * inner.A + B * inner.C;
    p.B = A * inner.B + B * inner.D;
    p.C = C * inner.A + D * inner.C;
    p.D = C * inner.B + D * inner.D;
    p.X = A * inner.X + B * inner.Y + X;
    p.Y = C * inner.X + D * inner.Y + Y;
    p.Mirror = Mirror != inner.Mirror;
    // A mirror reverses the sense of any turn inside it, so the inner angle is subtracted. A
    // mirrored outer placement at 90 degrees with an inner turn of 30 gives 60. Arcs and texts
    // rely on Angle and Mirror agreeing with the matrix.
    p.Angle = Angle + (Mirror ? -inner.Angle : inner.Angle);
    return p;
}

// Replaces any context already open, along with its colour, style, mode, width and location, so
// those must be set again afterwards. A null canvas or an invalid view is accepted here and still
// returns 1; the draw calls test for both.
Id16 LegacyKernel::G_OpenDC(LegacyCanvas* canvas, const LegacyViewRec& view) {
    dc_ = std::make_unique<DrawContext>(DrawContext{canvas, LegacyViewMapping(view)});
    return 1;
}

void LegacyKernel::G_CloseDC() {
    dc_.reset();
}

// Converts the point in place. When there is no context or the mapping is invalid, it returns 0
// and leaves the point as it was.
Id16 LegacyKernel::G_DPtoLP(LegacyPoint& point) const {
    if (!dc_ || !dc_->Mapping.Valid()) return 0;
    point = dc_->Mapping.ToLegacy(point);
    return 1;
}

// Like the other setters, this drops the value when no context is open, so it has to follow
// G_OpenDC. Style 2 makes G_Rectangle fill.
void LegacyKernel::G_SetStyle(Id16 style) {
    if (dc_) dc_->Style = style;
}

void LegacyKernel::G_SetColor(Id16 colour) {
    if (dc_) dc_->Colour = colour;
}

// A bit field: 4 makes LayerShown consult the layer mask, and 8 makes PenOf produce an
// exclusive-or pen.
void LegacyKernel::G_SetDrawMode(Id16 mode) {
    if (dc_) dc_->Mode = mode;
}

// This width goes to the pen as pixels, without the view's scale, unlike the widths stored in
// items and traces.
void LegacyKernel::G_SetWidth(Id16 width) {
    if (dc_) dc_->Width = width;
}

// Resolves an index in two steps: index to palette code, then code to a 32-bit entry of table 0
// whose top byte is dropped. Indices below 0x20 are codes already. 0x20 to 0x5F go through the 64
// bytes of table 1, and 0x60 to 0x7F through table 2, so layer 3, passed as 0x63, reads byte 3
// there.
std::uint32_t LegacyKernel::ColourOf(int index) const {
    const int i = index & 0x7F;
    int code = i;
    if (i >= 0x60)
        code = Byte(tables_.Table(2), static_cast<std::size_t>(i - 0x60));
    else if (i >= 0x40)
        code = Byte(tables_.Table(1), static_cast<std::size_t>(32 + i - 0x40));
    else if (i >= 0x20)
        code = Byte(tables_.Table(1), static_cast<std::size_t>(i - 0x20));
    return static_cast<std::uint32_t>(tables_.ReadInt32(0, 4 * static_cast<std::size_t>(code))) & 0xFFFFFF;
}

// Widths below one pixel are raised to 1 so that thin lines stay visible when zoomed out.
LegacyPen LegacyKernel::PenOf(int colour, double width, bool fill) const {
    return {ColourOf(colour), std::max(1.0, width), fill, dc_ && (dc_->Mode & 8) != 0};
}

// Without mode bit 4, every layer is shown. Otherwise the mask is two 16-bit words in table 11:
// layers below 16 use the word at offset 0, the rest the word at offset 2. Layer 18 is bit 2 of
// the second word.
bool LegacyKernel::LayerShown(int layer) const {
    if (!dc_ || (dc_->Mode & 4) == 0) return true;
    const auto mask = static_cast<std::uint16_t>(tables_.ReadInt16(11, layer < 16 ? 0 : 2));
    return (mask >> (layer % 16) & 1) != 0;
}

// The turn is about the corner (x, y), with the angle in hundredths of a degree. The corners are
// mapped one by one and drawn as a closed polygon, so a turned rectangle keeps its shape.
void LegacyKernel::G_Rectangle(Id16 x, Id16 y, std::int32_t width, std::int32_t height, std::int32_t angle) {
    if (!dc_ || !dc_->Canvas || !dc_->Mapping.Valid()) return;
    const Placement at = Placement::Make(x, y, angle, false);
    const double corners[4][2] = {{0, 0},
                                  {static_cast<double>(width), 0},
                                  {static_cast<double>(width), static_cast<double>(height)},
                                  {0, static_cast<double>(height)}};
    LegacyPixel points[4];
    for (int i = 0; i < 4; ++i) {
        const LegacyPixel p = at.Apply(corners[i][0], corners[i][1]);
        points[i] = dc_->Mapping.ToPixel(p.X, p.Y);
    }
    dc_->Canvas->Polyline(points, true, PenOf(dc_->Colour, dc_->Width, dc_->Style == 2));
}

// Dereferences the context and the canvas without testing them, so the public draw calls check
// both, and the mapping, before they get here.
void LegacyKernel::DrawItem(const LegacyItemRec& item, const Placement& at) {
    // Only layer values 0x60 to 0x7F obey the layer mask, with the low five bits as the layer
    // number. An item on 0x63 is hidden with layer 3, while one on 0x23 is drawn whatever the mask
    // says.
    if ((item.Layer & 0xE0) == 0x60 && !LayerShown(item.Layer & 0x1F)) return;
    const LegacyViewMapping& map = dc_->Mapping;
    LegacyCanvas& canvas = *dc_->Canvas;
    const double scale = map.Scale();
    // The fill flag counts only together with layer bit 0x40; an item on 0x23 stays an outline
    // even with the flag set.
    const bool filled = (item.Flags & 0x10) != 0 && (item.Layer & 0x40) != 0;
    const LegacyPen pen = PenOf(item.Layer, item.Width * scale, filled);
    const auto pixel = [&](double x, double y) {
        const LegacyPixel p = at.Apply(x, y);
        return map.ToPixel(p.X, p.Y);
    };
    const double x = item.X, y = item.Y;
    switch (item.ItemType) {
        case 1: {
            const LegacyPixel line[2] = {pixel(x, y), pixel(x + item.P1, y + item.P2)};
            canvas.Polyline(line, false, pen);
            break;
        }
        case 2: {
            // Both further corners are offsets from X, Y, not from each other.
            const LegacyPixel corners[3] = {pixel(x, y), pixel(x + item.P1, y + item.P2),
                                            pixel(x + item.P3, y + item.P4)};
            canvas.Polyline(corners, true, pen);
            break;
        }
        case 3: {
            // The box has its own angle about X, Y. Chaining it inside the outer placement lets a
            // turned or mirrored symbol carry the box along correctly.
            const Placement turn = at.Then(Placement::Make(x, y, item.Angle, false));
            LegacyPixel corners[4];
            const double box[4][2] = {{0, 0},
                                      {static_cast<double>(item.P1), 0},
                                      {static_cast<double>(item.P1), static_cast<double>(item.P2)},
                                      {0, static_cast<double>(item.P2)}};
            for (int i = 0; i < 4; ++i) {
                const LegacyPixel p = turn.Apply(box[i][0], box[i][1]);
                corners[i] = map.ToPixel(p.X, p.Y);
            }
            canvas.Polyline(corners, true, pen);
            break;
        }
        case 4:
            canvas.Circle(pixel(x, y), item.P1 * scale, pen);
            break;
        case 5: {
            // Start and sweep in hundredths; a sweep of 0 or a full turn draws the whole circle.
            double start = item.P2 / 100.0, sweep = item.P3 / 100.0;
            // A full circle drawn this way is never filled, so the pen is rebuilt with fill off;
            // P3 = 36000 is 360 degrees and takes this path.
            if (sweep == 0 || std::abs(sweep) >= 360) {
                canvas.Circle(pixel(x, y), item.P1 * scale, {pen.Colour, pen.Width, false, pen.Xor});
                break;
            }
            // Mirroring x sends an angle a to 180 - a and reverses the direction of travel. A
            // start of 30 with a sweep of 60 becomes 150 with -60, which ends at 90 as before. The
            // placement's own turn is added only after this, in the same order as in the matrix.
            if (at.Mirror) {
                start = 180 - start;
                sweep = -sweep;
            }
            canvas.Arc(pixel(x, y), item.P1 * scale, start + at.Angle, sweep, pen);
            break;
        }
        // The canvas is not told about the mirror: it affects only the text's position and the
        // sign of its angle. In a mirrored placement turned by 30 degrees, an item angle of 9000
        // gives -90 + 30 = -60.
        case 6:
            if (!item.Text.empty())
                canvas.Text(pixel(x, y), (at.Mirror ? -item.Angle : item.Angle) / 100.0 + at.Angle,
                            item.P2 * scale, item.P1 * scale, item.Text, {pen.Colour, 1, false, pen.Xor});
            break;
        default:
            break;
    }
}

void LegacyKernel::DrawItems(const LegacyItemList& items, const Placement& at) {
    for (const auto& item : items.Items) DrawItem(item->Rec, at);
}

// Pads are drawn after the symbol's items. Entries of other kinds, and pads whose padstack key the
// symbol does not hold, are skipped silently.
void LegacyKernel::DrawSymbolAt(const LegacySymbol& symbol, const Placement& at, bool items, bool pads) {
    if (items) DrawItems(symbol.Items, at);
    if (!pads) return;
    for (const auto& entry : symbol.Entries) {
        const auto* pad = std::get_if<LegacyPadEntryRec>(&entry);
        if (!pad) continue;
        const auto padstack = symbol.PadStacks.find(pad->PadStackKey);
        if (padstack == symbol.PadStacks.end()) continue;
        // Pad shapes are relative to the pad, and the pad is relative to the symbol, so the
        // symbol's placement has to be the outer one. Its mirror reaches the pad shapes through
        // Then.
        DrawItems(padstack->second->Shapes, at.Then(Placement::Make(pad->X, pad->Y, pad->Rotation, false)));
    }
}

// The location stays in the context for later S_DrawSymbol calls until it is set again or the
// context is replaced.
void LegacyKernel::S_SetCompLocation(std::int32_t x, std::int32_t y, std::int32_t angle, Id16 mirror) {
    if (dc_) dc_->Location = Placement::Make(x, y, angle, mirror != 0);
}

void LegacyKernel::S_DrawSymbol(Id16 id, Id16 itemFlag, Id16 entryFlag) {
    const LegacySymbol* symbol = FindSymbol(id);
    if (!dc_ || !dc_->Canvas || !dc_->Mapping.Valid() || !symbol) return;
    DrawSymbolAt(*symbol, dc_->Location, itemFlag != 0, entryFlag != 0);
}

// Joins the branch's points into one open line in the context's colour and width, with no test of
// page or status. Fewer than two points draw nothing.
void LegacyKernel::B_DrawAllRecords(Id16 branch, Id16 flag) {
    const auto* found = Design<LegacyBranch>(DB_BranchMap(), branch);
    if (!dc_ || !dc_->Canvas || !dc_->Mapping.Valid() || !found || flag == 0) return;
    std::vector<LegacyPixel> points;
    for (const auto& [n, point] : found->Records) points.push_back(dc_->Mapping.ToPixel(point.X, point.Y));
    if (points.size() >= 2) dc_->Canvas->Polyline(points, false, PenOf(dc_->Colour, dc_->Width, false));
}

// Takes only branches on the current page whose status bits under mask equal value. With mask 6
// and value 2, bit 2 must be set and bit 4 clear; a value with bits outside mask matches nothing.
void LegacyKernel::B_DrawAllBranchMask(Id16 value, Id16 mask, Id16 flag) {
    const Hierarchy* hier = CurrentHierarchy();
    if (!dc_ || !dc_->Canvas || !dc_->Mapping.Valid() || !hier || flag == 0) return;
    std::vector<LegacyPixel> points;
    for (const auto& [id, branch] : hier->Branches.Objects) {
        if (branch->Rec.Page != hier->CurrentPage || (branch->Status & mask) != value) continue;
        points.clear();
        for (const auto& [n, point] : branch->Records)
            points.push_back(dc_->Mapping.ToPixel(point.X, point.Y));
        if (points.size() >= 2) dc_->Canvas->Polyline(points, false, PenOf(kWireColour, dc_->Width, false));
        // Texts are drawn even when the branch has too few points for a line.
        DrawItems(branch->Texts, Placement{});
    }
}

// Works without an open context. It returns 1 only when at least two records match; a single match
// still overwrites rect but returns 0, so callers should use rect only on 1.
Id16 LegacyKernel::B_FrameBranchLines(Id16 branch, Id16 mask, LegacyFrameRect& rect) const {
    const auto* found = Design<LegacyBranch>(DB_BranchMap(), branch);
    if (!found) return 0;
    int count = 0;
    for (const auto& [n, point] : found->Records) {
        // A record matches when its bits all lie within mask. With mask 3, values 0, 1 and 3 pass,
        // but 5 fails because of bit 4.
        if ((point.Value1 & mask) != point.Value1) continue;
        // The first match replaces whatever the caller left in rect, so old bounds cannot widen
        // the frame.
        if (count++ == 0) rect = {point.X, point.Y, point.X, point.Y};
        rect = {std::min(rect.Xmin, point.X), std::min(rect.Ymin, point.Y), std::max(rect.Xmax, point.X),
                std::max(rect.Ymax, point.Y)};
    }
    return count >= 2 ? Id16{1} : Id16{0};
}

// Same matching and return rules as B_FrameBranchLines, applied to the record's Kind. Only the
// recorded points are framed, so an arc bulging beyond its ends, or the width of a trace, does not
// enlarge the rectangle.
Id16 LegacyKernel::T_FrameTraceLines(Id16 trace, Id16 mask, LegacyFrameRect& rect) const {
    const auto* found = Design<LegacyTrace>(DB_TraceMap(), trace);
    if (!found) return 0;
    int count = 0;
    for (const auto& [n, record] : found->Records) {
        if ((record.Kind & mask) != record.Kind) continue;
        if (count++ == 0) rect = {record.X, record.Y, record.X, record.Y};
        rect = {std::min(rect.Xmin, record.X), std::min(rect.Ymin, record.Y), std::max(rect.Xmax, record.X),
                std::max(rect.Ymax, record.Y)};
    }
    return count >= 2 ? Id16{1} : Id16{0};
}

// Draws symbol items without pads, for components on the current page. Value1 is the symbol id and
// Value6 the mirror.
void LegacyKernel::C_DrawAllComponents(Id16 flag) {
    const Hierarchy* hier = CurrentHierarchy();
    if (!dc_ || !dc_->Canvas || !dc_->Mapping.Valid() || !hier || flag == 0) return;
    for (const auto& [id, object] : hier->SchComps) {
        const auto* component = dynamic_cast<const LegacySchComp*>(object.get());
        if (!component || component->Rec.Page != hier->CurrentPage) continue;
        if (const LegacySymbol* symbol = FindSymbol(component->Rec.Value1))
            DrawSymbolAt(*symbol,
                         Placement::Make(component->Rec.X, component->Rec.Y, component->Rec.Angle,
                                         component->Rec.Value6 != 0),
                         true, false);
        // Texts do not go through the component's placement, and they are drawn even if the symbol
        // is not found.
        DrawItems(component->Texts, Placement{});
    }
}

// Differs from the schematic version in having no page test, in drawing pads as well, and in
// taking the mirror from Value3.
void LegacyKernel::L_DrawAllComponents(Id16 flag) {
    const Hierarchy* hier = CurrentHierarchy();
    if (!dc_ || !dc_->Canvas || !dc_->Mapping.Valid() || !hier || flag == 0) return;
    for (const auto& [id, object] : hier->LayComps) {
        const auto* component = dynamic_cast<const LegacyLayComp*>(object.get());
        if (!component) continue;
        if (const LegacySymbol* symbol = FindSymbol(component->Rec.Value1))
            DrawSymbolAt(*symbol,
                         Placement::Make(component->Rec.X, component->Rec.Y, component->Rec.Angle,
                                         component->Rec.Value3 != 0),
                         true, true);
        DrawItems(component->Texts, Placement{});
    }
}

void LegacyKernel::J_DrawAllJunctions(Id16 flag) {
    const Hierarchy* hier = CurrentHierarchy();
    if (!dc_ || !dc_->Canvas || !dc_->Mapping.Valid() || !hier || flag == 0) return;
    // The radius is in pixels and never falls below 2: at a scale of 0.1 the computed 1.2 becomes
    // 2.
    const double radius = std::max(2.0, kJunctionRadius * dc_->Mapping.Scale());
    for (const auto& [id, junction] : hier->Junctions.Objects) {
        if (junction->Rec.Page != hier->CurrentPage) continue;
        dc_->Canvas->Circle(dc_->Mapping.ToPixel(junction->Rec.X, junction->Rec.Y), radius,
                            PenOf(kWireColour, 1, true));
    }
}

// The node view selects one kind of node per call: status bit 2 marks layout nodes, which are
// drawn when nodeView_ is nonzero, and the others are drawn when it is 0.
void LegacyKernel::N_DrawAllNodes(Id16 flag) {
    const Hierarchy* hier = CurrentHierarchy();
    if (!dc_ || !dc_->Canvas || !dc_->Mapping.Valid() || !hier || flag == 0) return;
    const bool layout = nodeView_ != 0;
    const double half = std::max(2.0, kNodeHalf * dc_->Mapping.Scale());
    const LegacyPen pen = PenOf(layout ? kLayNodeColour : kSchNodeColour, 1, false);
    for (const auto& [netId, net] : hier->Nets.Objects) {
        for (const auto& [nodeId, node] : net->Nodes) {
            if (((node->Status & 2) != 0) != layout) continue;
            // A schematic node takes its page from the component named in Value1, and is skipped
            // if that component is missing or on another page. A node with Value1 of 0 has no
            // component to ask and is drawn without a page test.
            if (!layout && node->Rec.Value1 != 0) {
                const auto* component = Design<LegacySchComp>(hier->SchCompMapHandle, node->Rec.Value1);
                if (!component || component->Rec.Page != hier->CurrentPage) continue;
            }
            const LegacyPixel c = dc_->Mapping.ToPixel(node->Rec.X, node->Rec.Y);
            // The half size is already in pixels, so it is added after the mapping.
            const LegacyPixel box[4] = {{c.X - half, c.Y - half},
                                        {c.X + half, c.Y - half},
                                        {c.X + half, c.Y + half},
                                        {c.X - half, c.Y + half}};
            dc_->Canvas->Polyline(box, true, pen);
        }
    }
}

// Each record after the first describes the segment that ends at it, including its width and arc
// data; the first only supplies the starting point. With ownColour the layer sets colour and
// visibility, otherwise the context's colour and width apply and the layer mask is ignored. The
// caller must have checked the context, as for DrawItem.
void LegacyKernel::DrawTrace(const LegacyTrace& trace, bool ownColour) {
    const int layer = trace.Rec.Value1 & 0x1F;
    if (ownColour && !LayerShown(layer)) return;
    const LegacyViewMapping& map = dc_->Mapping;
    const double scale = map.Scale();
    const LegacyTraceSegRec* previous = nullptr;
    for (const auto& [n, record] : trace.Records) {
        if (previous) {
            const int colour = ownColour ? 0x60 | layer : dc_->Colour;
            // Arc records keep their width in ArcValue, straight ones in Width. Both are in legacy
            // units and need scaling, while the context's width is used as it is.
            const double width =
                ownColour ? (record.IsArc() ? record.ArcValue : record.Width) * scale : dc_->Width;
            const LegacyPen pen = PenOf(colour, width, false);
            if (record.IsArc()) {
                // From the point before to this one, about the centre the vector points at.
                const double cx = previous->X + static_cast<double>(record.VectorX);
                const double cy = previous->Y + static_cast<double>(record.VectorY);
                const double start = std::atan2(previous->Y - cy, previous->X - cx) / kDegree;
                double end = std::atan2(record.Y - cy, record.X - cx) / kDegree;
                double sweep = end - start;
                const bool clockwise = (record.Kind & 0x20) != 0;
                // The difference of two atan2 angles can have the wrong sign for the direction, so
                // a full turn is added or removed. Counter-clockwise from 170 to -170 gives -340,
                // which becomes 20; with the clockwise bit set, -340 is kept as the long way
                // round.
                if (clockwise && sweep > 0) sweep -= 360;
                if (!clockwise && sweep < 0) sweep += 360;
                // The radius is the length of the vector to the centre, so the end point
                // contributes only its angle.
                const double radius =
                    std::hypot(static_cast<double>(record.VectorX), static_cast<double>(record.VectorY));
                dc_->Canvas->Arc(map.ToPixel(cx, cy), radius * scale, start, sweep, pen);
            } else {
                const LegacyPixel line[2] = {map.ToPixel(previous->X, previous->Y),
                                             map.ToPixel(record.X, record.Y)};
                dc_->Canvas->Polyline(line, false, pen);
            }
        }
        previous = &record;
    }
}

void LegacyKernel::T_DrawAllRecords(Id16 trace, Id16 flag) {
    const auto* found = Design<LegacyTrace>(DB_TraceMap(), trace);
    if (!dc_ || !dc_->Canvas || !dc_->Mapping.Valid() || !found || flag == 0) return;
    DrawTrace(*found, false);
}

// Draws matching traces in their layer colours, so hidden layers are left out when mode bit 4 is
// set. Unlike the other calls that draw a whole collection, it has no flag to turn it off.
void LegacyKernel::T_DrawAllTraceMask(Id16 value, Id16 mask) {
    const Hierarchy* hier = CurrentHierarchy();
    if (!dc_ || !dc_->Canvas || !dc_->Mapping.Valid() || !hier) return;
    for (const auto& [id, trace] : hier->Traces.Objects)
        if ((trace->Status & mask) == value) DrawTrace(*trace, true);
}

void LegacyKernel::T_DrawLayoutAllTexts(Id16 flag) {
    const Hierarchy* hier = CurrentHierarchy();
    if (!dc_ || !dc_->Canvas || !dc_->Mapping.Valid() || !hier || flag == 0) return;
    DrawItems(hier->LayoutTexts, Placement{});
}

void LegacyKernel::V_DrawVia(Id16 id) {
    const auto* via = Design<LegacyVia>(DB_ViaMap(), id);
    if (!dc_ || !dc_->Canvas || !dc_->Mapping.Valid() || !via) return;
    const Placement at = Placement::Make(via->Rec.X, via->Rec.Y, 0, false);
    const auto key = static_cast<Id16>(via->Rec.Value1);
    // A Value1 that does not fit in Id16 would be cut down to some other padstack's key, so the
    // lookup happens only if the cast kept the value.
    if (database_ && key == via->Rec.Value1) {
        const auto padstack = database_->PadStacks.Objects.find(key);
        if (padstack != database_->PadStacks.Objects.end() && !padstack->second->Shapes.Items.empty()) {
            DrawItems(padstack->second->Shapes, at);
            return;
        }
    }
    // Reached when the padstack is not found or has no shapes, so the via still leaves a mark: an
    // outlined circle scaled with the view.
    dc_->Canvas->Circle(dc_->Mapping.ToPixel(via->Rec.X, via->Rec.Y), kViaRadius * dc_->Mapping.Scale(),
                        PenOf(kViaColour, 1, false));
}

}  // namespace kvxkern16to32
