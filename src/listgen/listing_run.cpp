/*
 * Runs a listing in a fixed order: title, body of the requested kind, closing rule. The first step
 * that returns a status other than Done skips the rest, so a stopped or failed run has no closing
 * rule. The steps share one RunContext, which carries the request, hooks, line writer, progress
 * and the path of an unreadable library.
 */
#include "listgen/listing_run.h"

#include "listgen/column_headings.h"
#include "listgen/element_listing.h"
#include "listgen/list_text.h"
#include "listgen/part_listing.h"
#include "listgen/run_context.h"

namespace listgen {
namespace {

RunStatus ListElements(RunContext& run) {
    const bool symbols = run.Request.Kind == ListKind::Symbols;
    ElementListing listing{run};
    LISTGEN_TRY(listing.BuildElementList());
    run.Progress.Start();
    LISTGEN_TRY(WriteColumnHeadings(run, symbols ? HeadingKind::Symbols : HeadingKind::Packages));
    run.Pump();
    // The library name box is the third one for symbols but the second for packages, hence index 2
    // or 1.
    return listing.WriteListing(run.Option(symbols ? 2 : 1));
}

RunStatus ListKindOf(RunContext& run) {
    run.Pump();
    // The pump may have served a Cancel click, so the stop is checked right after it.
    if (run.StopRequested()) return RunStatus::Stopped;
    if (run.Request.Kind != ListKind::Parts) return ListElements(run);
    run.Progress.Start();
    return PartListing{run}.ListParts();
}

}  // namespace

std::string ListingTitle(ListKind kind, const LocalText& local) {
    auto text = [&](std::string_view defaultText, int id) {
        return local ? local(defaultText, id) : std::string{defaultText};
    };
    switch (kind) {
        case ListKind::Symbols:
            return text("*** SYMBOLS IN Zuzud32 LIBRARIES ***", 3110);
        case ListKind::Packages:
            return text("*** PACKAGES IN Zuzud32 LIBRARIES ***", 319);
        case ListKind::Parts:
            break;
    }
    return text("*** PART DESCRIPTIONS IN Zuzud32 LIBRARIES ***", 316);
}

RunOutcome RunListing(const ListingRequest& request, const RunHooks& hooks, LineSink& sink,
                      LibraryLookup& lookup) {
    ListLines lines{sink, hooks.StopRequested};
    RunContext run{request, hooks, lines, lookup};
    RunStatus status = lines.WriteOne(ListingTitle(request.Kind, hooks.Local) + std::string{kLineEnd});
    if (status == RunStatus::Done) status = ListKindOf(run);
    if (status == RunStatus::Done) status = lines.WriteOne(kRule);
    return {status, run.FailedFile};
}

}  // namespace listgen
