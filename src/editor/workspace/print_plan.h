// Which part of the world each printed page shows.
#pragma once

#include <optional>
#include <vector>

#include "kernel/records.h"

namespace editor {

/// The frame a print covers: items and entries together (a frame that found nothing counts as the
/// empty rectangle at the origin), widened on every side by `margin`.
[[nodiscard]] kernel::ExtentRec PrintFrame(const std::optional<kernel::ExtentRec>& items,
                                           const std::optional<kernel::ExtentRec>& entries,
                                           std::int32_t margin);

/// The view of every page, row by row: the origin steps across each row and returns at its end.
/// A single column or row does not step.
[[nodiscard]] std::vector<kernel::ViewPortRec> PrintPages(const kernel::PrintScaleRec& scale);

}  // namespace editor
