// The DUVARO tab's library types and the rules for the output library's name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace converter {

/// 0 parts, 1 symbols, 2 packages.
inline constexpr std::array<std::string_view, 3> QWTInExt{".TDV", ".TSS", ".TSL"};
inline constexpr std::array<std::string_view, 3> QWTOutExt{".PART", ".SYMBOL", ".PACKAGE"};

/// The output name a chosen input file suggests: its name with the input extension of the type
/// (compared in upper case) replaced by the output one; the name unchanged otherwise.
[[nodiscard]] std::string SuggestedLibName(std::string_view inputFile, int libType);

/// The output library name formed from what was typed (a UTF-8 file name): cut before its first dot,
/// it must have 1 to 8 characters and no "/" or "\"; then it gets the type's output extension.
/// Nothing when refused.
[[nodiscard]] std::optional<std::string> CheckQWTLibName(std::string_view typed, int libType);

}  // namespace converter
