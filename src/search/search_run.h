// Running a dispatched search to its end: the scans it takes, and the summary for the message line.
#pragma once

#include <string>

#include "search/library_scan.h"
#include "search/search_request.h"

namespace search {

struct SearchEnd {
    ResultCollector Results;
    std::string Summary;
    /// The search could not start: the window goes back to idle and shows nothing new.
    bool Aborted = false;
};

/// Runs the search. `kind` decides the sequence of the name search and whether the simulator
/// searches go on to the parts that use the symbols they found.
[[nodiscard]] SearchEnd RunSearch(const ScanScope& scope, SearchKind kind, bool matchCase,
                                  const DispatchedSearch& search);

}  // namespace search
