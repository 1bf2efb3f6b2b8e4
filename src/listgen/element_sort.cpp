#include "listgen/element_sort.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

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

// The fields are 15 characters each, so comparing them in turn is comparing the 45-character key.
bool KeyGreater(const PartRefRec& a, const PartRefRec& b) {
    return std::tie(a.ElementName, a.PartName, a.PartLibrary) >
           std::tie(b.ElementName, b.PartName, b.PartLibrary);
}

// For each position in turn, every later reference of a lower rank is exchanged into it. A slot
// packs the rank above the reference's position, and the exchange is written without a branch:
// the outcome of each comparison is as good as random, and this loop is most of the listing's work.
void ExchangeSort(std::vector<std::uint64_t>& slots) {
    constexpr std::uint64_t kRankBits = 0xFFFFFFFF00000000ULL;
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
        std::uint64_t current = slots[i];
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            const std::uint64_t slot = slots[j];
            const std::uint64_t lower = 0 - static_cast<std::uint64_t>(slot < (current & kRankBits));
            const std::uint64_t exchanged = (slot ^ current) & lower;
            slots[j] = slot ^ exchanged;
            current ^= exchanged;
        }
        slots[i] = current;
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

    // The exchanges themselves decide the order of equal names, so they are kept, on the names'
    // ranks rather than on the texts.
    std::vector<std::string_view> distinct = names;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<std::uint64_t> slots;
    slots.reserve(refs.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
        const auto rank = std::lower_bound(distinct.begin(), distinct.end(), names[k]) - distinct.begin();
        slots.push_back(static_cast<std::uint64_t>(rank) << 32 | k);
    }
    ExchangeSort(slots);

    std::vector<PartRefRec> sorted;
    sorted.reserve(refs.size());
    for (const std::uint64_t slot : slots) sorted.push_back(std::move(refs[slot & 0xFFFFFFFFU]));
    refs = std::move(sorted);
}

void MergedReferences::Merge(std::vector<PartRefRec>& fresh) {
    const auto first = static_cast<std::uint32_t>(pool_.size());
    const auto last = first + static_cast<std::uint32_t>(fresh.size());
    for (auto& ref : fresh) pool_.push_back(std::move(ref));
    fresh.clear();
    std::vector<std::uint32_t> buffer;
    buffer.reserve(order_.size() + (last - first));
    std::size_t m = 0;
    std::uint32_t f = first;
    // The ends are tested as such, so names holding byte 255 cannot pass for the end of a list.
    while (m < order_.size() || f < last) {
        const bool takeMerged = f == last || (m < order_.size() && KeyGreater(pool_[f], pool_[order_[m]]));
        buffer.push_back(takeMerged ? order_[m++] : f++);
    }
    order_ = std::move(buffer);
}

}  // namespace listgen
