#include "listgen/element_sort.h"

#include <algorithm>
#include <string_view>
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

std::string MergeKey(const PartRef& ref) {
    return ref.ElementName + ref.PartName + ref.PartLibrary;
}

}  // namespace

void SortElements(std::vector<ListElement>& elements) {
    // Distinct names have one order whatever the method; only repeats need the procedure's own.
    if (!AllDistinctSorted(elements)) Quicksort(elements);
}

void SortReferences(std::vector<PartRef>& refs) {
    std::vector<std::string_view> names;
    names.reserve(refs.size());
    for (const auto& ref : refs) names.push_back(TrimBlanks(ref.ElementName));
    if (std::is_sorted(names.begin(), names.end())) return;  // no pair would be exchanged

    std::vector<std::size_t> order(refs.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j)
            if (names[order[i]] > names[order[j]]) std::swap(order[i], order[j]);

    std::vector<PartRef> sorted;
    sorted.reserve(refs.size());
    for (const std::size_t k : order) sorted.push_back(std::move(refs[k]));
    refs = std::move(sorted);
}

void MergeReferences(std::vector<PartRef>& merged, std::vector<PartRef>& fresh) {
    std::vector<PartRef> buffer;
    buffer.reserve(merged.size() + fresh.size());
    std::size_t m = 0, f = 0;
    std::string mergedKey = m < merged.size() ? MergeKey(merged[m]) : std::string{};
    std::string freshKey = f < fresh.size() ? MergeKey(fresh[f]) : std::string{};
    // The ends are tested as such, so names holding byte 255 cannot pass for the end of a list.
    while (m < merged.size() || f < fresh.size()) {
        const bool takeMerged = f == fresh.size() || (m < merged.size() && freshKey > mergedKey);
        if (takeMerged) {
            buffer.push_back(std::move(merged[m++]));
            if (m < merged.size()) mergedKey = MergeKey(merged[m]);
        } else {
            buffer.push_back(std::move(fresh[f++]));
            if (f < fresh.size()) freshKey = MergeKey(fresh[f]);
        }
    }
    merged = std::move(buffer);
    fresh.clear();
}

}  // namespace listgen
