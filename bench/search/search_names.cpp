// The name search "74*" over 50 part libraries of 50,000 parts, against reading each library's
// directory, comparing its names and reading the entries of the names that match.
#include "harness.h"
#include "kernel/kernel_state.h"
#include "search/search_run.h"
#include "search_libraries.h"

int main() {
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAINHIER", "MAINPAGE");
    const auto config = bench::search::WritePartLibraries(bench::MemoryFolder("search-names"));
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
    const int code = bench::Run({"search-names", 5, work, floor});
    return static_cast<std::size_t>(hits) == found ? code : 1;
}
