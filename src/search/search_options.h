// The search options, kept for as long as the search engine is loaded and reset at each build of
// its references.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

/// What the options dialog changed: which reference grids to fill again.
enum ChangeBit : std::int32_t {
    kChangedModels = 1,
    kChangedElements = 2,
    kChangedFamily = 4,
    kChangedMatchCase = 8,
};

struct SearchOptions {
    std::int32_t ChangeBits = 0;
    /// -1 compares letter case; any other value lower-cases both sides.
    std::int32_t MatchCase = -1;
    std::int32_t MxAnalog = -1;
    std::int32_t MxDigital = -1;
    std::int32_t SpStandard = -1;
    std::int32_t SpCodeModel = -1;
    std::string Family = "ALL";

    [[nodiscard]] bool CaseMatters() const { return MatchCase == -1; }
};

[[nodiscard]] inline SearchOptions SetOptionDefaults() {
    return {};
}

/// The family a typed text confirms: upper-cased and trimmed, made of A-Z, 0-9, "-" and "_" only,
/// and equal to one of the listed families. Nothing (the beep) otherwise.
[[nodiscard]] std::optional<std::string> ConfirmFamily(std::string_view typed,
                                                       const std::vector<std::string>& listed);

}  // namespace search
