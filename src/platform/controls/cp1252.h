// Ordering and comparing Windows-1252 names ignoring case, for the sorted lists.
#pragma once

#include <string_view>

namespace controls {

/// Compares two texts ignoring case; ties are broken by the bytes so that the order is total.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace controls
