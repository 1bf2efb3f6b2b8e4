// The alias search of one part over 50 part libraries of 50,000 parts, against reading their bytes.
#include "harness.h"
#include "kernel/kernel_state.h"
#include "search/search_run.h"
#include "search_libraries.h"

int main() {
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAINHIER", "MAINPAGE");
    const auto config = bench::search::WritePartLibraries(bench::MemoryFolder("search-alias"));
    bench::search::QuietPort port;
    const std::string reference = search::LibraryPathText(config, config.DevLibList[1]);
    const auto request =
        *search::DispatchSearch("ALIAS,P1," + reference, search::SearchKind::Parts, search::kContextName);
    int hits = 0;
    auto work = [&] {
        hits = search::RunSearch({config, port}, search::SearchKind::Parts, true, request).Results.Count();
    };
    auto floor = [&] { (void)bench::search::ReadLibraryBytes(config); };
    work();
    bench::Note(std::to_string(hits) + " aliases");
    return bench::Run({"search-alias", 8, work, floor});
}
