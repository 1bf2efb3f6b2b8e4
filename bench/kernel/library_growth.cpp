// One save into a library of 10,000 against one into a library of 100: a save costs the same
// whatever the library holds.
#include "harness.h"
#include "library_bench.h"

int main() {
    using namespace kernel;
    KernelState kernelState;
    DB_CreateDataBase("BENCH", "TOP", "1");
    const bench::ScratchFolder scratch;
    const auto& folder = scratch.Path();
    const SymbolId package = bench::MakePackage(0);
    const std::string entry = bench::PackageEntry(folder / "ONE.SYM", package);
    const auto big = folder / "BIG.SYM", small = folder / "SMALL.SYM";
    bench::WriteLibrary(big, entry, 10000);
    bench::WriteLibrary(small, entry, 100);

    const auto save = [&](const std::filesystem::path& path, int& round) {
        const Library lib = E_OpenLibrary(path, kSymbolLibTag, kLibWrite);
        // A new entry each round, then replacements, as saves of a library's own elements go.
        if (!S_SaveSymbol(package, E_OpenLibToWrite(lib, "NEW" + std::to_string(round++ % 4)))) std::abort();
        E_CloseLibWrite(lib);
        E_CloseLibrary(lib);
    };
    int bigRound = 0, smallRound = 0;
    bench::Case c{"library-growth", 1.5, [&] { save(big, bigRound); }, [&] { save(small, smallRound); }};
    c.Rounds = 101;
    return bench::Run(c);
}
