#include "listgen/exchange_order.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace listgen {
namespace {

/// Marks over positions 0 to n - 1: how many lie below a position, and where the k-th lies.
class MarkTree {
  public:
    MarkTree(std::size_t n, bool allMarked) : tree_(n + 1, 0) {
        if (!allMarked) return;
        for (std::size_t at = 1; at <= n; ++at) tree_[at] = static_cast<std::int32_t>(at & (0 - at));
    }
    void Add(std::size_t at, std::int32_t delta) {
        for (++at; at < tree_.size(); at += at & (0 - at)) tree_[at] += delta;
    }
    [[nodiscard]] std::int32_t Below(std::size_t end) const {
        std::int32_t count = 0;
        for (; end > 0; end &= end - 1) count += tree_[end];
        return count;
    }
    /// The position of the mark that has k marks below it.
    [[nodiscard]] std::size_t Nth(std::int32_t k) const {
        std::size_t at = 0;
        for (std::size_t step = std::bit_floor(tree_.size()); step > 0; step >>= 1) {
            if (at + step < tree_.size() && tree_[at + step] <= k) {
                at += step;
                k -= tree_[at];
            }
        }
        return at;
    }

  private:
    std::vector<std::int32_t> tree_;
};

}  // namespace

// Lower ranks are put in place one a pass, and a pass moves a record of rank v only when the first
// record still unplaced that is not above v has rank v: that record then moves on to the place of
// the first lower record after it, past the records of rank v between. Higher ranks decide nothing
// for v. So the order of rank v is that of a queue read off the list from the left: a record of
// rank v joins its end, and each lower record turns it by one, its head to its end. The queue is
// kept as a row and the place of its head; each join is an insertion at that place, and the rows
// are laid out at the end from the last insertion back.
std::vector<std::uint32_t> ExchangeSortOrder(const std::vector<std::uint32_t>& ranks) {
    const std::size_t n = ranks.size();
    const std::uint32_t top = n == 0 ? 0 : *std::max_element(ranks.begin(), ranks.end()) + 1;
    std::vector<std::uint32_t> firstOfRank(static_cast<std::size_t>(top) + 1, 0);
    for (const std::uint32_t rank : ranks) ++firstOfRank[rank + 1];
    for (std::size_t r = 1; r < firstOfRank.size(); ++r) firstOfRank[r] += firstOfRank[r - 1];
    std::vector<std::uint32_t> byRank(n);
    std::vector<std::uint32_t> fill(firstOfRank.begin(), firstOfRank.end() - 1);
    for (std::size_t k = 0; k < n; ++k) byRank[fill[ranks[k]]++] = static_cast<std::uint32_t>(k);

    std::vector<std::uint32_t> order;
    order.reserve(n);
    MarkTree lower(n, false);
    std::vector<std::uint32_t> insertedAt, queue;
    for (std::uint32_t rank = 0; rank < top; ++rank) {
        const auto first = byRank.begin() + firstOfRank[rank];
        const auto last = byRank.begin() + firstOfRank[rank + 1];
        const std::size_t count = static_cast<std::size_t>(last - first);
        if (count == 0) continue;
        insertedAt.assign(count, 0);
        std::size_t head = 0;
        for (std::size_t k = 0; k < count; ++k) {
            insertedAt[k] = static_cast<std::uint32_t>(head);
            const std::size_t end = k + 1 < count ? first[static_cast<std::ptrdiff_t>(k + 1)] : n;
            const auto turns = static_cast<std::size_t>(
                lower.Below(end) - lower.Below(first[static_cast<std::ptrdiff_t>(k)] + 1));
            head = (head + 1 + turns) % (k + 1);
        }
        queue.assign(count, 0);
        MarkTree freeSlots(count, true);
        for (std::size_t k = count; k-- > 0;) {
            const std::size_t slot = freeSlots.Nth(static_cast<std::int32_t>(insertedAt[k]));
            queue[slot] = first[static_cast<std::ptrdiff_t>(k)];
            freeSlots.Add(slot, -1);
        }
        for (std::size_t j = 0; j < count; ++j) order.push_back(queue[(head + j) % count]);
        for (auto it = first; it != last; ++it) lower.Add(*it, 1);
    }
    return order;
}

}  // namespace listgen
