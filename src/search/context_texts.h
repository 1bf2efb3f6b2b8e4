// What the window shows for a kind and a context: the caption of the context frame, the help
// text with its examples, and the titles of the kind.
#pragma once

#include <string>

#include "search/library_scan.h"

namespace search {

/// "Context: Part name: ", "Context: Quelsim Element Codes: " and so on.
[[nodiscard]] std::string ContextFrameCaption(SearchKind kind, int context);
/// The five lines of examples for a name-like context (0, 6, 7, 8); empty for the others.
[[nodiscard]] std::string KeyWordFormat(SearchKind kind, int context);
/// "Part(s)", "Symbol(s)" or "Package(s)": the title of the results grid.
[[nodiscard]] std::string ResultsTitle(SearchKind kind);
/// The window caption with the kind: "Zuzud32 - Library Search Engine (PARTS)".
[[nodiscard]] std::string KindCaption(SearchKind kind);

}  // namespace search
