// The preview of a symbol, package or padstack: the whole element centred and scaled to fit a small
// picture. The editor's dialogs and the viewer's panes fit it by rules of their own.
#pragma once

#include <cstdint>

#include "kernel/records.h"
#include "kernel/types.h"

namespace common {

/// How a picture frames and fits: `Symbol` and `Padstack` are the dialogs' rules (every item and
/// entry, the pads whole, a margin of 635 units a pixel); `LibraryPane` is the viewer's (items and
/// entries of status bit 1, an empty frame of (0, 0)-(1, 1), a margin of 2540 units a pixel, and one
/// unit a pixel for an element that fits at that scale).
enum class PreviewKind { Symbol, Padstack, LibraryPane };

struct PreviewFrame {
    kernel::ExtentRec PreviewBox{};
    std::int32_t PreviewX = 0;
    std::int32_t PreviewY = 0;
    std::int32_t PreviewZoom = 0;  // database units a pixel
};

/// Fits a framed box into a picture of the given size in pixels.
[[nodiscard]] PreviewFrame FitPreview(const kernel::ExtentRec& box, double pictureWidth, double pictureHeight,
                                      PreviewKind kind);

/// Frames a symbol (items and entries, with the origin when either frames nothing) or a padstack
/// symbol (items alone) and fits it.
[[nodiscard]] PreviewFrame FramePreview(kernel::SymbolId symbol, double pictureWidth, double pictureHeight,
                                        PreviewKind kind);

/// What a dialog's preview draws with.
struct PreviewStyle {
    std::int32_t DrawMode = 0;
    std::int32_t ItemMask = -1;
    std::int32_t EntryMask = -1;
};

/// Draws the framed symbol into the context, opening and closing it around the drawing.
void DrawPreview(kernel::DeviceContext dc, kernel::SymbolId symbol, const PreviewFrame& frame,
                 std::int32_t width, std::int32_t height, const PreviewStyle& style);

/// Draws the heat-relief arcs of a padstack symbol (its items and its first padstack's) where the
/// symbol was placed: items of status 0, which the masks of a preview leave out.
void DrawReliefItems(kernel::SymbolId symbol);

}  // namespace common
