// The edit view's arithmetic: zoom, fitting, boxes, magnifying, scroll bars and the world's bounds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/workspace/editor_settings.h"
#include "kernel/records.h"

namespace editor {

inline constexpr std::int32_t kWorldLimit = 220000000;
inline constexpr std::int32_t kMinZoom = 100;
inline constexpr std::int32_t kMaxZoom = 2540000;
/// Database units per scroll bar step: 32,000 steps each way cover the world.
inline constexpr std::int32_t kScrollUnit = 6875;

struct ViewSize {
    int Width = 0;
    int Height = 0;
};

/// Zoom and centre; `ViewY` is the negated database Y, as the vertical scroll bar grows downward.
struct ViewPlacement {
    std::int32_t ZoomFactor = 0;
    std::int32_t ViewX = 0;
    std::int32_t ViewY = 0;
};

/// The zoom that a typed zoom text asks for, bounded; a text that is no number keeps `zoom`.
[[nodiscard]] std::int32_t ZoomFromText(const EditorSettings& settings, std::string_view text,
                                        std::int32_t zoom);

/// Fits the union of the frames that succeeded; empty when neither did. The fit adds 635 units
/// per pixel of margin, as it always has.
[[nodiscard]] std::optional<ViewPlacement> FitFrames(const std::optional<kernel::ExtentRec>& items,
                                                     const std::optional<kernel::ExtentRec>& entries,
                                                     ViewSize view);

/// The corner-and-size box the engine or a host command gives: W = X1 - X2, H = Y1 - Y2.
struct ZoomBox {
    std::int32_t X1 = 0, Y1 = 0, Width = 0, Height = 0, X2 = 0, Y2 = 0;
};

/// Centres and zooms on a box; empty for a degenerate box or one outside the world.
[[nodiscard]] std::optional<ViewPlacement> PlaceOnBox(const ZoomBox& box, ViewSize view);

/// Five percent in (mode 0) or out (mode 1), bounded.
[[nodiscard]] std::int32_t MagnifiedZoom(std::int32_t zoom, int mode);

/// A scroll bar's position for a view coordinate, halves to even.
[[nodiscard]] std::int16_t ScrollPosition(std::int32_t coordinate);

/// Keeps the zoom and the centre inside the world for a view of that size.
[[nodiscard]] ViewPlacement ClampToWorld(ViewPlacement placement, ViewSize view);

/// The default pick distance around a click, in database units.
[[nodiscard]] std::int32_t PickApertureFor(const EditorSettings& settings, std::int32_t zoom);

/// The readout of a position relative to the chosen origin: "X= ..." and "Y= ...", or "D= ...".
struct Readout {
    std::string X;
    std::string Y;
};
[[nodiscard]] Readout CursorReadout(const EditorSettings& settings, double dx, double dy, bool measure);

/// The turned lower-left corner and size of a pad's padstack frame. An empty side takes `size`;
/// a padstack that frames to nothing gives a 4-unit square at minus half of `size`.
struct PadFrame {
    double X = 0, Y = 0, Width = 0, Height = 0;
};
[[nodiscard]] PadFrame PadFrameOrigin(const std::optional<kernel::ExtentRec>& frame, double padX, double padY,
                                      std::int32_t rotation, double size);

}  // namespace editor
