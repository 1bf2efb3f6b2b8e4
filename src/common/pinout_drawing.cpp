/*
 * Draws over a symbol and a package that the caller has already placed in the open drawing
 * context. Labels go only to entries carrying kPinoutSelectedBit, so the marking has to come
 * first; EntryPins then links each entry to its pin by name. Pad marks need no marking, since pin
 * n of the table is taken as entry n of the package.
 */
#include "common/pinout_drawing.h"

#include "base/text_1252.h"
#include "common/kernel_text.h"
#include "common/pinout_assignment.h"
#include "common/symbol_drawing.h"
#include "kernel/kernel.h"

namespace common {
namespace {

// 0.635 mm, on the scale where 76200 units are 0.762 mm.
constexpr std::int32_t kLabelGap = 63500;
constexpr std::int32_t kMarkerHalf = 25400;
// kMarkerHalf times the square root of 2, so the circle runs through the square's corners and both
// marks stay visible on a pad that is signal and supply.
constexpr std::int32_t kSupplyMarkerRadius = 35921;

}  // namespace

void DrawEntryPinLabels(kernel::SymbolId symbol, const PartTables& tables, std::int32_t group,
                        const ViewTables& viewTables, Units& units, const PinNameFn& pinName,
                        EntryLabels labels, PinLookup lookup) {
    const kernel::ExtentRec frame = EntryFrame(symbol, kPinoutSelectedBit);
    const std::int32_t centreX = (frame.Xmax - frame.Xmin) / 2 + frame.Xmin;
    const kernel::TextSizeRec& size = viewTables.ViewTextSizes[0];
    // Built once before the loop, which saves a search of the pin table for each entry.
    const auto pins = EntryPins(tables, group, lookup);
    const kernel::Array entries = kernel::S_SymbolEntryArray(symbol);
    for (std::int32_t n = kernel::OA_SearchMask(entries, 1, kPinoutSelectedBit); n > 0;
         n = kernel::OA_SearchMask(entries, n + 1, kPinoutSelectedBit)) {
        kernel::EntryRec entry{};
        if (!kernel::S_ReadEntry(symbol, n, entry)) continue;
        const std::string name = PtrToStr(entry.NamePtr);
        const auto found = pins.find(name);
        const std::int32_t pin = found == pins.end() ? 0 : found->second;
        const std::string pinText = pin > 0 ? pinName(pin) : "";
        const std::string label = labels == EntryLabels::NameAndPin ? EntryPinLabel(n, name, pinText)
                                  : pinText.empty()                 ? std::string()
                                                    : "[" + std::string(base::TrimBlanks(pinText)) + "]";
        kernel::TextExtentRec extent{};
        kernel::G_GetTextSize(size.CharWidth, size.CharHeight, static_cast<std::int32_t>(label.size()),
                              extent);
        // Text is placed by its left end, so a label on the left starts a full text width further
        // out. An entry exactly on the centre line goes left.
        std::int32_t x = entry.X > centreX ? entry.X + kLabelGap : entry.X - (kLabelGap + extent.Width);
        std::int32_t y = entry.Y - extent.Height / 2;
        std::int32_t angle = 0;
        // Strict comparisons leave corner entries with the sideways label; only entries between
        // the corners get the turned one.
        const bool inside = frame.Xmin < entry.X && entry.X < frame.Xmax;
        if (inside && entry.Y == frame.Ymin) {
            angle = 90000;
            x = entry.X + extent.Height / 2;
            // The turned text runs along y, so its width is taken off y here and it ends one gap
            // short of the entry.
            y = entry.Y - (kLabelGap + extent.Width);
        } else if (inside && entry.Y == frame.Ymax) {
            angle = 90000;
            x = entry.X + extent.Height / 2;
            y = entry.Y + kLabelGap;
        }
        DrawGText(viewTables, units, x, y, label, 0, angle, kPinoutSchematicColour, 0);
    }
}

void DrawPinMarkers(kernel::SymbolId package, const PartTables& tables) {
    kernel::G_SetDrawMode(kPinoutLayoutMode);
    kernel::G_SetStyle(0);
    kernel::G_SetColor(kPinoutLayoutColour);
    kernel::G_SetWidth(1);
    for (std::int32_t n = 1; n <= tables.PinCount(); ++n) {
        const std::int32_t kind = tables.PartPins[static_cast<std::size_t>(n)].Kind;
        if (kind == 0) continue;
        kernel::EntryRec pad{};
        if (!kernel::S_ReadEntry(package, n, pad)) continue;
        // Two separate tests, not a choice: a pin of both kinds gets both marks.
        if (kind & kSignalPin)
            kernel::G_Rectangle(pad.X - kMarkerHalf, pad.Y - kMarkerHalf, 2 * kMarkerHalf, 2 * kMarkerHalf,
                                0);
        if (kind & kSupplyPin) kernel::G_Circle(pad.X, pad.Y, kSupplyMarkerRadius);
    }
}

void DrawEntryMarker(std::int32_t x, std::int32_t y, std::int32_t scale) {
    // The square grows with the scale, reaching 400 units to each side at scale 100, so zooming
    // does not shrink it to nothing on screen.
    const std::int32_t a = scale;
    kernel::G_SetDrawMode(0);
    kernel::G_SetStyle(0);
    kernel::G_SetColor(kPinoutSchematicColour);
    kernel::G_Rectangle(x - 4 * a, y - 4 * a, 8 * a, 8 * a, 0);
}

}  // namespace common
