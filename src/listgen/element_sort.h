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
/// first put, so a merge moves positions only.
class MergedReferences {
  public:
    /// Merges a library's sorted references by the 45-character key; on equal keys the fresh record
    /// comes first. `fresh` is emptied.
    void Merge(std::vector<PartRefRec>& fresh);
    void Clear() {
        pool_.clear();
        order_.clear();
    }
    [[nodiscard]] std::size_t Size() const { return order_.size(); }
    [[nodiscard]] const PartRefRec& operator[](std::size_t k) const { return pool_[order_[k]]; }

  private:
    std::vector<PartRefRec> pool_;
    std::vector<std::uint32_t> order_;
};

}  // namespace listgen
