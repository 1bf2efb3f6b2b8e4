// A library folder and a request for the listing tests, and a sink that keeps the lines.
#pragma once

#include <string>
#include <string_view>

#include "listgen/kernel_library_lookup.h"
#include "listgen/library_fixture.h"
#include "listgen/listing_request.h"
#include "listgen/listing_run.h"

namespace listgen::testing {

struct StringSink final : LineSink {
    std::string Text;
    int FailAfter = -1;  // lines accepted before writes fail; -1 never
    bool WriteLine(std::string_view line) override {
        if (FailAfter == 0) return false;
        if (FailAfter > 0) --FailAfter;
        Text += line;
        return true;
    }
};

/// Lines joined and each ended by CR LF.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const auto line : lines) (text += line) += "\r\n";
    return text;
}

inline std::string Fit(std::string_view text, std::size_t width) {
    std::string fitted{text.substr(0, width)};
    fitted.resize(width, ' ');
    return fitted;
}

inline const std::string B15(15, ' ');
inline const std::string Rule(75, '-');

/// Every folder at `folder`, the kind's files all listed.
inline ListingRequest RequestFor(ListKind kind, const std::filesystem::path& folder,
                                 const std::vector<std::string>& files) {
    ListingRequest request;
    request.Kind = kind;
    request.LibFolders = {folder, folder, folder};
    for (const auto& file : files) request.Files.push_back({file, false});
    return request;
}

inline RunOutcome RunOn(const ListingRequest& request, StringSink& sink, const RunHooks& hooks = {}) {
    KernelLibraryLookup lookup;
    return RunListing(request, hooks, sink, lookup);
}

}  // namespace listgen::testing
