// The orders of the symbol and package listings. Where names repeat, the order of equal names is
// the one these exact procedures give, so a listing reads the same on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "listgen/insertion_tree.h"

namespace listgen {

struct ListElement {
    std::string Name;
    std::int32_t SimCode = 0;
    std::string LibraryFile;
};

/// A use of an element by a part; each field 15 characters.
struct PartRefRec {
    std::string ElementName;
    std::string PartName;
    std::string PartLibrary;
};

/// Quicksort by name without surrounding blanks, pivot first, Hoare's exchanges.
void SortElements(std::vector<ListElement>& elements);
/// Exchange sort by element name without surrounding blanks.
void SortReferences(std::vector<PartRefRec>& refs);

/// The references of all part libraries read so far, in merge order. Records stay where they were
/// first put, so a merge moves positions only, and each record merged costs logarithmic time.
class MergedReferences {
  public:
    MergedReferences() = default;
    MergedReferences(const MergedReferences&) = delete;
    MergedReferences& operator=(const MergedReferences&) = delete;

    /// Merges a library's sorted references by the 45-character key; on equal keys the fresh record
    /// comes first. `fresh` is emptied.
    void Merge(std::vector<PartRefRec>& fresh);
    void Clear();
    [[nodiscard]] std::size_t Size() const { return pool_.size(); }
    [[nodiscard]] const PartRefRec& operator[](std::size_t k) const;

  private:
    struct KeyGreater {
        const std::vector<PartRefRec>* Pool;
        bool operator()(std::uint32_t a, std::uint32_t b) const;
    };
    std::vector<PartRefRec> pool_;
    InsertionTree<KeyGreater> tree_{KeyGreater{&pool_}};
    /// The tree's row, taken when the records are first read after a merge.
    mutable std::vector<std::uint32_t> order_;
    mutable bool ordered_ = true;
};

}  // namespace listgen
