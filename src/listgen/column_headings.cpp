/*
 * Writes the heading rows of a listing and then the rule beneath them. The parts listing picks its
 * cells by the run's options and may take a second row. The other kinds get a single row, built as
 * a list of cells, and both ways end in one row writer that numbers the cells from 1.
 */
#include "listgen/column_headings.h"

#include <string>
#include <vector>

#include "listgen/list_text.h"

namespace listgen {
namespace {

RunStatus WriteRow(RunContext& run, const std::vector<std::string>& columns) {
    for (std::size_t k = 0; k < columns.size(); ++k) run.Lines.Set(k + 1, columns[k]);
    return run.Lines.WriteListLine(columns.size());
}

RunStatus WritePartHeadings(RunContext& run) {
    const bool package = run.Option(0), groups = run.Option(1), symbols = run.Option(2);
    std::vector<std::string> first{run.Text("Part Name    ", 3117)};
    if (package) first.push_back(run.Text("Package  ", 3139));
    if (groups) first.push_back(run.Text("Grps ", 3133));
    if (symbols) first.push_back(run.Text("Symbol(s) ", 3154));
    LISTGEN_TRY(WriteRow(run, first));
    if (!run.Option(3)) return RunStatus::Done;

    // The second row repeats the tests of the first in the same order, so that each cell falls
    // under its heading. With package and symbols on and groups off, both rows have three cells.
    const std::string inLibraries = run.Text("(in libraries:)", 315);
    std::vector<std::string> second{std::string(14, ' ')};
    if (package) second.push_back(inLibraries);
    if (groups) second.emplace_back(5, ' ');
    if (symbols) second.push_back(inLibraries);
    return WriteRow(run, second);
}

// The cells keep the order in which ElementListing sets its columns: name, code, parts, library.
// The library heading hangs on option 2 for symbols but on option 1 for packages.
std::vector<std::string> ElementHeadings(const RunContext& run, HeadingKind kind) {
    const auto& request = run.Request;
    if (kind == HeadingKind::Symbols) {
        std::vector<std::string> row{run.Text("Symbol Name", 3155)};
        if (request.SimCodeColumn) row.push_back(run.Text("Sim.Code  ", 3159));
        if (request.UsedInColumn) row.push_back(run.Text("Part Name(s) ", 3118));
        if (run.Option(2)) row.push_back(run.Text("Library File Name", 3140));
        return row;
    }
    if (kind == HeadingKind::Packages) {
        std::vector<std::string> row{run.Text("Package Name", 3137)};
        if (request.UsedInColumn) row.push_back(run.Text("Part Name(s) ", 3118));
        if (run.Option(1)) row.push_back(run.Text("Library File Name", 3140));
        return row;
    }
    // Reached for MissingSections, as WriteColumnHeadings sends Parts to WritePartHeadings.
    return {run.Text("Part Name    ", 3117), run.Text("Missing Symbol  ", 3143),
            run.Text("Part Library ", 3116)};
}

}  // namespace

RunStatus WriteColumnHeadings(RunContext& run, HeadingKind kind) {
    LISTGEN_TRY(kind == HeadingKind::Parts ? WritePartHeadings(run)
                                           : WriteRow(run, ElementHeadings(run, kind)));
    return run.Lines.WriteOne(kRule + std::string{kLineEnd});
}

}  // namespace listgen
