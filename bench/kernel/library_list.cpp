// Opening 20 libraries of 12,500 names each and listing every name of each in turn, against reading
// each one's directory and copying the names out by hand. Twenty libraries make each round long
// enough for the ratio to stand above the machine's noise.
#include "harness.h"
#include "library_bench.h"

namespace {

constexpr int kLibraries = 20;
constexpr int kNames = 12500;

/// A package of one pad: only the libraries' directories are read here, so their entries are kept
/// small.
kernel::SymbolId MakeSmallPackage() {
    using namespace kernel;
    const SymbolId s = S_CreateSymbol(0, "PAD1");
    O_Mask(S_Symbol(s), bench::kPackageStatus, -1);
    S_InsertEntry(s, 0, 0, 0);
    return s;
}

}  // namespace

int main() {
    using namespace kernel;
    KernelState kernelState;
    DB_CreateDataBase("BENCH", "TOP", "1");
    const bench::ScratchFolder scratch;
    const auto& folder = scratch.Path();
    const std::string entry = bench::PackageEntry(folder / "ONE.SYM", MakeSmallPackage());
    std::vector<std::filesystem::path> paths;
    for (int l = 0; l < kLibraries; ++l) {
        paths.push_back(folder / bench::Numbered("BIG", l).append(".SYM"));
        bench::WriteLibrary(paths.back(), entry, kNames);
    }

    std::vector<std::string> names;
    bench::Case c{
        "library-list", 5.0,
        [&] {
            names.clear();
            for (const auto& path : paths) {
                const Library lib = E_OpenLibrary(path, kSymbolLibTag, kLibRead);
                for (std::int32_t i = 0;; ++i) {
                    const TextRef name = E_GetLibDirName(lib, i);
                    if (name == 0) break;
                    names.emplace_back(E_Text(name));
                }
                E_CloseLibrary(lib);
            }
            if (names.size() != std::size_t(kLibraries) * kNames) std::abort();
        },
        [&] {
            names.clear();
            for (const auto& path : paths) {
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
            }
        }};
    c.Rounds = 15;
    return bench::Run(c);
}
