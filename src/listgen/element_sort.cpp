#include "listgen/element_sort.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

#include "listgen/exchange_order.h"
#include "listgen/list_text.h"

namespace listgen {
namespace {

bool AllDistinctSorted(std::vector<ListElement>& elements) {
    std::vector<ListElement> sorted = elements;
    std::sort(sorted.begin(), sorted.end(), [](const ListElement& a, const ListElement& b) {
        return TrimBlanks(a.Name) < TrimBlanks(b.Name);
    });
    const auto same = std::adjacent_find(
        sorted.begin(), sorted.end(),
        [](const ListElement& a, const ListElement& b) { return TrimBlanks(a.Name) == TrimBlanks(b.Name); });
    if (same != sorted.end()) return false;
    elements = std::move(sorted);
    return true;
}

// The procedure itself, with its own stack rather than recursion, which sorted input would make as
// deep as the list is long.
void Quicksort(std::vector<ListElement>& e) {
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> ranges{
        {0, static_cast<std::ptrdiff_t>(e.size()) - 1}};
    while (!ranges.empty()) {
        const auto [first, last] = ranges.back();
        ranges.pop_back();
        if (first >= last) continue;
        const std::string pivot{TrimBlanks(e[static_cast<std::size_t>(first)].Name)};
        auto at = [&](std::ptrdiff_t k) { return TrimBlanks(e[static_cast<std::size_t>(k)].Name); };
        std::ptrdiff_t i = first, j = last + 1;
        for (;;) {
            do ++i;
            while (i < last && at(i) < pivot);
            do --j;
            while (j > first && at(j) > pivot);
            if (i >= j) break;
            std::swap(e[static_cast<std::size_t>(i)], e[static_cast<std::size_t>(j)]);
        }
        std::swap(e[static_cast<std::size_t>(first)], e[static_cast<std::size_t>(j)]);
        ranges.emplace_back(first, j - 1);
        ranges.emplace_back(j + 1, last);
    }
}

}  // namespace

void SortElements(std::vector<ListElement>& elements) {
    // Distinct names have one order whatever the method; only repeats need the procedure's own.
    if (!AllDistinctSorted(elements)) Quicksort(elements);
}

void SortReferences(std::vector<PartRefRec>& refs) {
    std::vector<std::string_view> names;
    names.reserve(refs.size());
    for (const auto& ref : refs) names.push_back(TrimBlanks(ref.ElementName));
    if (std::is_sorted(names.begin(), names.end())) return;  // no pair would be exchanged

    // The exchanges themselves decide the order of equal names, so their outcome is kept, found on
    // the names' ranks rather than on the texts.
    // One sort of the names with their places gives every rank in a walk along it.
    std::vector<std::pair<std::string_view, std::uint32_t>> byName;
    byName.reserve(names.size());
    for (std::size_t k = 0; k < names.size(); ++k)
        byName.emplace_back(names[k], static_cast<std::uint32_t>(k));
    std::sort(byName.begin(), byName.end());
    std::vector<std::uint32_t> ranks(names.size());
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < byName.size(); ++i) {
        if (i > 0 && byName[i].first != byName[i - 1].first) ++rank;
        ranks[byName[i].second] = rank;
    }
    std::vector<PartRefRec> sorted;
    sorted.reserve(refs.size());
    for (const std::uint32_t from : ExchangeSortOrder(ranks)) sorted.push_back(std::move(refs[from]));
    refs = std::move(sorted);
}

// The fields are 15 characters each, so comparing them in turn is comparing the 45-character key.
bool MergedReferences::KeyGreater::operator()(std::uint32_t a, std::uint32_t b) const {
    const PartRefRec& x = (*Pool)[a];
    const PartRefRec& y = (*Pool)[b];
    return std::tie(x.ElementName, x.PartName, x.PartLibrary) >
           std::tie(y.ElementName, y.PartName, y.PartLibrary);
}

// Each fresh record goes before the first record at or after the merge's place whose key is not
// below its own, which is where the two-list merge puts it: the merged records it passes are
// exactly those whose keys are below. The search stops at the list's end, so names holding byte
// 255 cannot pass for the end of a list.
void MergedReferences::Merge(std::vector<PartRefRec>& fresh) {
    std::size_t at = 0;
    std::vector<std::uint32_t> atEnd;
    for (auto& ref : fresh) {
        const auto record = static_cast<std::uint32_t>(pool_.size());
        pool_.push_back(std::move(ref));
        // Past the last merged record every fresh one follows in its own order.
        if (at == tree_.Size() || !atEnd.empty()) {
            atEnd.push_back(record);
            continue;
        }
        at = tree_.FirstNotBelow(at, record);
        tree_.Insert(at++, record);
    }
    tree_.Append(atEnd);
    fresh.clear();
    ordered_ = false;
}

void MergedReferences::Clear() {
    pool_.clear();
    tree_.Clear();
    order_.clear();
    ordered_ = true;
}

const PartRefRec& MergedReferences::operator[](std::size_t k) const {
    if (!ordered_) {
        order_ = tree_.Row();
        ordered_ = true;
    }
    return pool_[order_[k]];
}

}  // namespace listgen
