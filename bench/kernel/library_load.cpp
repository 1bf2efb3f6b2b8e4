// Loading all 12,500 packages of a library into the design, against reading the whole file into
// fresh memory. The peak memory of the process is printed too.
#include "harness.h"
#include "library_bench.h"

int main() {
    using namespace kernel;
    KernelState kernelState;
    DB_CreateDataBase("BENCH", "TOP", "1");
    const bench::ScratchFolder scratch;
    const auto& folder = scratch.Path();
    const auto path = folder / "BIG.SYM";
    const std::string entry = bench::PackageEntry(folder / "ONE.SYM", bench::MakePackage(0));
    bench::WriteLibrary(path, entry, 12500);

    // Each round loads into a fresh design; dropping the previous round's design is not part of
    // the load and is done before the clock starts.
    const auto freshDesign = [] { DB_CreateDataBase("BENCH", "TOP", "1"); };
    const auto load = [&] {
        const Library lib = E_OpenLibrary(path, kSymbolLibTag, kLibRead);
        for (int i = 0; i < 12500; ++i)
            if (!S_LoadSymbol(0, E_OpenLibToRead(lib, bench::EntryName(i)))) std::abort();
        E_CloseLibrary(lib);
    };
    bench::Case c{"library-load", 6.0, load, [&] {
                      const std::string bytes = bench::ReadAll(path);
                      if (bytes.size() < 12500 * entry.size()) std::abort();
                  }};
    c.Rounds = 3;
    c.BeforeWork = freshDesign;
    const int code = bench::Run(c);
    // The peak of one load on its own, from an empty design, the whole process counted.
    DB_DiscardDataBase();
    bench::ResetPeak();
    freshDesign();
    load();
    const long peak = bench::PeakMiB();
    bench::Note("peak memory " + std::to_string(peak) + " MiB (limit 150)");
    return code != 0 || peak > 150 ? 1 : 0;
}
