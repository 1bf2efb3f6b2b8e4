// Opening a library of 12,500 packages and listing every name, against reading its directory and
// copying the names out by hand.
#include "harness.h"
#include "library_bench.h"

int main() {
    using namespace kernel;
    KernelState kernelState;
    DB_CreateDataBase("BENCH", "TOP", "1");
    const bench::ScratchFolder scratch;
    const auto& folder = scratch.Path();
    const auto path = folder / "BIG.SYM";
    bench::WriteLibrary(path, bench::PackageEntry(folder / "ONE.SYM", bench::MakePackage(0)), 12500);

    std::vector<std::string> names;
    bench::Case c{
        "library-list", 5.0,
        [&] {
            names.clear();
            const Library lib = E_OpenLibrary(path, kSymbolLibTag, kLibRead);
            for (std::int32_t i = 0;; ++i) {
                const TextRef name = E_GetLibDirName(lib, i);
                if (name == 0) break;
                names.emplace_back(E_Text(name));
            }
            E_CloseLibrary(lib);
            if (names.size() != 12500) std::abort();
        },
        [&] {
            names.clear();
            const int fd = ::open(path.c_str(), O_RDONLY);
            char header[20];
            if (::pread(fd, header, 20, 0) != 20) std::abort();
            const std::int32_t count = bench::Get32(header + 16);
            std::string dir(std::size_t(count) * 24, '\0');
            if (::pread(fd, dir.data(), dir.size(), bench::Get32(header + 12)) != ssize_t(dir.size()))
                std::abort();
            ::close(fd);
            for (std::int32_t i = 0; i < count; ++i)
                names.emplace_back(dir.c_str() + std::size_t(i) * 24,
                                   strnlen(dir.c_str() + std::size_t(i) * 24, 16));
        }};
    c.Rounds = 51;  // rounds of under a millisecond: more of them keep a stray one out of the median
    return bench::Run(c);
}
