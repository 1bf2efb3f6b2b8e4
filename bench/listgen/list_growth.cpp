// The symbol listing with used-in lists for one part library of 20,000 parts and 2,000 symbols,
// against the same listing for a tenth of each: the listing must grow with its input, not with its
// square.
#include "bench_libraries.h"
#include "harness.h"
#include "listgen/kernel_library_lookup.h"

namespace {

listgen::ListingRequest SymbolListing(const std::filesystem::path& folder, int parts, int symbols) {
    using namespace bench::listgen;
    constexpr int kSymbolsPerLibrary = 200;
    listgen::ListingRequest request;
    request.Kind = listgen::ListKind::Symbols;
    request.OptionChecked = {true, true, true, true};
    request.SimCodeColumn = request.UsedInColumn = true;
    request.LibFolders = {folder, folder, folder};
    request.PartLibFiles.push_back("PARTS.PART");
    // Parts draw symbol names from a range a tenth wider than the one written below: for 2,000
    // symbols it is 2,200, so SYM2000 to SYM2199 are named by parts but stand in no library.
    WriteParts(folder / request.PartLibFiles.back(), 0, parts, symbols * 11 / 10, 100);
    // 2,000 symbols make ten libraries and 200 make one. Each library is written full, so a count
    // that is no multiple of 200 would be rounded up.
    for (int lib = 0; lib * kSymbolsPerLibrary < symbols; ++lib) {
        request.Files.push_back({Numbered("SYMS", lib) + ".SYMBOL", false});
        WriteSymbols(folder / request.Files.back().Name, "SYM", lib * kSymbolsPerLibrary, kSymbolsPerLibrary);
    }
    return request;
}

// The request is held by reference and must outlive the returned callable; the path is copied
// because callers pass a temporary.
auto Listing(const listgen::ListingRequest& request, const std::filesystem::path& output) {
    return [&request, output] {
        listgen::ListingFile file{output};
        (void)file.Open();
        listgen::KernelLibraryLookup lookup;
        (void)listgen::RunListing(request, {}, file, lookup);
        (void)file.Close();
    };
}

}  // namespace

int main() {
    using namespace bench::listgen;
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAINHIER", "MAINPAGE");
    // Both sizes use the same file names, so each needs its own folder.
    const bench::ScratchFolder large{true}, small{true};
    const auto request = SymbolListing(large.Path(), 20000, 2000);
    const auto tenth = SymbolListing(small.Path(), 2000, 200);
    // Parts and symbols both shrink tenfold, so linear growth gives a ratio near 10 and quadratic
    // growth one near 100; 15 lies between.
    return bench::Run({"list-growth", 15, Listing(request, large / "SymbList.Txt"),
                       Listing(tenth, small / "SymbList.Txt")});
}
