// A row of record numbers that takes insertions anywhere, as a tree of random priorities in which
// each subtree knows its size and its greatest key. Both the insertion and the search for the next
// record whose key is not below a given one take logarithmic time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace listgen {

template <class Greater>
class InsertionTree {
  public:
    /// `greater(a, b)`: the key of record a is above that of record b.
    explicit InsertionTree(Greater greater) : greater_(greater) {}

    [[nodiscard]] std::size_t Size() const { return SizeOf(root_); }
    void Clear() {
        nodes_.clear();
        root_ = kNone;
    }

    /// The first position from `from` on whose key is not below the key of `record`, else Size().
    [[nodiscard]] std::size_t FirstNotBelow(std::size_t from, std::uint32_t record) const {
        const std::size_t found = Find(root_, 0, from, record);
        return found == kNotFound ? Size() : found;
    }

    void Insert(std::size_t at, std::uint32_t record) {
        const auto node = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back({record, kNone, kNone, 1, record, NextPriority()});
        std::uint32_t left = kNone, right = kNone;
        Split(root_, at, left, right);
        root_ = Join(Join(left, node), right);
    }

    /// Adds records at the end in the order given, in time linear in their number.
    void Append(const std::vector<std::uint32_t>& records) {
        if (records.empty()) return;
        // The records' subtree is built along its right edge, each node taking as its left child
        // the nodes of lower priority it lifts off that edge.
        std::vector<std::uint32_t> edge;
        const auto first = static_cast<std::uint32_t>(nodes_.size());
        for (const std::uint32_t record : records) {
            const auto node = static_cast<std::uint32_t>(nodes_.size());
            nodes_.push_back({record, kNone, kNone, 1, record, NextPriority()});
            std::uint32_t lifted = kNone;
            while (!edge.empty() && nodes_[edge.back()].Priority < nodes_[node].Priority) {
                lifted = edge.back();
                edge.pop_back();
            }
            nodes_[node].Left = lifted;
            if (!edge.empty()) nodes_[edge.back()].Right = node;
            edge.push_back(node);
        }
        UpdateBelow(edge.front(), first);
        root_ = Join(root_, edge.front());
    }

    /// The record numbers in row order.
    [[nodiscard]] std::vector<std::uint32_t> Row() const {
        std::vector<std::uint32_t> row;
        row.reserve(Size());
        std::vector<std::uint32_t> path;
        for (std::uint32_t t = root_; t != kNone || !path.empty();) {
            for (; t != kNone; t = nodes_[t].Left) path.push_back(t);
            t = path.back();
            path.pop_back();
            row.push_back(nodes_[t].Record);
            t = nodes_[t].Right;
        }
        return row;
    }

  private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFU;
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    struct Node {
        std::uint32_t Record;
        std::uint32_t Left, Right;
        std::uint32_t Size;
        std::uint32_t Greatest;  // the record of the greatest key in the subtree
        std::uint32_t Priority;
    };

    [[nodiscard]] std::size_t SizeOf(std::uint32_t t) const { return t == kNone ? 0 : nodes_[t].Size; }

    std::uint32_t NextPriority() {
        seed_ ^= seed_ << 13;
        seed_ ^= seed_ >> 17;
        seed_ ^= seed_ << 5;
        return seed_;
    }

    void Update(std::uint32_t t) {
        Node& n = nodes_[t];
        n.Size = 1;
        n.Greatest = n.Record;
        for (const std::uint32_t child : {n.Left, n.Right}) {
            if (child == kNone) continue;
            n.Size += nodes_[child].Size;
            if (greater_(nodes_[child].Greatest, n.Greatest)) n.Greatest = nodes_[child].Greatest;
        }
    }

    // Brings every node of the subtree t numbered from `first` on up to date, children first.
    void UpdateBelow(std::uint32_t t, std::uint32_t first) {
        if (t == kNone || t < first) return;
        UpdateBelow(nodes_[t].Left, first);
        UpdateBelow(nodes_[t].Right, first);
        Update(t);
    }

    // Positions of the subtree t start at `base`.
    [[nodiscard]] std::size_t Find(std::uint32_t t, std::size_t base, std::size_t from,
                                   std::uint32_t record) const {
        if (t == kNone || greater_(record, nodes_[t].Greatest)) return kNotFound;
        const Node& n = nodes_[t];
        const std::size_t at = base + SizeOf(n.Left);
        if (from < at) {
            if (const std::size_t found = Find(n.Left, base, from, record); found != kNotFound) return found;
        }
        if (from <= at && !greater_(record, n.Record)) return at;
        return Find(n.Right, at + 1, from, record);
    }

    // The first `count` positions of t go to `left`, the rest to `right`.
    void Split(std::uint32_t t, std::size_t count, std::uint32_t& left, std::uint32_t& right) {
        if (t == kNone) {
            left = right = kNone;
            return;
        }
        const std::size_t leftSize = SizeOf(nodes_[t].Left);
        if (leftSize < count) {
            Split(nodes_[t].Right, count - leftSize - 1, nodes_[t].Right, right);
            left = t;
        } else {
            Split(nodes_[t].Left, count, left, nodes_[t].Left);
            right = t;
        }
        Update(t);
    }

    std::uint32_t Join(std::uint32_t left, std::uint32_t right) {
        if (left == kNone) return right;
        if (right == kNone) return left;
        if (nodes_[left].Priority > nodes_[right].Priority) {
            nodes_[left].Right = Join(nodes_[left].Right, right);
            Update(left);
            return left;
        }
        nodes_[right].Left = Join(left, nodes_[right].Left);
        Update(right);
        return right;
    }

    Greater greater_;
    std::vector<Node> nodes_;
    std::uint32_t root_ = kNone;
    std::uint32_t seed_ = 2463534242U;
};

}  // namespace listgen
