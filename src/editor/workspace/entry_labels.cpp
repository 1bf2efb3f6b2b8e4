/*
 * Labels the entries of a symbol or package through the kernel's drawing calls. A layout package
 * with a pin grid goes to the shared grid drawing and is finished there. Otherwise the entries
 * that match the mask get either a text label, placed with the help of the frame around the
 * entries, or a pin-text marker. The settings supply text sizes and the gap, the style the draw
 * mode and colours.
 */
#include "editor/workspace/entry_labels.h"

#include <algorithm>

#include "common/symbol_drawing.h"
#include "editor/workspace/drawing_math.h"
#include "editor/workspace/edit_session.h"
#include "kernel/kernel.h"

namespace editor {
namespace {

constexpr std::int32_t kPinTextColour = 38;

// The remainder keeps the index inside the table: with 32 sizes, index 31 and offset 1 give
// element 0.
const kernel::TextSizeRec& Size(const EditorSettings& settings, std::int32_t offset) {
    return settings.EditTextSizes[static_cast<std::size_t>(settings.TextSizeIndex + offset) %
                                  settings.EditTextSizes.size()];
}

void DrawText(std::int32_t x, std::int32_t y, std::int32_t angle, const kernel::TextSizeRec& size,
              std::string_view text) {
    // Solid strokes, whatever the background or grid left behind.
    kernel::G_SetStyle(0);
    kernel::G_SetWidth(1);
    kernel::G_SetTextMode(angle, size.CharWidth, size.CharHeight);
    kernel::G_Text(x, y, text);
}

/// A gridded package is labelled by its grid: column numbers and row names around the pads.
bool DrawPinGridLabels(kernel::SymbolId symbol, const LabelStyle& style, const EditorSettings& settings) {
    // False tells the caller to draw ordinary labels; true means the grid has replaced them,
    // whatever the kind and mask.
    if (style.EditDomain != kDomainLayout) return false;
    const auto grid = common::ReadPinGrid(symbol);
    if (!grid) return false;
    common::ViewTables tables;
    std::copy(settings.EditTextSizes.begin(), settings.EditTextSizes.end(), tables.ViewTextSizes.begin());
    common::Units units;
    units.CoordScale = settings.CoordScale;
    units.TextSizeIndex = settings.TextSizeIndex;
    const kernel::ExtentRec frame = common::EntryFrame(symbol);
    common::DrawPinGrid(tables, units, frame, *grid, common::GetEntryPitch(symbol, frame), style.DrawColor,
                        style.DrawMode);
    return true;
}

}  // namespace

void DrawEntryLabels(kernel::SymbolId symbol, LabelKind kind, std::int32_t mask, const LabelStyle& style,
                     const EditorSettings& settings) {
    if (DrawPinGridLabels(symbol, style, settings)) return;
    const bool schematic = style.EditDomain == kDomainSchematic;
    kernel::ExtentRec frame{};
    // When the kernel gives no frame, labels are placed against an all-zero one.
    if (kernel::S_FrameSymbolEntries(symbol, kernel::kMarkShown, frame) == 0) frame = {};
    kernel::G_SetDrawMode(style.DrawMode);
    const kernel::Array entries = kernel::S_SymbolEntryArray(symbol);
    const double gap = settings.CoordScale * settings.LabelGapMm;
    // n is both the entry found and the cursor. The search resumes at n + 1, so `continue` cannot
    // repeat an entry, and a result of 0 ends the loop.
    for (std::int32_t n = 0; (n = kernel::OA_SearchMask(entries, n + 1, mask)) != 0;) {
        kernel::EntryRec entry;
        if (kernel::S_ReadEntry(symbol, n, entry) == 0) continue;
        if (kind == LabelKind::PinTextMarkers) {
            kernel::G_SetColor(style.Monochrome ? 0 : kPinTextColour);
            // The shifts are relative to the entry: X 1000 with PaShiftX 200 puts the marker at
            // 1200. It takes the text size after the current one.
            DrawText(entry.X + entry.PaShiftX, entry.Y + entry.PaShiftY, entry.PaAngle, Size(settings, 1),
                     "PA");
            continue;
        }
        const std::string text = EntryLabelText(schematic, n, kernel::E_Text(entry.NamePtr));
        const kernel::TextSizeRec& size = Size(settings, 0);
        kernel::TextExtentRec extent;
        // The text is measured first because its placement needs the width and height.
        kernel::G_GetTextSize(size.CharWidth, size.CharHeight, static_cast<std::int32_t>(text.size()),
                              extent);
        const LabelPlacement at = PlaceEntryLabel(frame, entry.X, entry.Y, extent.Width, extent.Height, gap);
        kernel::G_SetColor(style.DrawColor);
        DrawText(at.X, at.Y, at.Angle, size, text);
    }
}

}  // namespace editor
