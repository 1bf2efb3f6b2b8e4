// The preview's view state: zoom within the fitted limits, the option bits, and the state handed
// back to the editor when the wizard closes.
#pragma once

#include <cstdint>

#include "editor/wizards/package/preview_fit.h"

namespace editor::wizards {

inline constexpr std::int32_t kTrueSizeOffBit = 0x20;
inline constexpr std::int32_t kPadFramesBit = 0x80;
inline constexpr std::int32_t kZoomStep = 635;  // 2540 / 4 units a pixel

enum class ZoomStep : std::int32_t { Closer = 0, Farther = 1 };

struct PreviewState {
    PreviewFit Fit;
    std::int32_t MouseX = 0;
    std::int32_t MouseY = 0;
    std::int32_t PreviewDrawFlags = kTrueSizeOffBit;
    bool AirGapView = false;
    bool ShowPadNumbers = false;

    /// One zoom step about the last mouse position.
    void Zoom(ZoomStep step);
    /// The mouse in database units, kept within the world.
    void TrackMouse(double x, double y);
    void SetTrueSize(bool on);
    void SetPadFrames(bool on);
};

/// The editor's own draw flags from the ticks of its View menu, which the wizard gives back on
/// Finish and Cancel.
[[nodiscard]] std::int32_t EditorDrawFlags(bool padFramesTicked, bool trueSizeTicked);

}  // namespace editor::wizards
