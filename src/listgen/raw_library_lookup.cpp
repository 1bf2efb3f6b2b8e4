/*
 * Tells whether a library holds a name by reading its entry names into a set at the first question
 * and searching that set afterwards. A file with another head, or one that cannot be opened, is
 * kept as an empty set and is not tried again.
 */
#include "listgen/raw_library_lookup.h"

#include <fstream>

#include "common/lib_directory.h"

namespace listgen {
namespace {

// What the kernel checks before it opens a symbol library: its tag and our format version.
bool IsSymbolLibrary(const std::filesystem::path& path) {
    constexpr std::string_view kHead{"ZurozAVI00\x20\x01", 12};
    std::ifstream in{path, std::ios::binary};
    char head[12];
    // A file shorter than 12 bytes fails the read, so the unfilled head is never compared.
    return in.read(head, sizeof head) && std::string_view{head, sizeof head} == kHead;
}

std::set<std::string, std::less<>> ReadNames(const std::filesystem::path& path) {
    std::set<std::string, std::less<>> names;
    if (!IsSymbolLibrary(path)) return names;
    const auto library = common::LibraryFile::Open(path);
    if (!library) return names;
    for (int i = 1; i <= library->Count(); ++i) names.emplace(library->Entry(i).Name);
    return names;
}

}  // namespace

bool RawLibraryLookup::Holds(const std::filesystem::path& library, std::string_view name) {
    auto found = names_.find(library);
    if (found == names_.end()) found = names_.emplace(library, ReadNames(library)).first;
    return found->second.contains(name);
}

}  // namespace listgen
