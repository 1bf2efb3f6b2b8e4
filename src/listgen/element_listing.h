// The symbol and package listings: every element of the listed libraries in name order, with the
// optional code and library columns and the list of parts that use each element.
#pragma once

#include <vector>

#include "listgen/element_sort.h"
#include "listgen/run_context.h"

namespace listgen {

class ElementListing {
  public:
    explicit ElementListing(RunContext& run) : run_(run) {}

    /// Reads, sorts and counts the elements, and collects the references for the used-in lists.
    [[nodiscard]] RunStatus BuildElementList();
    /// Writes every element: with its used-in list when that column is on.
    [[nodiscard]] RunStatus WriteListing(bool libraryColumn);

    [[nodiscard]] const std::vector<ListElement>& Elements() const { return ElementList; }

  private:
    [[nodiscard]] std::size_t KindIndex() const;
    [[nodiscard]] RunStatus ReadLibrary(const std::string& fileName);
    [[nodiscard]] RunStatus CollectPartReferences();
    void AddReferences(std::vector<PartRefRec>& refs, std::string_view data, std::string_view partName,
                       const std::string& library) const;
    [[nodiscard]] RunStatus ListElementsWithUse(bool libraryColumn);
    [[nodiscard]] RunStatus WriteElementBlock(const ListElement& element,
                                              const std::vector<PartRefRec>& usedIn, bool libraryColumn);
    [[nodiscard]] RunStatus WriteElementRows(bool libraryColumn);
    [[nodiscard]] std::string SimCodeText(std::int32_t code) const;

    RunContext& run_;
    std::vector<ListElement> ElementList;
    MergedReferences references_;
};

}  // namespace listgen
