// Fitting the package into the preview, and where its name and description texts go.
#pragma once

#include <cstdint>

#include "kernel/records.h"

namespace editor::wizards {

struct PreviewFit {
    std::int32_t ViewCentreX = 0;
    std::int32_t ViewCentreY = 0;  // the preview keeps y negated
    std::int32_t ViewScale = 1;    // database units per pixel
    std::int32_t ViewScaleMin = 1;
    std::int32_t ViewScaleMax = 2;
};

struct Extent {
    std::int32_t XMin = 0;
    std::int32_t YMin = 0;
    std::int32_t XMax = 0;
    std::int32_t YMax = 0;
};

/// The smallest extent that holds both.
[[nodiscard]] Extent Union(const Extent& a, const Extent& b);

/// The frame into a preview of the given size in pixels, with a margin. No scale is below 1.
[[nodiscard]] PreviewFit FitPackageView(const Extent& frame, std::int32_t widthPx, std::int32_t heightPx);

struct PackageTextPlaces {
    kernel::PointRec Name;
    kernel::PointRec Description;
};

/// "COMPNAME" three text heights above the frame, "COMPDESC" three below, centred on it; the
/// text block measures `width` by `height`.
[[nodiscard]] PackageTextPlaces PlacePackageTexts(const Extent& frame, std::int32_t width,
                                                  std::int32_t height);

}  // namespace editor::wizards
