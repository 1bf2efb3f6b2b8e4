// Finding, for each of many names, the first record whose value holds it, in one pass over the
// records for all the names.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "viewer/massupdate/association.h"

namespace massupdate {

/// For each name, the number of the first record whose value contains it (with case), or 0.
/// Every name is matched as plain text, whatever characters it holds.
[[nodiscard]] std::vector<std::int32_t> FirstContaining(const std::vector<std::string_view>& names,
                                                        const EidScanTable& records);

}  // namespace massupdate
