// The design's visible-layer masks, which the editor narrows to what it last showed, for the
// tests that the viewer's pictures do not depend on them.
#pragma once

#include <QImage>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <filesystem>

#include "kernel/env.h"

namespace viewer::testing {

using LayerMasks = std::array<std::byte, 4>;

/// What the editor leaves after showing an outline on the component print layer alone.
inline constexpr LayerMasks kPrintLayerOnly{std::byte{1}, {}, {}, {}};

inline LayerMasks VisibleLayerMasks() {
    LayerMasks masks{};
    kernel::E_MemCopy(masks, kernel::E_SysTable(11));
    return masks;
}

inline void SetVisibleLayerMasks(const LayerMasks& masks) {
    kernel::E_MemCopy(kernel::E_SysTable(11), masks);
}

/// Puts the masks back as they were when it was made.
class KeptLayerMasks {
  public:
    KeptLayerMasks() = default;
    KeptLayerMasks(const KeptLayerMasks&) = delete;
    KeptLayerMasks& operator=(const KeptLayerMasks&) = delete;
    ~KeptLayerMasks() { SetVisibleLayerMasks(kept_); }
    [[nodiscard]] const LayerMasks& Kept() const { return kept_; }

  private:
    LayerMasks kept_ = VisibleLayerMasks();
};

/// The pixels of a picture that differ from its top left one, the background.
inline int DrawnPixels(const QImage& image) {
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) drawn += image.pixel(x, y) != image.pixel(0, 0) ? 1 : 0;
    return drawn;
}

/// The sample package library, whose packages have their pads and outlines on layers of their own.
inline std::filesystem::path SamplePackages() {
    return std::filesystem::path(std::getenv("ZUZ_BIN_DIR")) / "LIB" / "PACKAGES.PACKAGE";
}

}  // namespace viewer::testing
