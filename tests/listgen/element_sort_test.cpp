#include "listgen/element_sort.h"

#include <gtest/gtest.h>

namespace listgen {
namespace {

std::vector<std::string> PartsOf(const std::vector<PartRef>& refs) {
    std::vector<std::string> parts;
    for (const auto& ref : refs) parts.push_back(ref.ElementName.substr(0, 1) + ref.PartName.substr(0, 1));
    return parts;
}

PartRef Ref(const std::string& element, const std::string& part) {
    return {element + std::string(15 - element.size(), ' '), part + std::string(15 - part.size(), ' '),
            "L              "};
}

TEST(ElementSortTest, ExchangeSortKeepsItsOwnOrderOfEqualNames) {
    std::vector<PartRef> refs{Ref("B", "1"), Ref("B", "2"), Ref("A", "3")};
    SortReferences(refs);
    EXPECT_EQ(PartsOf(refs), (std::vector<std::string>{"A3", "B2", "B1"}));
}

TEST(ElementSortTest, MergeTakesTheFreshRecordOnEqualKeysAndSurvivesByte255) {
    const std::string high(1, '\xff');
    std::vector<PartRef> merged{Ref("A", "1"), Ref("C", "1"), Ref(high, "9")};
    std::vector<PartRef> fresh{Ref("A", "1"), Ref("B", "2"), Ref(high, "9")};
    fresh[0].PartLibrary = "M              ";  // same key but for the library
    MergeReferences(merged, fresh);
    ASSERT_EQ(merged.size(), 6U);
    EXPECT_EQ(PartsOf(merged), (std::vector<std::string>{"A1", "A1", "B2", "C1", high + "9", high + "9"}));
    EXPECT_EQ(merged[0].PartLibrary, "L              ");
    EXPECT_TRUE(fresh.empty());
}

TEST(ElementSortTest, EqualNamesFromSeveralLibrariesStayTogether) {
    std::vector<ListElement> elements;
    for (int i = 0; i < 2000; ++i)
        elements.push_back({i % 2 ? "SAME" : "N" + std::to_string(i), 0, std::to_string(i)});
    SortElements(elements);  // sorted and repeating input must not exhaust the stack
    EXPECT_TRUE(std::is_sorted(elements.begin(), elements.end(),
                               [](const auto& a, const auto& b) { return a.Name < b.Name; }));
    EXPECT_EQ(std::count_if(elements.begin(), elements.end(), [](const auto& e) { return e.Name == "SAME"; }),
              1000);
}

}  // namespace
}  // namespace listgen
