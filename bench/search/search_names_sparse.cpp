// The name search "74*" of search-names where one part in a thousand matches: nearly all the time
// goes into comparing names, against the same floor of reading each directory, comparing its names
// and reading the entries of the names that match.
#include "harness.h"
#include "kernel/kernel_state.h"
#include "search/search_run.h"
#include "search_libraries.h"

int main() {
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAINHIER", "MAINPAGE");
    const auto config = bench::search::WritePartLibraries(bench::MemoryFolder("search-names-sparse"), 1000);
    bench::search::QuietPort port;
    const auto request = *search::DispatchSearch("74*", search::SearchKind::Parts, search::kContextName);
    int hits = 0;
    std::size_t found = 0;
    auto work = [&] {
        hits = search::RunSearch({config, port}, search::SearchKind::Parts, true, request).Results.Count();
    };
    auto floor = [&] { found = bench::search::ReadNamesAndHits(config, "74"); };
    work();
    floor();
    bench::Note(std::to_string(hits) + " hits, " + std::to_string(found) + " names found by hand");
    bench::Case c{"search-names-sparse", 5, work, floor};
    c.Rounds = 15;  // rounds of a few milliseconds: more of them keep a stray one out of the median
    const int code = bench::Run(c);
    return static_cast<std::size_t>(hits) == found ? code : 1;
}
