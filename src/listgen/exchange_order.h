// The order that the plain exchange sort leaves a list in, found without its quadratic walk.
#pragma once

#include <cstdint>
#include <vector>

namespace listgen {

/// The exchange sort compares ranks only: for each position i in turn, every later position j
/// whose rank is below the one now at i is exchanged into i. Returns, for each final position, the
/// position the record held before the sort; equal ranks end in the order those exchanges give.
[[nodiscard]] std::vector<std::uint32_t> ExchangeSortOrder(const std::vector<std::uint32_t>& ranks);

}  // namespace listgen
