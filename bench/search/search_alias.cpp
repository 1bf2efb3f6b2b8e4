// The alias search of one part over 50 part libraries of 50,000 parts, against reading each library
// whole and comparing each part's package and pinout and gating with the part's own.
#include <algorithm>
#include <string_view>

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
    std::size_t found = 0;
    auto work = [&] {
        hits = search::RunSearch({config, port}, search::SearchKind::Parts, true, request).Results.Count();
    };
    // A part's package is the first word of its text, after the record's head; its pinout and
    // gating follow the text's tag.
    const auto package = [](std::string_view data) {
        const std::size_t at = std::min(data.find_first_not_of(' ', data.find('\0') + 1), data.size());
        return data.substr(at, data.find_first_of(std::string_view(" \x80\0", 3), at) - at);
    };
    const auto tagged = [](std::string_view data) {
        return data.substr(std::min(data.find(std::string_view("\0AS", 3)), data.size()));
    };
    std::string probePackage, probeTail;
    bench::search::ReadLibraries(config, [&](const bench::search::RawLibrary& library) {
        for (std::size_t i = 0; i < library.Count(); ++i)
            if (library.Name(i) == "P1") {
                probePackage = package(library.Data(i));
                probeTail = tagged(library.Data(i));
            }
    });
    auto floor = [&] {
        found = 0;
        bench::search::ReadLibraries(config, [&](const bench::search::RawLibrary& library) {
            for (std::size_t i = 0; i < library.Count(); ++i) {
                // The tail is compared from the record's end, and only a record that ends so is
                // looked into further.
                const std::string_view data = library.Data(i);
                if (data.ends_with(probeTail) && tagged(data).size() == probeTail.size() &&
                    package(data) == probePackage && library.Name(i) != "P1")
                    ++found;
            }
        });
    };
    work();
    floor();
    bench::Note(std::to_string(hits) + " aliases, " + std::to_string(found) + " found by hand");
    const int code = bench::Run({"search-alias", 8, work, floor});
    return static_cast<std::size_t>(hits) == found ? code : 1;
}
