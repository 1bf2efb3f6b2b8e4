// The orders of the symbol and package listings. Where names repeat, the order of equal names is
// the one these exact procedures give, so a listing reads the same on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace listgen {

struct ListElement {
    std::string Name;
    std::int32_t SimCode = 0;
    std::string LibraryFile;
};

/// A use of an element by a part; each field 15 characters.
struct PartRef {
    std::string ElementName;
    std::string PartName;
    std::string PartLibrary;
};

/// Quicksort by name without surrounding blanks, pivot first, Hoare's exchanges.
void SortElements(std::vector<ListElement>& elements);
/// Exchange sort by element name without surrounding blanks.
void SortReferences(std::vector<PartRef>& refs);
/// Merges `fresh` into `merged` by the 45-character key; on equal keys the fresh record comes first.
void MergeReferences(std::vector<PartRef>& merged, std::vector<PartRef>& fresh);

}  // namespace listgen
