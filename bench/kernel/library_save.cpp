// 1,000 saves into a library of 10,000, each with its own open and close as the entry routines do,
// against appending the same bytes with one sync each.
#include "harness.h"
#include "library_bench.h"

int main() {
    using namespace kernel;
    KernelState kernelState;
    DB_CreateDataBase("BENCH", "TOP", "1");
    const bench::ScratchFolder scratch;
    const auto& folder = scratch.Path();
    const auto path = folder / "BIG.SYM";
    const SymbolId package = bench::MakePackage(0);
    const std::string entry = bench::PackageEntry(folder / "ONE.SYM", package);
    bench::WriteLibrary(path, entry, 10000);
    const auto plain = folder / "PLAIN";

    bench::Case c{
        "library-save", 3.0,
        [&] {
            for (int i = 0; i < 1000; ++i) {
                const Library lib = E_OpenLibrary(path, kSymbolLibTag, kLibWrite);
                if (!S_SaveSymbol(package, E_OpenLibToWrite(lib, bench::EntryName(i * 10)))) std::abort();
                E_CloseLibWrite(lib);
                E_CloseLibrary(lib);
            }
        },
        [&] {
            for (int i = 0; i < 1000; ++i) {
                const int fd = ::open(plain.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
                if (::write(fd, entry.data(), entry.size()) != ssize_t(entry.size()) || ::fsync(fd) != 0)
                    std::abort();
                ::close(fd);
            }
        }};
    c.Rounds = 3;
    return bench::Run(c);
}
