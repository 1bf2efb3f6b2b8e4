// One listing run, from the title line to the closing rule, without windows: options in, lines
// out to a sink.
#pragma once

#include <filesystem>

#include "listgen/list_lines.h"
#include "listgen/listing_request.h"

namespace listgen {

struct RunOutcome {
    RunStatus Status = RunStatus::Done;
    /// The library that could not be read, for ReadFailed.
    std::filesystem::path FailedFile;
};

/// The title of each kind's listing.
std::string ListingTitle(ListKind kind, const LocalText& local);

/// Writes the title, the listing of the request's kind and, when it went through, the closing rule.
RunOutcome RunListing(const ListingRequest& request, const RunHooks& hooks, LineSink& sink,
                      LibraryLookup& lookup);

}  // namespace listgen
