/*
 * Hands the viewer tests' fixture calls to the shared support functions, after copying each part
 * or symbol, in order, into the support types. One constant, kWriting, names the design for the
 * kernel and goes along with each library written, so both work from the same settings.
 */
#include "viewer/library_fixture.h"

#include "support/library_fixture.h"

namespace viewer::testing {
namespace {

constexpr support::LibraryWriting kWriting{"VIEWER", true};

}  // namespace

void EnsureKernel() {
    support::EnsureKernel(kWriting.Design);
}

void WritePartLibrary(const std::filesystem::path& path, const std::vector<FixturePart>& parts) {
    std::vector<support::LibraryPart> written;
    for (const auto& part : parts) written.push_back({part.Name, part.Text, part.Groups});
    support::WritePartLibrary(path, written, kWriting);
}

void WriteSymbolLibrary(const std::filesystem::path& path, const std::vector<FixtureSymbol>& symbols) {
    std::vector<support::LibrarySymbol> written;
    for (const auto& symbol : symbols)
        written.push_back({symbol.Name, symbol.SimCode, symbol.Status, symbol.Entries});
    support::WriteSymbolLibrary(path, written, kWriting);
}

std::filesystem::path FreshFolder(const std::string& name) {
    return support::FreshFolder("zuz-viewer", name);
}

}  // namespace viewer::testing
