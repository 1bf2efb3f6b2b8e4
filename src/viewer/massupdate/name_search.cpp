#include "viewer/massupdate/name_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace massupdate {
namespace {

// All names searched at once by the Aho-Corasick automaton: a trie of the names with a fallback
// link from each node to the node of its longest proper suffix, which reads each value once and
// reports the names that end at each of its characters. Memory grows with the characters of the names,
// whatever characters they are.
//
// The layout follows where a scan goes. The first levels, which most characters of any text visit,
// are numbered level by level and lie together; below them every branch is numbered depth first,
// so that a value holding a long name walks down memory that lies in one run.
class NameMatcher {
  public:
    /// Non-empty names; equal names end at one node.
    explicit NameMatcher(const std::vector<std::string_view>& names) {
        Tree tree = Build(Sorted(names));
        Link(tree);
        Lay(tree);
    }

    [[nodiscard]] std::size_t Nodes() const { return skip_.size(); }
    /// The number of different names.
    [[nodiscard]] std::size_t Distinct() const { return distinct_; }
    /// The node where the name of that number ends.
    [[nodiscard]] std::int32_t EndOf(std::size_t name) const { return endOf_[name]; }

    /// Calls `found` once with the end node of every name that occurs in the text and has not
    /// been reported before.
    template <class Found>
    void Scan(std::string_view text, Found found) {
        std::int32_t state = 0;
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            std::int32_t next;
            while ((next = Child(state, byte)) == 0 && state != 0)
                state = static_cast<std::int32_t>(nodes_[Index(state)].Fail & ~kReports);
            state = next;
            std::uint32_t& fail = nodes_[Index(state)].Fail;
            if ((fail & kReports) == 0) continue;
            std::int32_t t = Open(state);
            if (t == 0) fail &= ~kReports;  // all its names are reported
            for (; t != 0; t = Open(output_[Index(t)])) {
                found(t);
                skip_[Index(t)] = output_[Index(t)];
            }
        }
    }

    /// Calls `found(k, node)` once for each name held by a record, with the first record k that
    /// holds it, until `found` says that no more are wanted.
    template <class Found>
    void ScanRecords(const EidScanTable& records, Found found) {
        bool more = true;
        for (std::size_t k = 1; k < records.size() && more; ++k)
            Scan(records[k].AssocValue,
                 [&](std::int32_t node) { more = found(static_cast<std::int32_t>(k), node) && more; });
    }

  private:
    // What a scan reads at each step, small, so that the nodes near the root stay in the cache.
    // A node's edges, its children's labels and numbers, lie in two arrays of their own, so that
    // looking for a child that is not there reads one byte a child; they end where the next
    // node's begin.
    struct Node {
        std::int32_t FirstEdge = 0;
        // The fallback, with kReports while names down its chain may be unreported.
        std::uint32_t Fail = 0;
    };
    static constexpr std::uint32_t kReports = 0x80000000U;

    // Up to this many children are looked for one by one; the labels of a node with more are a set
    // of bits, with the number of them in the words before each, so that a child is found at once
    // however many there are.
    static constexpr std::int32_t kFewChildren = 8;
    struct LabelSet {
        std::array<std::uint64_t, 4> Bits{};
        std::array<std::uint8_t, 4> Before{};
    };

    // The names, in one block, sorted by bytes without sign so that the children of a node come in
    // the order of their labels, with the number of each.
    struct SortedNames {
        std::string Chars;
        std::vector<std::size_t> Start;
        std::vector<std::int32_t> Id;
        [[nodiscard]] std::string_view operator[](std::size_t i) const {
            return std::string_view(Chars).substr(Start[i], Start[i + 1] - Start[i]);
        }
    };

    // The trie numbered level by level; a node's children are consecutive.
    struct Tree {
        std::vector<std::int32_t> FirstChild, Children;
        std::vector<unsigned char> Label;
        std::vector<bool> Ends;
        // The fallback of each node, and the nearest node down the fallbacks where a name ends.
        std::vector<std::int32_t> Fail, Output;
        // Where each level starts, and then the end of the last.
        std::vector<std::size_t> LevelStart;
        std::vector<std::int32_t> EndOf;
        // The first sorted name through each node; for each sorted name its length and the length
        // of the part it shares with the name before.
        std::vector<std::int32_t> RunStart, Length, Shared;
        // The label sets of the nodes with many children, and the set of each such node.
        std::vector<LabelSet> Sets;
        std::vector<std::int32_t> SetOf;
    };

    static std::size_t Index(std::int32_t node) { return static_cast<std::size_t>(node); }

    static SortedNames Sorted(const std::vector<std::string_view>& names) {
        // Gathered in one block first, so that the sort compares names lying together.
        SortedNames given;
        given.Start.reserve(names.size() + 1);
        for (const std::string_view name : names) {
            given.Start.push_back(given.Chars.size());
            given.Chars += name;
        }
        given.Start.push_back(given.Chars.size());
        // Each name with its first eight bytes as a number, which orders most pairs without
        // looking at the names.
        struct Keyed {
            std::uint64_t Key;
            std::int32_t Id;
        };
        std::vector<Keyed> keyed(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::uint64_t key = 0;
            const std::string_view name = given[i];
            for (std::size_t b = 0; b < 8; ++b)
                key = key << 8 | (b < name.size() ? static_cast<unsigned char>(name[b]) : 0U);
            keyed[i] = {key, static_cast<std::int32_t>(i)};
        }
        std::sort(keyed.begin(), keyed.end(), [&given](const Keyed& a, const Keyed& b) {
            if (a.Key != b.Key) return a.Key < b.Key;
            const std::string_view x = given[Index(a.Id)], y = given[Index(b.Id)];
            const int byBytes = std::memcmp(x.data(), y.data(), std::min(x.size(), y.size()));
            return byBytes != 0 ? byBytes < 0 : x.size() < y.size();
        });
        SortedNames sorted;
        sorted.Id.resize(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) sorted.Id[i] = keyed[i].Id;
        sorted.Chars.reserve(given.Chars.size());
        sorted.Start.reserve(names.size() + 1);
        for (const std::int32_t id : sorted.Id) {
            sorted.Start.push_back(sorted.Chars.size());
            sorted.Chars += given[Index(id)];
        }
        sorted.Start.push_back(sorted.Chars.size());
        return sorted;
    }

    // Level by level: each node of the last level holds the run of sorted names that share its
    // path; names as long as the path end there and come first in the run, and the rest make the
    // children, one for each character that follows.
    static Tree Build(const SortedNames& names) {
        Tree tree;
        tree.EndOf.resize(names.Id.size());
        auto add = [&tree](unsigned char label, std::size_t run) {
            tree.FirstChild.push_back(0);
            tree.Children.push_back(0);
            tree.Label.push_back(label);
            tree.Ends.push_back(false);
            tree.RunStart.push_back(static_cast<std::int32_t>(run));
        };
        tree.Length.resize(names.Id.size());
        tree.Shared.resize(names.Id.size());
        for (std::size_t i = 0; i < names.Id.size(); ++i) {
            const std::string_view name = names[i];
            tree.Length[i] = static_cast<std::int32_t>(name.size());
            if (i == 0) continue;
            const std::string_view before = names[i - 1];
            const auto common = std::mismatch(
                name.begin(), name.begin() + std::min(name.size(), before.size()), before.begin());
            tree.Shared[i] = static_cast<std::int32_t>(common.first - name.begin());
        }
        std::vector<std::size_t> runStart{0}, runEnd{names.Id.size()};
        add(0, 0);
        tree.LevelStart.push_back(0);
        for (std::size_t depth = 0; tree.LevelStart.back() < tree.Label.size(); ++depth) {
            const std::size_t levelStart = tree.LevelStart.back();
            const std::size_t levelEnd = tree.Label.size();
            std::vector<std::size_t> nextStart, nextEnd;
            for (std::size_t node = levelStart; node < levelEnd; ++node) {
                std::size_t i = runStart[node - levelStart];
                const std::size_t end = runEnd[node - levelStart];
                for (; i < end && names[i].size() == depth; ++i) {
                    tree.Ends[node] = true;
                    tree.EndOf[Index(names.Id[i])] = static_cast<std::int32_t>(node);
                }
                const auto first = static_cast<std::int32_t>(tree.Label.size());
                while (i < end) {
                    const char c = names[i][depth];
                    const std::size_t from = i;
                    while (i < end && names[i][depth] == c) ++i;
                    add(static_cast<unsigned char>(c), from);
                    nextStart.push_back(from);
                    nextEnd.push_back(i);
                }
                tree.FirstChild[node] = first;
                tree.Children[node] = static_cast<std::int32_t>(tree.Label.size()) - first;
            }
            tree.LevelStart.push_back(levelEnd);
            runStart = std::move(nextStart);
            runEnd = std::move(nextEnd);
        }
        return tree;
    }

    // Levels stay as they are while each holds at most half as many nodes as there are names: there
    // names still share their nodes. Below the last of them, each branch is numbered depth first.
    void Lay(const Tree& tree) {
        const std::size_t count = tree.Label.size();
        const std::size_t levels = tree.LevelStart.size() - 1;
        auto levelSize = [&tree](std::size_t level) {
            return tree.LevelStart[level + 1] - tree.LevelStart[level];
        };
        std::size_t shared = std::min<std::size_t>(2, levels);  // the root and its children at least
        while (shared < levels && levelSize(shared) <= tree.EndOf.size() / 2) ++shared;
        const std::size_t sharedEnd = tree.LevelStart[shared];
        // A sorted name adds the nodes of its path below the part it shares with the name before,
        // in depth order, and depth first the branches are numbered in the order of the names.
        std::vector<std::int32_t> below(tree.Length.size() + 1, 0);
        const auto firstDeep = static_cast<std::int32_t>(shared);
        for (std::size_t i = 0; i < tree.Length.size(); ++i)
            below[i + 1] = below[i] + std::max(0, tree.Length[i] - std::max(tree.Shared[i], firstDeep - 1));
        std::vector<std::int32_t> numberOf(count);
        for (std::size_t node = 0; node < sharedEnd; ++node) numberOf[node] = static_cast<std::int32_t>(node);
        for (std::size_t level = shared; level < levels; ++level) {
            const auto depth = static_cast<std::int32_t>(level);
            for (std::size_t node = tree.LevelStart[level]; node < tree.LevelStart[level + 1]; ++node) {
                const auto run = Index(tree.RunStart[node]);
                numberOf[node] = static_cast<std::int32_t>(sharedEnd) + below[run] + depth -
                                 std::max(tree.Shared[run] + 1, firstDeep);
            }
        }
        // Filled in the tree's order, in which each level's numbers rise: a node's edges start
        // after those of all nodes numbered before it.
        nodes_.resize(count + 1);
        for (std::size_t node = 0; node < count; ++node)
            nodes_[Index(numberOf[node]) + 1].FirstEdge = tree.Children[node];
        for (std::size_t number = 1; number <= count; ++number)
            nodes_[number].FirstEdge += nodes_[number - 1].FirstEdge;
        skip_.resize(count);
        output_.resize(count);
        edgeLabel_.resize(count - 1);
        edgeNode_.resize(count - 1);
        for (std::size_t node = 0; node < count; ++node) {
            const auto number = Index(numberOf[node]);
            Node& n = nodes_[number];
            n.Fail = static_cast<std::uint32_t>(numberOf[Index(tree.Fail[node])]);
            output_[number] = numberOf[Index(tree.Output[node])];
            for (std::int32_t k = 0; k < tree.Children[node]; ++k) {
                const auto child = Index(tree.FirstChild[node] + k);
                edgeLabel_[Index(n.FirstEdge + k)] = tree.Label[child];
                edgeNode_[Index(n.FirstEdge + k)] = numberOf[child];
            }
            // A name's node starts its own chain; the others start with their fallback's.
            if (tree.Ends[node]) {
                skip_[number] = static_cast<std::int32_t>(number);
                ++distinct_;
            } else {
                skip_[number] = output_[number];
            }
            if (skip_[number] != 0) n.Fail |= kReports;
        }
        labelSets_ = tree.Sets;
        labelSetOf_.assign(count, 0);
        for (std::size_t node = 0; node < count; ++node)
            if (tree.Children[node] > kFewChildren) labelSetOf_[Index(numberOf[node])] = tree.SetOf[node];
        endOf_.resize(tree.EndOf.size());
        for (std::size_t i = 0; i < endOf_.size(); ++i) endOf_[i] = numberOf[Index(tree.EndOf[i])];
        for (std::int32_t k = 0; k < nodes_[1].FirstEdge; ++k)
            rootChild_[edgeLabel_[Index(k)]] = edgeNode_[Index(k)];
    }

    /// Where among a few sorted labels c is; -1 when it is not.
    static std::int32_t FindLabel(const unsigned char* labels, std::int32_t count, unsigned char c) {
        for (std::int32_t k = 0; k < count; ++k)
            if (labels[k] == c) return k;
        return -1;
    }

    /// Where among the labels of the set c is; -1 when it is not.
    static std::int32_t FindLabel(const LabelSet& set, unsigned char c) {
        const std::size_t word = c >> 6U;
        const std::uint64_t bit = std::uint64_t{1} << (c & 63U);
        if ((set.Bits[word] & bit) == 0) return -1;
        return set.Before[word] + std::popcount(set.Bits[word] & (bit - 1));
    }

    static LabelSet SetOf(const unsigned char* labels, std::int32_t count) {
        LabelSet set;
        for (std::int32_t k = 0; k < count; ++k)
            set.Bits[labels[k] >> 6U] |= std::uint64_t{1} << (labels[k] & 63U);
        for (std::size_t word = 1; word < set.Bits.size(); ++word)
            set.Before[word] =
                static_cast<std::uint8_t>(set.Before[word - 1] + std::popcount(set.Bits[word - 1]));
        return set;
    }

    [[nodiscard]] std::int32_t Child(std::int32_t node, unsigned char c) const {
        if (node == 0) return rootChild_[c];
        const std::int32_t first = nodes_[Index(node)].FirstEdge;
        const std::int32_t count = nodes_[Index(node) + 1].FirstEdge - first;
        const std::int32_t k = count <= kFewChildren
                                   ? FindLabel(edgeLabel_.data() + first, count, c)
                                   : FindLabel(labelSets_[Index(labelSetOf_[Index(node)])], c);
        return k < 0 ? 0 : edgeNode_[Index(first + k)];
    }

    // Level by level, where every node's parent and the parent's fallback come before the node.
    static void Link(Tree& tree) {
        const std::size_t count = tree.Label.size();
        tree.Fail.assign(count, 0);
        tree.Output.assign(count, 0);
        tree.SetOf.assign(count, 0);
        for (std::size_t node = 0; node < count; ++node) {
            if (tree.Children[node] <= kFewChildren) continue;
            tree.SetOf[node] = static_cast<std::int32_t>(tree.Sets.size());
            tree.Sets.push_back(SetOf(tree.Label.data() + tree.FirstChild[node], tree.Children[node]));
        }
        auto child = [&tree](std::int32_t node, unsigned char c) {
            const std::int32_t first = tree.FirstChild[Index(node)];
            const std::int32_t children = tree.Children[Index(node)];
            const std::int32_t k = children <= kFewChildren
                                       ? FindLabel(tree.Label.data() + first, children, c)
                                       : FindLabel(tree.Sets[Index(tree.SetOf[Index(node)])], c);
            return k < 0 ? 0 : first + k;
        };
        for (std::size_t parent = 1; parent < count; ++parent) {
            for (std::int32_t k = 0; k < tree.Children[parent]; ++k) {
                const std::int32_t node = tree.FirstChild[parent] + k;
                const unsigned char c = tree.Label[Index(node)];
                std::int32_t back = 0;
                for (std::int32_t f = tree.Fail[parent];; f = tree.Fail[Index(f)])
                    if ((back = child(f, c)) != 0 || f == 0) break;
                tree.Fail[Index(node)] = back;
                tree.Output[Index(node)] = tree.Ends[Index(back)] ? back : tree.Output[Index(back)];
            }
        }
    }

    // The first node of the chain from `node` on whose name has not been reported; 0 when there is
    // none. Reported names are passed over by shortening the chain as it is walked.
    std::int32_t Open(std::int32_t node) {
        while (node != 0 && skip_[Index(node)] != node) {
            std::int32_t& next = skip_[Index(node)];
            next = skip_[Index(next)];
            node = next;
        }
        return node;
    }

    std::vector<Node> nodes_;
    std::vector<unsigned char> edgeLabel_;
    std::vector<std::int32_t> edgeNode_;
    // The next node of the chain of names ending at a node that may still be reported: the node
    // itself while its own name is open, 0 at the end.
    std::vector<std::int32_t> skip_;
    // The nearest node down the fallback links where a name ends, or 0.
    std::vector<std::int32_t> output_;
    std::vector<std::int32_t> endOf_;
    std::size_t distinct_ = 0;
    std::vector<LabelSet> labelSets_;
    std::vector<std::int32_t> labelSetOf_;
    std::array<std::int32_t, 256> rootChild_{};
};

// Names of few lengths, by Rabin-Karp multiple-pattern search: each window of a text as long as
// some name gets a rolling polynomial hash and is looked up in a small open table of the names'
// hashes, each hit checked against the name's bytes. A text costs a
// few independent lookups a character in memory of some twenty bytes a name, where the trie walks
// down nodes scattered over memory many times as large.
class WindowMatcher {
  public:
    /// Beyond this many lengths a text costs too many lookups a character.
    static constexpr std::size_t kMostLengths = 16;

    [[nodiscard]] static bool Suits(const std::vector<std::string_view>& names) {
        std::vector<std::size_t> lengths;
        std::size_t chars = 0;
        for (const std::string_view name : names) {
            // The names' bytes are counted in 32 bits.
            if ((chars += name.size()) > std::numeric_limits<std::uint32_t>::max()) return false;
            if (std::find(lengths.begin(), lengths.end(), name.size()) != lengths.end()) continue;
            if (lengths.size() == kMostLengths) return false;
            lengths.push_back(name.size());
        }
        return true;
    }

    /// Non-empty names; equal names share one entry.
    explicit WindowMatcher(const std::vector<std::string_view>& names) {
        std::size_t slots = 16;
        while (slots < 2 * names.size()) slots *= 2;
        table_.assign(slots, Slot{});
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(slots));
        filterShift_ = shift_ - static_cast<unsigned>(std::countr_zero(kFilterBitsASlot));
        names_.Bits.assign(slots * kFilterBitsASlot / 64, 0);
        starts_.Bits.assign(names_.Bits.size(), 0);
        for (const std::string_view name : names)
            if (std::find(lengths_.begin(), lengths_.end(), name.size()) == lengths_.end())
                lengths_.push_back(name.size());
        std::sort(lengths_.begin(), lengths_.end());
        for (const std::size_t length : lengths_) powers_.push_back(Power(length));
        // The keys first, so that the slot of each name is asked for a few names before it is
        // looked at.
        std::vector<std::uint64_t> keys(names.size());
        std::size_t chars = 0;
        for (std::size_t n = 0; n < names.size(); ++n) {
            const std::string_view name = names[n];
            std::uint64_t hash = 0, start = 0;
            for (std::size_t i = 0; i < name.size(); ++i) {
                hash = hash * kBase + static_cast<unsigned char>(name[i]);
                if (i + 1 == lengths_.front()) start = hash;
            }
            keys[n] = Key(hash, name.size());
            starts_.Set(Key(start, lengths_.front()) >> filterShift_);
            chars += name.size();
        }
        chars_.reserve(chars);
        spans_.reserve(names.size());
        entryOf_.reserve(names.size());
        constexpr std::size_t kSlotsAhead = 8;
        for (std::size_t n = 0; n < names.size(); ++n) {
            if (n + kSlotsAhead < names.size()) __builtin_prefetch(&table_[keys[n + kSlotsAhead] >> shift_]);
            entryOf_.push_back(Add(names[n], keys[n]));
        }
        reported_.assign(spans_.size(), false);
    }

    [[nodiscard]] std::size_t Nodes() const { return spans_.size(); }
    [[nodiscard]] std::size_t Distinct() const { return spans_.size(); }
    [[nodiscard]] std::int32_t EndOf(std::size_t name) const { return entryOf_[name]; }

    /// Calls `found(k, entry)` once for each name held by a record, with the first record k that
    /// holds it, until `found` says that no more are wanted.
    template <class Found>
    void ScanRecords(const EidScanTable& records, Found found) {
        // Records go in blocks, in steps: the windows of the block that the bits let through, each
        // with its slot asked for; the slots, with the entries they name asked for; then those
        // entries' bytes. Each step finds in the cache what the step before asked for, and the
        // order of records and windows stays, so that a name is reported with the first that holds
        // it. A block ends early when its windows fill the room kept for them.
        constexpr std::size_t kBlock = 64;
        auto drain = [&] { return Drain(records, found); };
        windows_.clear();
        for (std::size_t k = 1; k < records.size(); ++k) {
            if (!AddWindows(records[k].AssocValue, k, drain)) return;
            if (k % kBlock == 0 && !drain()) return;
        }
        drain();
    }

  private:
    struct Slot {
        std::uint32_t Tag = 0;
        std::int32_t Entry = 0;  // from 1; 0 for an empty slot
    };
    struct Span {
        std::uint32_t Start = 0, Length = 0;
    };
    // A window of a record that may be a name, and an entry whose slot its key reaches.
    struct Window {
        std::uint64_t Key = 0;
        std::size_t Record = 0;
        std::uint32_t At = 0, Length = 0;
    };
    struct Hit {
        Window Where;
        std::uint32_t Entry = 0;
    };

    // The windows gathered so far through their slots and bytes; false when `found` wants no more.
    template <class Found>
    bool Drain(const EidScanTable& records, Found& found) {
        hits_.clear();
        for (const Window& window : windows_) {
            const auto tag = static_cast<std::uint32_t>(window.Key);
            for (std::size_t slot = window.Key >> shift_;; slot = (slot + 1) & (table_.size() - 1)) {
                const Slot& s = table_[slot];
                if (s.Entry == 0) break;
                if (s.Tag != tag || reported_[static_cast<std::size_t>(s.Entry - 1)]) continue;
                hits_.push_back({window, static_cast<std::uint32_t>(s.Entry - 1)});
                __builtin_prefetch(&spans_[hits_.back().Entry]);
            }
        }
        windows_.clear();
        for (const Hit& hit : hits_) __builtin_prefetch(chars_.data() + spans_[hit.Entry].Start);
        for (const Hit& hit : hits_) {
            if (reported_[hit.Entry]) continue;
            const std::string_view text = records[hit.Where.Record].AssocValue;
            if (Name(hit.Entry) != text.substr(hit.Where.At, hit.Where.Length)) continue;
            reported_[hit.Entry] = true;
            if (!found(static_cast<std::int32_t>(hit.Where.Record), static_cast<std::int32_t>(hit.Entry)))
                return false;
        }
        return true;
    }

    // Adds the windows of a record that the bits let through; false when draining them on the way
    // ended the scan.
    template <class Drain>
    bool AddWindows(std::string_view text, std::size_t record, Drain& drain) {
        constexpr std::size_t kMostWindows = 4096;
        const std::size_t shortest = lengths_.front();
        if (text.size() < shortest) return true;
        // The hash of every prefix: a window's is the difference of two, one of them shifted.
        prefix_.resize(text.size() + 1);
        std::uint64_t hash = 0;
        prefix_[0] = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
            prefix_[i + 1] = hash = hash * kBase + static_cast<unsigned char>(text[i]);
        auto key = [this](std::size_t at, std::size_t l) {
            return Key(prefix_[at + lengths_[l]] - prefix_[at] * powers_[l], lengths_[l]);
        };
        for (std::size_t at = 0; at + shortest <= text.size(); ++at) {
            // Where no name starts as the text does here, no window from here is a name.
            if (!starts_.Has(key(at, 0) >> filterShift_)) continue;
            for (std::size_t l = 0; l < lengths_.size() && at + lengths_[l] <= text.size(); ++l) {
                const std::uint64_t k = key(at, l);
                if (!names_.Has(k >> filterShift_)) continue;
                windows_.push_back(
                    {k, record, static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(lengths_[l])});
                __builtin_prefetch(&table_[k >> shift_]);
                if (windows_.size() == kMostWindows && !drain()) return false;
            }
        }
        return true;
    }

    static constexpr std::uint64_t kBase = 0xC2B2AE3D27D4EB4FULL;
    // Most windows are no name: sets of bits of the keys of the names and of their starts, each a
    // sixteenth of the table's size, turn most of them away from a few words that stay in the cache.
    static constexpr std::size_t kFilterBitsASlot = 4;
    struct Bits {
        std::vector<std::uint64_t> Bits;
        [[nodiscard]] bool Has(std::uint64_t bit) const { return (Bits[bit >> 6U] >> (bit & 63U) & 1U) != 0; }
        void Set(std::uint64_t bit) { Bits[bit >> 6U] |= std::uint64_t{1} << (bit & 63U); }
    };

    static std::uint64_t Power(std::size_t length) {
        std::uint64_t power = 1;
        for (std::size_t i = 0; i < length; ++i) power *= kBase;
        return power;
    }

    // The window's hash spread over all bits, with its length, so that names of one hash and
    // different lengths lie apart.
    static std::uint64_t Key(std::uint64_t hash, std::size_t length) {
        hash += length * 0x9E3779B97F4A7C15ULL;
        hash ^= hash >> 31;
        return hash * 0xBF58476D1CE4E5B9ULL;
    }

    [[nodiscard]] std::string_view Name(std::size_t entry) const {
        return std::string_view(chars_).substr(spans_[entry].Start, spans_[entry].Length);
    }

    std::int32_t Add(std::string_view name, std::uint64_t key) {
        const auto tag = static_cast<std::uint32_t>(key);
        std::size_t slot = key >> shift_;
        for (;; slot = (slot + 1) & (table_.size() - 1)) {
            const Slot& s = table_[slot];
            if (s.Entry == 0) break;
            if (s.Tag == tag && Name(static_cast<std::size_t>(s.Entry - 1)) == name) return s.Entry - 1;
        }
        const auto entry = static_cast<std::int32_t>(spans_.size());
        spans_.push_back(
            {static_cast<std::uint32_t>(chars_.size()), static_cast<std::uint32_t>(name.size())});
        chars_ += name;
        table_[slot] = {tag, entry + 1};
        names_.Set(key >> filterShift_);
        return entry;
    }

    std::vector<Slot> table_;
    unsigned shift_ = 0;
    Bits names_, starts_;
    unsigned filterShift_ = 0;
    std::string chars_;
    std::vector<Span> spans_;
    std::vector<std::int32_t> entryOf_;
    std::vector<std::size_t> lengths_;
    std::vector<std::uint64_t> powers_;
    std::vector<bool> reported_;
    std::vector<std::uint64_t> prefix_;
    std::vector<Window> windows_;
    std::vector<Hit> hits_;
};

// For each name the first record that holds it, through either matcher.
template <class Matcher>
std::vector<std::int32_t> FirstFound(Matcher matcher, std::size_t names, const EidScanTable& records) {
    std::vector<std::int32_t> firstAt(matcher.Nodes(), 0);
    std::size_t open = matcher.Distinct();
    matcher.ScanRecords(records, [&](std::int32_t k, std::int32_t node) {
        firstAt[static_cast<std::size_t>(node)] = k;
        return --open > 0;
    });
    std::vector<std::int32_t> first(names);
    for (std::size_t i = 0; i < names; ++i) first[i] = firstAt[static_cast<std::size_t>(matcher.EndOf(i))];
    return first;
}

}  // namespace

std::vector<std::int32_t> FirstContaining(const std::vector<std::string_view>& names,
                                          const EidScanTable& records) {
    std::vector<std::int32_t> first(names.size(), 0);
    const auto records32 = static_cast<std::int32_t>(records.size());
    // The empty name is in every value.
    std::vector<std::string_view> searched;
    std::vector<std::size_t> numberOf;
    searched.reserve(names.size());
    numberOf.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) {
            first[i] = records32 > 1 ? 1 : 0;
        } else {
            searched.push_back(names[i]);
            numberOf.push_back(i);
        }
    }
    if (searched.empty()) return first;
    const std::vector<std::int32_t> found =
        WindowMatcher::Suits(searched) ? FirstFound(WindowMatcher(searched), searched.size(), records)
                                       : FirstFound(NameMatcher(searched), searched.size(), records);
    for (std::size_t i = 0; i < searched.size(); ++i) first[numberOf[i]] = found[i];
    return first;
}

}  // namespace massupdate
