// Colour indexes through the system tables: 0-31 direct, 32-95 by category, 96-127 by layer, and
// 128-255 the contrast colour against the real background. Read afresh at every draw.
#pragma once

#include <QColor>
#include <cstdint>

#include "platform/kernel/model.h"

namespace kernel::impl {

/// A stored 0x00BBGGRR value as a colour.
QColor FromBgr(std::uint32_t bgr);
/// Black on a light background, white on a dark one.
QColor Contrast(std::uint32_t backgroundBgr);

QColor ResolveColour(const SystemTables& tables, std::int32_t index, std::uint32_t backgroundBgr);
/// Bit n: layer index 96 + n is visible (table 11).
std::uint32_t VisibleLayers(const SystemTables& tables);

}  // namespace kernel::impl
