// Printing lines of text: a fixed-pitch font, tab stops, and page breaks where a form feed stands
// or the page is full.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

class PrintJob;

struct TextPrintout {
    /// Columns between tab stops.
    int TabSize = 8;
    double PointSize = 10.0;
    /// Asked before each page after the first; false stops the job there (the user cancelled).
    std::function<bool(int page)> Continue;
};

/// Replaces each tab by the blanks to the next stop.
std::string ExpandTabs(std::string_view line, int tabSize);

/// The lines of each page: a line with a form feed starts a new page there; a page holds at most
/// linesPerPage lines.
std::vector<std::vector<std::string>> PaginateLines(const std::vector<std::string>& lines, int linesPerPage);

/// Prints Windows-1252 lines into the job. Returns the pages printed, or -1 when the job failed.
int PrintText(PrintJob& job, const std::vector<std::string>& lines, const TextPrintout& options);

}  // namespace controls
