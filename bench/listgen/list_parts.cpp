// The part listing with every column and the library check over 50,000 parts in 50 libraries,
// against reading the files it uses raw and writing as many bytes as the listing has.
#include "bench_libraries.h"
#include "harness.h"
#include "listgen/kernel_library_lookup.h"

int main() {
    using namespace bench::listgen;
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAINHIER", "MAINPAGE");
    const bench::ScratchFolder scratch{true};
    const auto& folder = scratch.Path();

    listgen::ListingRequest request;
    request.Kind = listgen::ListKind::Parts;
    request.OptionChecked = {true, true, true, true};
    request.LibFolders = {folder, folder, folder};
    std::vector<std::string> partFiles;
    for (int lib = 0; lib < 50; ++lib) {
        partFiles.push_back(Numbered("PARTS", lib) + ".PART");
        // The first index runs on from library to library. WriteParts names a part by i * 7919 mod
        // 100003, which repeats no value for i below 100003, so all 50,000 names differ.
        WriteParts(folder / partFiles.back(), lib * 1000, 1000, 2200, 1100);
        request.Files.push_back({partFiles.back(), false});
    }
    // Four libraries hold SYM0 to SYM1999 and PKG0 to PKG999, while the parts draw from 2,200
    // symbols and 1,100 packages. The names above those written are found in no library, so the
    // check meets both outcomes.
    for (int lib = 0; lib < 4; ++lib) {
        request.SymbolLibFiles.push_back(Numbered("SYMS", lib) + ".SYMBOL");
        WriteSymbols(folder / request.SymbolLibFiles.back(), "SYM", lib * 500, 500);
        request.PackageLibFiles.push_back(Numbered("PKGS", lib) + ".PACKAGE");
        WriteSymbols(folder / request.PackageLibFiles.back(), "PKG", lib * 250, 250);
    }

    // The floor reads the same 58 files that the request names: 50 of parts, 4 of symbols and 4 of
    // packages.
    std::vector<std::string> allFiles = partFiles;
    allFiles.insert(allFiles.end(), request.SymbolLibFiles.begin(), request.SymbolLibFiles.end());
    allFiles.insert(allFiles.end(), request.PackageLibFiles.begin(), request.PackageLibFiles.end());

    const auto output = folder / "PartList.Txt";
    auto work = [&] {
        listgen::ListingFile file{output};
        (void)file.Open();
        listgen::KernelLibraryLookup lookup;
        (void)listgen::RunListing(request, {}, file, lookup);
        (void)file.Close();
    };
    // One run ahead of the measurement creates the listing; its size must be known before the
    // floor can write as many bytes, and file_size throws if the file does not exist.
    work();
    const auto listingBytes = std::filesystem::file_size(output);
    auto floor = [&] {
        (void)ReadFiles(folder, allFiles);
        // A separate file keeps the floor from overwriting the listing.
        WriteBytes(folder / "Floor.Txt", listingBytes);
    };
    bench::Note("listing of " + std::to_string(listingBytes) + " bytes");
    return bench::Run({"list-parts", 20, work, floor});
}
