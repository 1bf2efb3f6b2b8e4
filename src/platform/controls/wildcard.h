// File name patterns of the file list: several wildcard patterns split by ";", matched ignoring case.
#pragma once

#include <string_view>

namespace controls {

/// True when the name matches one of the patterns ("*.lib;*.LIB"). An empty pattern matches all.
bool MatchesPattern(std::string_view name, std::string_view patterns);

}  // namespace controls
