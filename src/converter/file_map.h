// The file-map step of a database conversion: each legacy file-map entry whose name holds one of
// the known keys becomes a 32-bit entry of the same id, name and status bits, its content widened
// record by record. Entries of other names are not carried over.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "converter/engine.h"

namespace converter {

/// Shows the step's progress: the status bar's text.
using StatusSink = std::function<void(const std::string&)>;

/// Runs the 34 entry converters in their order, showing each one's status text first. Always -1;
/// a length that overflows in a conversion throws ConversionOverflow, which ends the step at once.
/// A malformed router strategy is reported with message 31 or 32 and the step goes on.
std::int16_t ConvertFilemaps(ConversionEngine& engine, const StatusSink& showStatus);

}  // namespace converter
