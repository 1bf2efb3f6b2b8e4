// The air-gap view of a package: on a black ground round the package, every shape grown by its
// air gap in white and then drawn as it is in black, so that each gap shows as a white ring.
#pragma once

#include <cstdint>
#include <functional>

#include "kernel/types.h"

namespace editor {

/// The black ground: the frame of the symbol's items and entries, `margin` wider on every side.
void DrawAirgapGround(kernel::SymbolId symbol, std::int32_t drawModeBase, std::int32_t margin);

/// Draws the symbol twice through `drawSymbol` on that ground: grown by its gaps in white, then
/// as it is in black.
void DrawAirgapRings(std::int32_t drawModeBase, const std::function<void()>& drawSymbol);

}  // namespace editor
