// What the database preview draws of the legacy database: a schematic page or the layout, into a
// drawing context of the legacy kernel that the caller opened.
#pragma once

#include "converter/engine.h"

namespace converter {

/// The extent of what a view shows, and its size.
struct DrawFormat {
    kvxkern16to32::LegacyFrameRect Extent;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

/// The current page: background, frame with its markers, components, branches, junctions, nodes,
/// then the page's and the hierarchy's own symbols.
void DrawSchPage16(ConversionEngine& engine);
/// The layout: the board outline with its markers (layer 1 shown while it is drawn), components,
/// traces, vias and texts.
void DrawLayout16(ConversionEngine& engine);
void DrawVias16(kvxkern16to32::LegacyKernel& k16);
/// The extent of the board outline; 0 by 0 without one.
[[nodiscard]] DrawFormat GetLayFormat(const kvxkern16to32::LegacyKernel& k16);

}  // namespace converter
