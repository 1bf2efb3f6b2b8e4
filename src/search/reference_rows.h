// The rows of the four grids, filtered by the search options and in their sorted order.
#pragma once

#include <string>
#include <vector>

#include "common/design_services.h"
#include "search/element_profiles.h"
#include "search/search_options.h"
#include "search/search_results.h"
#include "search/sim_element.h"

namespace search {

/// One grid row: its cells, trimmed, in column order.
using GridRow = std::vector<std::string>;

/// Grid 0: "+" digital models before "-" analog ones, then by code, then by name.
[[nodiscard]] std::vector<GridRow> ModelRows(const common::SimModelTable& models,
                                             const SearchOptions& options);
/// Grid 1: the standard elements and the code models (code "A") the options ask for.
[[nodiscard]] std::vector<GridRow> ElementRows(const ElementTables& tables, const SearchOptions& options);
/// Grid 2: every hit, by name (blank-padded, so a shorter name first), then by library.
[[nodiscard]] std::vector<GridRow> ResultRows(const std::vector<SearchResultRec>& results);
/// Grid 3: the subcircuits of the chosen family, or all for "ALL", by family and name.
[[nodiscard]] std::vector<GridRow> SubcircuitRows(const std::vector<SimElementRec>& index,
                                                  const SearchOptions& options);

}  // namespace search
