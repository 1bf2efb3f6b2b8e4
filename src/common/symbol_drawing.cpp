/*
 * Reads a symbol's pin grid and entries from the kernel and draws them with their names or
 * numbers. A text item of the symbol may describe a grid of rows and columns; where it does, pins
 * take their names from their place in that grid, otherwise entries are labelled one by one. The
 * kernel keeps placement, draw mode, colour and text mode between calls, so the functions here set
 * what they depend on before they draw or read names.
 */
#include "common/symbol_drawing.h"

#include <algorithm>

#include "base/rounding.h"
#include "common/kernel_text.h"
#include "kernel/components.h"
#include "kernel/graphics.h"
#include "kernel/items.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace common {
namespace {

constexpr std::int32_t kDescriptionBit = 4;
constexpr std::int32_t kGridTextGap = 76200;  // 0.762 mm
constexpr std::int32_t kTextItem = 6;
constexpr std::int32_t kPinoutColour = 38;

std::int32_t Whole(double value) {
    // Keeps a coordinate beyond the int32 range at the nearer limit instead of letting it wrap.
    return base::RoundToInt32(value).value_or(value < 0 ? INT32_MIN : INT32_MAX);
}

const kernel::TextSizeRec& SizeAt(const ViewTables& tables, std::int32_t index) {
    // The clamp lets callers add an offset to the user's size index without a check; the table
    // must have 33 sizes.
    return tables.ViewTextSizes[static_cast<std::size_t>(std::clamp(index, 0, 32))];
}

kernel::TextExtentRec TextSize(const kernel::TextSizeRec& size, std::int32_t count) {
    kernel::TextExtentRec extent{};
    kernel::G_GetTextSize(size.CharWidth, size.CharHeight, count, extent);
    return extent;
}

kernel::SymbolId SymbolOf(std::int32_t kind, std::int32_t id) {
    // Kind 1 names a layout component, whose package is the symbol wanted; for other kinds the id
    // is the symbol already. A component that cannot be read gives 0.
    if (kind != 1) return id;
    kernel::LayCompRec rec{};
    return kernel::L_ReadComponent(id, rec) ? rec.PackageId : 0;
}

std::vector<EntryPosition> EntryPositions(kernel::SymbolId symbol) {
    std::vector<EntryPosition> entries;
    const std::int32_t count = kernel::OA_GetCount(kernel::S_SymbolEntryArray(symbol));
    entries.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (std::int32_t n = 1; n <= count; ++n) {
        kernel::EntryRec rec{};
        // The result of the read is not tested, and a position is added either way, so element n -
        // 1 stays the place of entry n.
        kernel::S_ReadEntry(symbol, n, rec);
        entries.push_back({rec.X, rec.Y});
    }
    return entries;
}

}  // namespace

std::optional<PinGrid> ReadPinGrid(kernel::SymbolId symbol) {
    const kernel::Array items = kernel::S_SymbolItemArray(symbol);
    // Only the first item with the bit is looked at; if it is not a text, the symbol counts as
    // having no grid.
    const std::int32_t n = kernel::OA_SearchMask(items, 1, kDescriptionBit);
    if (n < 1) return std::nullopt;
    kernel::ItemRec rec{};
    if (kernel::I_ReadItem(kernel::OA_Object(items, n), rec) != kTextItem) return std::nullopt;
    return ParsePinGrid(PtrToStr(rec.P3));
}

kernel::ExtentRec EntryFrame(kernel::SymbolId symbol, std::int32_t mask) {
    kernel::ExtentRec frame{};
    // A failed call may have written part of the frame, so it is reset to zeros.
    if (!kernel::S_FrameSymbolEntries(symbol, mask, frame)) frame = {};
    return frame;
}

EntryPitch GetEntryPitch(kernel::SymbolId symbol, const kernel::ExtentRec& frame) {
    return PitchOf(frame, EntryPositions(symbol));
}

PinGridNames ReadPinGridNames(std::int32_t kind, std::int32_t id) {
    // PlaceSymbol leaves its placement set in the kernel, so it is put back to the origin before
    // the frame and the positions are read.
    kernel::S_SetCompLocation(0, 0, 0, 0);
    const kernel::SymbolId symbol = SymbolOf(kind, id);
    auto grid = ReadPinGrid(symbol);
    if (!grid) return PinGridNames(std::nullopt, {}, {});
    return PinGridNames(std::move(grid), EntryFrame(symbol), EntryPositions(symbol));
}

std::int32_t PinNameToEntry(std::int32_t kind, std::int32_t id, std::string_view name) {
    // Each call reads the whole symbol again. For many names of one symbol, keep the result of
    // ReadPinGridNames and ask that, as with EntryToPinName.
    return ReadPinGridNames(kind, id).EntryOf(name);
}

std::string EntryToPinName(std::int32_t kind, std::int32_t id, std::int32_t entry) {
    return ReadPinGridNames(kind, id).NameOf(entry);
}

void DrawGText(const ViewTables& tables, const Units& units, std::int32_t x, std::int32_t y,
               std::string_view text, std::int32_t sizeOffset, std::int32_t angle, std::int32_t colour,
               std::int32_t mode) {
    // The offset counts steps in the size table, not units, so 1 means the next size in it.
    const kernel::TextSizeRec& size = SizeAt(tables, units.TextSizeIndex + sizeOffset);
    kernel::G_SetDrawMode(mode);
    kernel::G_SetStyle(0);
    kernel::G_SetColor(colour);
    kernel::G_SetWidth(1);
    kernel::G_SetTextMode(angle, size.CharWidth, size.CharHeight);
    kernel::G_Text(x, y, text);
}

void DrawPinGrid(const ViewTables& tables, const Units& units, const kernel::ExtentRec& frame,
                 const PinGrid& grid, const EntryPitch& pitch, std::int32_t colour, std::int32_t mode) {
    const kernel::TextSizeRec& size = SizeAt(tables, units.TextSizeIndex);
    kernel::G_SetDrawMode(mode);
    kernel::G_SetStyle(2);
    kernel::G_SetColor(colour);
    kernel::G_SetWidth(1);
    kernel::G_SetTextMode(0, size.CharWidth, size.CharHeight);
    for (int c = 1; c <= grid.Columns; ++c) {
        // Column 1 lies on the left edge and the others follow at the pitch: with Xmin 0 and a
        // pitch of 254000, column 3 is at 508000. The product is formed in double so that it
        // cannot overflow before rounding.
        const std::int32_t x = Whole(frame.Xmin + (c - 1.0) * static_cast<double>(pitch.X));
        kernel::G_Line(x, frame.Ymax, x, frame.Ymin);
        const std::string text = std::to_string(c);
        const auto extent = TextSize(size, static_cast<std::int32_t>(text.size()));
        const std::int32_t left = Whole(x - extent.Width / 2.0);
        kernel::G_Text(left, Whole(frame.Ymax + double(kGridTextGap)), text);
        kernel::G_Text(left, Whole(double(frame.Ymin) - extent.Height - kGridTextGap), text);
    }
    for (std::size_t r = 0; r < grid.Rows.size(); ++r) {
        // Rows count downwards from the top edge, so the first row name belongs to Ymax.
        const std::int32_t y = Whole(frame.Ymax - static_cast<double>(r) * static_cast<double>(pitch.Y));
        kernel::G_Line(frame.Xmin, y, frame.Xmax, y);
        const std::string& name = grid.Rows[r];
        // One character more than the name is measured, which leaves an extra character's space
        // between the left-hand name and the frame.
        const auto extent = TextSize(size, static_cast<std::int32_t>(name.size()) + 1);
        const std::int32_t top = Whole(y - extent.Height / 2.0);
        kernel::G_Text(Whole(double(frame.Xmin) - extent.Width - kGridTextGap), top, name);
        kernel::G_Text(Whole(double(frame.Xmax) + kGridTextGap), top, name);
    }
}

void DrawSymbolFrame(const SymbolViewState& view, const ViewTables& tables, const Units& units,
                     kernel::SymbolId symbol, std::int32_t mode, std::int32_t labelMode, std::int32_t mask) {
    if (view.ViewDomain == 0) {
        // A grid replaces the entry labels altogether. It is drawn over the frame from
        // EntryFrame's default mask, so the mask and labelMode given here have no effect on it.
        if (const auto grid = ReadPinGrid(symbol)) {
            const kernel::ExtentRec frame = EntryFrame(symbol);
            DrawPinGrid(tables, units, frame, *grid, GetEntryPitch(symbol, frame), view.DrawColor, mode);
            return;
        }
    }
    const kernel::ExtentRec frame = EntryFrame(symbol, mask);
    const double centre = (double(frame.Xmax) - frame.Xmin) / 2 + frame.Xmin;
    // With a CoordScale of 100000 this is 63500, the same gap as DrawEntryPinLabels uses.
    const double gap = units.CoordScale * 0.635;
    const kernel::Array entries = kernel::S_SymbolEntryArray(symbol);
    for (std::int32_t n = kernel::OA_SearchMask(entries, 1, mask); n >= 1;
         n = kernel::OA_SearchMask(entries, n + 1, mask)) {
        kernel::EntryRec e{};
        if (!kernel::S_ReadEntry(symbol, n, e)) continue;
        if (labelMode == 1) {
            // Pad shift marks stand at the entry's own shift and angle, one text size up and in a
            // fixed colour, so the side and edge rules below do not apply.
            DrawGText(tables, units, e.X + e.PaShiftX, e.Y + e.PaShiftY, "PA", 1, e.PaAngle, kPinoutColour,
                      mode);
            continue;
        }
        std::string text = std::to_string(n);
        // Domain 1 shows number and name, as "#3(CLK)"; other domains show the bare number.
        if (view.ViewDomain == 1) text = "#" + text + "(" + PtrToStr(e.NamePtr) + ")";
        const auto extent =
            TextSize(SizeAt(tables, units.TextSizeIndex), static_cast<std::int32_t>(text.size()));
        const double w = extent.Width, h = extent.Height;
        // Labels are pushed away from the centre line so that they stay outside the frame; an
        // entry on the line itself goes left.
        double x = e.X <= centre ? e.X - (gap + w) : e.X + gap;
        double y = e.Y - h / 2;
        std::int32_t angle = 0;
        // Corner entries fail this test and keep the sideways label, so the turned labels of the
        // top and bottom edges do not run into them.
        const bool between = e.X > frame.Xmin && e.X < frame.Xmax;
        if (between && e.Y == frame.Ymin) {
            angle = 90000;
            x = e.X + h / 2;
            y = e.Y - (gap + w);
        } else if (between && e.Y == frame.Ymax) {
            angle = 90000;
            x = e.X + h / 2;
            y = e.Y + gap;
        }
        DrawGText(tables, units, Whole(x), Whole(y), text, 0, angle, view.DrawColor, mode);
    }
}

void PlaceSymbol(kernel::SymbolId symbol, std::int32_t x, std::int32_t y, std::int32_t angle,
                 std::int32_t mirror, std::int32_t itemMask, std::int32_t entryMask) {
    // Both locations must be set before the draw call, which takes no position of its own. They
    // stay set afterwards, so later code that expects the origin has to reset them.
    kernel::S_SetCompLocation(x, y, angle, mirror);
    kernel::S_SetPadLocation(0, 0, 0);
    kernel::S_DrawSymbol(symbol, itemMask, entryMask);
}

}  // namespace common
