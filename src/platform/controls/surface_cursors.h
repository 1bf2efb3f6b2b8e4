// The drawing surface's own pointers, drawn at the screen's ratio.
#pragma once

#include <QCursor>

#include "kernel/graphics.h"

namespace controls {

/// A thin cross when idle; a cross with a pick box while an operation runs.
QCursor SurfaceCursor(kernel::CursorKind kind, double devicePixelRatio);

}  // namespace controls
