/*
 * Builds one-line descriptions by joining localized labels with lengths and angles formatted under
 * the settings in the context. ItemReadout and TextDragReadout also append layer details when the
 * context is set for the layout domain; EntryReadout does not. Nothing is kept between calls, so a
 * text depends on its arguments alone.
 */
#include "editor/engine/readouts.h"

#include <cmath>

#include "editor/workspace/drawing_math.h"
#include "editor/workspace/picked_object.h"
#include "editor/workspace/units.h"

namespace editor::engine {
namespace {

std::string Length(const ReadoutContext& c, double v) {
    return LengthText(c.Settings, v);
}

std::string LayoutSuffix(const ReadoutContext& c, const kernel::ItemRec& item) {
    if (!c.Layout) return {};
    return " " + c.LayerName + "," + c.Local("lwidth: ", "1183") + Length(c, item.Width);
}

}  // namespace

std::string DegreesText(const EditorSettings& settings, double degrees) {
    // AngleText is given thousandths of a degree, so 90.0 degrees goes in as 90000.
    return AngleText(settings, degrees * 1000.0);
}

std::string ItemReadout(const ReadoutContext& c, const kernel::ItemRec& it, double angle, bool shaping,
                        std::string_view text) {
    std::string out;
    const std::string deg = DegreesText(c.Settings, angle);
    switch (it.Type) {
        case kernel::kItemLine: {
            // P1 and P2 are the end's offset from the line's position, so 300 and 400 read as a
            // length of 500 wherever the line lies.
            const double length = VectorLength(static_cast<float>(it.P1), static_cast<float>(it.P2));
            out = c.Local("LINE: l=", "99838") + Length(c, length) + " @=" + deg;
            break;
        }
        case kernel::kItemTriangle:
            out = c.Local("TRIANGLE: ", "11138");
            break;
        case kernel::kItemRectangle:
            // The extents carry a sign that tells which way the free corner lies; the readout
            // shows sizes, so -200 reads as 200.
            out = c.Local("RECT: ", "991091") + Length(c, std::abs(static_cast<double>(it.P1))) + " x" +
                  Length(c, std::abs(static_cast<double>(it.P2))) + " rot=" + deg;
            break;
        case kernel::kItemCircle:
            out = c.Local("CIRCLE: r=", "99409") + Length(c, std::abs(static_cast<double>(it.P1)));
            break;
        case kernel::kItemArc:
            out = c.Local("ARC: r=", "99211") + Length(c, std::abs(static_cast<double>(it.P1))) + " @=" + deg;
            break;
        case kernel::kItemText:
            // A text that is dragged but not shaped adds nothing here, which leaves just the
            // layout suffix.
            if (shaping)
                out = c.Local("TEXT: ", "991312") + "'" + std::string(text) + "'" + c.Local(" rot=", "9994") +
                      deg;
            break;
        default:
            break;
    }
    return out + LayoutSuffix(c, it);
}

std::string EntryReadout(const ReadoutContext& c, std::int32_t kind, std::int32_t number,
                         std::string_view name, std::string_view simName, double angle) {
    const std::string n = " " + std::to_string(number);
    if (kind == kPickedEntry)
        return c.Local("ENTRY #", "1160") + n + c.Local(" named: ", "99917") + std::string(name) +
               c.Local(" simname: ", "11125") + std::string(simName);
    if (kind == kPickedPad) return c.Local("PAD #1", "1192") + n + " @=" + DegreesText(c.Settings, angle);
    // Any kind other than entry or pad ends up here as the pin-text marker.
    return c.Local("PA text for ENTRY #", "1190") + n + " @=" + DegreesText(c.Settings, angle);
}

std::string TextDragReadout(const ReadoutContext& c, const kernel::ItemRec& t, double angle) {
    // P1 and P2 hold a sixth of the character's extents, as SizeTextByPoint stores them, so a P2
    // of 10 shows as a height of 60.
    std::string out = c.Local("Text rot:", "991310") + DegreesText(c.Settings, angle) +
                      c.Local(" Height:", "99745") + Length(c, 6.0 * t.P2) + c.Local(" Width:", "991402") +
                      Length(c, 6.0 * t.P1);
    if (c.Layout) out += " " + c.LayerName;
    return out;
}

}  // namespace editor::engine
