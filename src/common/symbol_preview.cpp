/*
 * Measures a symbol through the kernel, turns the resulting box into a centring offset and a zoom,
 * and draws the symbol with them. FramePreview gathers the box and hands it to FitPreview, which
 * does the arithmetic without touching the kernel. DrawPreview then uses that offset and zoom
 * between opening and closing the drawing context. The component and pad locations are state held
 * by the kernel, so they are set before anything is measured.
 */
#include "common/symbol_preview.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "common/symbol_drawing.h"
#include "kernel/graphics.h"
#include "kernel/items.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace common {
namespace {

constexpr double kPadstackMargin = 62.0;
constexpr double kZoomMargin = 635.0;
// Used in the dialogs when the ratio is 1 or less. Larger ratios can go past it: 2000 gives 2635.
constexpr std::int32_t kLargestZoom = 2540;
constexpr double kPaneZoomMargin = 2540.0;

// Where rounding yields no value, the result is the int32 limit on the value's side.
std::int32_t Rounded(double value) {
    return base::RoundToInt32(value).value_or(value < 0 ? INT32_MIN : INT32_MAX);
}

}  // namespace

PreviewFrame FitPreview(const kernel::ExtentRec& box, double pictureWidth, double pictureHeight,
                        PreviewKind kind) {
    PreviewFrame frame;
    frame.PreviewBox = box;
    const double xmin = box.Xmin, ymin = box.Ymin, xmax = box.Xmax, ymax = box.Ymax;
    // The offset is the negated centre: a box from 100 to 300 gives -200, which brings its middle
    // to 0. Working in double keeps the difference of two int32 edges from overflowing.
    frame.PreviewX = Rounded(-((xmax - xmin) / 2.0 + xmin));
    frame.PreviewY = Rounded(-((ymax - ymin) / 2.0 + ymin));
    const double margin = kind == PreviewKind::Padstack ? kPadstackMargin : 0.0;
    double w = std::fabs(xmax - xmin + margin);
    double h = std::fabs(ymax - ymin + margin);
    if (w == 0) w = 1;
    if (h == 0) h = 1;
    const double pw = std::max(std::fabs(std::round(pictureWidth)), 1.0);
    const double ph = std::max(std::fabs(std::round(pictureHeight)), 1.0);
    // The larger ratio wins, so that both directions fit. For Symbol, 10000 by 2000 units in 200
    // by 100 pixels gives max(50, 20) = 50 and a zoom of 685; LibraryPane makes that 2590.
    const double r = std::max(w / pw, h / ph);
    if (kind == PreviewKind::LibraryPane)
        frame.PreviewZoom = r > 1 ? Rounded(r + kPaneZoomMargin) : 1;
    else
        frame.PreviewZoom = r > 1 ? Rounded(r + kZoomMargin) : kLargestZoom;
    return frame;
}

namespace {

// This is a plain union, so a zeroed box still pulls the origin into the result.
void Grow(kernel::ExtentRec& box, const kernel::ExtentRec& more) {
    box.Xmin = std::min(box.Xmin, more.Xmin);
    box.Ymin = std::min(box.Ymin, more.Ymin);
    box.Xmax = std::max(box.Xmax, more.Xmax);
    box.Ymax = std::max(box.Ymax, more.Ymax);
}

/// A package's pads reach beyond their positions: each pad's padstack, placed as the pad, joins the
/// frame, so that the outer pads show whole.
void GrowByPads(kernel::SymbolId symbol, kernel::ExtentRec& box) {
    const kernel::Map padstacks = kernel::S_SymbolPadStackMap(symbol);
    kernel::SymbolHeaderRec header{};
    if (kernel::S_ReadSymbol(symbol, header) == 0) return;
    for (std::int32_t n = 1; n <= header.EntryCount; ++n) {
        kernel::EntryRec entry{};
        // PaShiftX is the key into the padstack map; an entry without a positive one adds nothing
        // to the frame.
        if (kernel::S_ReadEntry(symbol, n, entry) == 0 || entry.PaShiftX <= 0) continue;
        const kernel::Object padstack = kernel::OM_Object(padstacks, entry.PaShiftX);
        // The location has to be set before S_FramePadStack, so that the padstack is measured at
        // this entry's place and angle.
        kernel::S_SetPadLocation(entry.X, entry.Y, entry.PaAngle);
        kernel::ExtentRec pad;
        if (padstack && kernel::S_FramePadStack(padstack, -1, pad) != 0) Grow(box, pad);
    }
    // The pad location outlives the loop, so it goes back to zero for whatever is framed or drawn
    // next.
    kernel::S_SetPadLocation(0, 0, 0);
}

}  // namespace

PreviewFrame FramePreview(kernel::SymbolId symbol, double pictureWidth, double pictureHeight,
                          PreviewKind kind) {
    // Measuring from a zero location makes PreviewX and PreviewY offsets from the symbol's own
    // origin, which is how DrawPreview passes them to PlaceSymbol.
    kernel::S_SetCompLocation(0, 0, 0, 0);
    if (kind == PreviewKind::LibraryPane) {
        constexpr kernel::ExtentRec kUnitBox{0, 0, 1, 1};
        kernel::ExtentRec box;
        // Items and entries fall back separately, so the unit box joins the union even when just
        // one of them frames nothing.
        if (kernel::S_FrameSymbolItems(symbol, 1, box) == 0) box = kUnitBox;
        kernel::ExtentRec entries;
        if (kernel::S_FrameSymbolEntries(symbol, 1, entries) == 0) entries = kUnitBox;
        Grow(box, entries);
        return FitPreview(box, pictureWidth, pictureHeight, kind);
    }
    kernel::ExtentRec box;
    if (kernel::S_FrameSymbolItems(symbol, -1, box) == 0) box = {};
    if (kind == PreviewKind::Symbol) {
        kernel::ExtentRec entries;
        if (kernel::S_FrameSymbolEntries(symbol, -1, entries) == 0) entries = {};
        Grow(box, entries);
        GrowByPads(symbol, box);
    }
    return FitPreview(box, pictureWidth, pictureHeight, kind);
}

void DrawPreview(kernel::DeviceContext dc, kernel::SymbolId symbol, const PreviewFrame& frame,
                 std::int32_t width, std::int32_t height, const PreviewStyle& style) {
    kernel::ViewPortRec view;
    view.Scale = frame.PreviewZoom;
    view.Width = width;
    view.Height = height;
    view.Mode = style.DrawMode;
    kernel::G_OpenDC(dc, view);
    // A symbol of 0 places nothing, but the context is still opened and closed.
    if (symbol != 0)
        PlaceSymbol(symbol, frame.PreviewX, frame.PreviewY, 0, 0, style.ItemMask, style.EntryMask);
    kernel::G_CloseDC();
}

namespace {

void DrawReliefOf(kernel::Array items) {
    const std::int32_t count = kernel::OA_GetCount(items);
    for (std::int32_t n = 1; n <= count; ++n) {
        const kernel::Object item = kernel::OA_Object(items, n);
        kernel::ItemRec rec{};
        // Just the low byte of Stat decides: 0x100 is drawn, 0x101 is not.
        if (kernel::I_ReadItem(item, rec) != 0 && (rec.Stat & 0xFF) == 0) kernel::I_DrawItem(item);
    }
}

}  // namespace

void DrawReliefItems(kernel::SymbolId symbol) {
    DrawReliefOf(kernel::S_SymbolItemArray(symbol));
    kernel::MapCursor cursor = kernel::OM_GetFirst(kernel::S_SymbolPadStackMap(symbol));
    // One search is made, so a single padstack is drawn; a zero key means that none was found.
    if (const kernel::Key key = kernel::OM_SearchMask(kernel::S_SymbolPadStackMap(symbol), cursor, 0, 0))
        DrawReliefOf(
            kernel::S_PadStackItemArray(kernel::OM_Object(kernel::S_SymbolPadStackMap(symbol), key)));
}

}  // namespace common
