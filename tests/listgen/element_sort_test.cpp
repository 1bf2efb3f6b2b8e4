#include "listgen/element_sort.h"

#include <gtest/gtest.h>

namespace listgen {
namespace {

std::vector<std::string> PartsOf(const std::vector<PartRefRec>& refs) {
    std::vector<std::string> parts;
    for (const auto& ref : refs) parts.push_back(ref.ElementName.substr(0, 1) + ref.PartName.substr(0, 1));
    return parts;
}

PartRefRec Ref(const std::string& element, const std::string& part) {
    return {element + std::string(15 - element.size(), ' '), (part + std::string(15, ' ')).substr(0, 15),
            "L              "};
}

TEST(ElementSortTest, ExchangeSortKeepsItsOwnOrderOfEqualNames) {
    std::vector<PartRefRec> refs{Ref("B", "1"), Ref("B", "2"), Ref("A", "3")};
    SortReferences(refs);
    EXPECT_EQ(PartsOf(refs), (std::vector<std::string>{"A3", "B2", "B1"}));
}

TEST(ElementSortTest, ExchangeSortGivesTheOrderOfThePlainProcedure) {
    std::uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1103515245U + 12345U; };
    for (const int distinct : {1, 3, 40, 5000}) {
        std::vector<PartRefRec> refs;
        for (int k = 0; k < 700; ++k)
            refs.push_back(Ref("S" + std::to_string(next() % distinct), std::to_string(k)));
        std::vector<PartRefRec> plain = refs;
        for (std::size_t i = 0; i + 1 < plain.size(); ++i)
            for (std::size_t j = i + 1; j < plain.size(); ++j)
                if (plain[i].ElementName > plain[j].ElementName) std::swap(plain[i], plain[j]);
        SortReferences(refs);
        std::vector<std::string> got, want;
        for (std::size_t k = 0; k < refs.size(); ++k) {
            got.push_back(refs[k].ElementName + refs[k].PartName);
            want.push_back(plain[k].ElementName + plain[k].PartName);
        }
        EXPECT_EQ(got, want) << distinct << " names";
    }
}

TEST(ElementSortTest, MergeTakesTheFreshRecordOnEqualKeysAndSurvivesByte255) {
    const std::string high(1, '\xff');
    std::vector<PartRefRec> first{Ref("A", "1"), Ref("C", "1"), Ref(high, "9")};
    std::vector<PartRefRec> fresh{Ref("A", "1"), Ref("B", "2"), Ref(high, "9")};
    fresh[1].PartLibrary = "M              ";
    MergedReferences merged;
    merged.Merge(first);
    merged.Merge(fresh);
    EXPECT_TRUE(fresh.empty());
    std::vector<PartRefRec> all;
    for (std::size_t k = 0; k < merged.Size(); ++k) all.push_back(merged[k]);
    EXPECT_EQ(PartsOf(all), (std::vector<std::string>{"A1", "A1", "B2", "C1", high + "9", high + "9"}));
    EXPECT_EQ(all[2].PartLibrary, "M              ");
}

// The two-list merge as it reads: the fresh record is taken unless its key is above the merged one.
std::vector<PartRefRec> PlainMerge(const std::vector<PartRefRec>& merged,
                                   const std::vector<PartRefRec>& fresh) {
    auto key = [](const PartRefRec& r) { return r.ElementName + r.PartName + r.PartLibrary; };
    std::vector<PartRefRec> out;
    std::size_t m = 0, f = 0;
    while (m < merged.size() || f < fresh.size()) {
        const bool takeMerged = f == fresh.size() || (m < merged.size() && key(fresh[f]) > key(merged[m]));
        out.push_back(takeMerged ? merged[m++] : fresh[f++]);
    }
    return out;
}

TEST(ElementSortTest, MergesOfManyLibrariesGiveTheOrderOfThePlainMerge) {
    // Few names, so that every library repeats them and its equal names stay in exchange order,
    // which is not the order of the part names; a leading blank sorts apart by the two rules.
    const std::vector<std::string> names{"A", "B", " B", "C", "C\x01", "D"};
    std::uint32_t seed = 777;
    auto next = [&] { return seed = seed * 1103515245U + 12345U; };
    MergedReferences merged;
    std::vector<PartRefRec> plain;
    for (int library = 0; library < 40; ++library) {
        std::vector<PartRefRec> fresh;
        const std::uint32_t count = next() % 60;
        for (std::uint32_t k = 0; k < count; ++k) {
            fresh.push_back(Ref(names[next() % names.size()], std::to_string(next() % 25)));
            fresh.back().PartLibrary = (std::to_string(library % 7) + std::string(15, ' ')).substr(0, 15);
        }
        SortReferences(fresh);
        plain = PlainMerge(plain, fresh);
        merged.Merge(fresh);
    }
    ASSERT_EQ(merged.Size(), plain.size());
    for (std::size_t k = 0; k < plain.size(); ++k) {
        const auto& got = merged[k];
        ASSERT_EQ(got.ElementName + got.PartName + got.PartLibrary,
                  plain[k].ElementName + plain[k].PartName + plain[k].PartLibrary)
            << "at " << k;
    }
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
