// A legacy part into the 32-bit database: its texts, status, supply pins and groups with their pins.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "converter/engine.h"

namespace converter {

/// Copies legacy part legacyId into a 32-bit part under wantedId (0: a fresh one); trimmed takes the
/// texts without their outer blanks for the part's creation. The part's handle with the legacy
/// record as copied, or nothing when the legacy part does not read or the part was not made.
std::optional<std::pair<std::int32_t, Q32_kvxKernel::KernelDeviceData>> ConvertDevice32(
    ConversionEngine& engine, kvxkern16to32::Id16 legacyId, std::int32_t wantedId, bool trimmed);

}  // namespace converter
