// The shapes of the sample sources (LINE, RECT, CIRCLE, ARC, TRIANGLE, TEXT) as kernel items.
#pragma once

#include <optional>
#include <string>

#include "kernel/records.h"
#include "platform/host/tools/sample_source.h"

namespace samples {

enum class Domain { Schematic, Layout };

inline constexpr std::int32_t kMil = kernel::kUnitsPerMil;

/// The item a shape statement describes, or nothing and `error` when it is not one.
std::optional<kernel::ItemRec> ReadShape(const Statement& statement, Domain domain, std::string& error);
/// Adds a TEXT statement's text to the array; false and `error` when it is not one.
bool AddText(const Statement& statement, Domain domain, kernel::Array items, std::string& error);
/// The layer byte of a layer name ("COMP.LAYER"), or -1.
std::int32_t LayerByte(const std::string& name);

}  // namespace samples
