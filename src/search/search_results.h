// The hits of a search and the limit on how much text they may make.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace search {

/// One hit: the element's name padded to 15 characters, the library file name (whole, so that a
/// picked hit names a real file; padded to 13) and, for parts, their information strings.
struct SearchResultRec {
    std::string Name;
    std::string Library;
    std::string Remarks;
};

/// Once the hits' lines total more than this, no further hit is taken.
inline constexpr long kResultLimit = 64000;

class ResultCollector {
  public:
    /// Hits from 1; element 0 holds no hit.
    [[nodiscard]] const std::vector<SearchResultRec>& ResultList() const { return results_; }
    [[nodiscard]] int Count() const { return static_cast<int>(results_.size()) - 1; }
    /// True once the running total is past the limit.
    [[nodiscard]] bool Full() const { return total_ > kResultLimit; }
    [[nodiscard]] long Total() const { return total_; }
    /// Each hit counts 30 (its two fixed fields and separators) and its trimmed remarks.
    void Append(std::string_view name, std::string_view library, std::string remarks);

  private:
    std::vector<SearchResultRec> results_{SearchResultRec{}};
    long total_ = 0;
};

}  // namespace search
