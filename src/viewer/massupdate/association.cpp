#include "viewer/massupdate/association.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <unordered_map>

#include "base/text_1252.h"
#include "viewer/massupdate/eid_database.h"
#include "viewer/massupdate/like_pattern.h"
#include "viewer/massupdate/name_search.h"

namespace massupdate {
std::optional<EidScanTable> ReadEidScanTable(const EidDatabase& db, std::int32_t associateField,
                                             std::int32_t keyField, std::int64_t count) {
    EidScanTable table(1);
    table.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)) + 1);
    const bool read =
        db.ScanFields(associateField, keyField, [&table](std::string&& value, std::string&& key) {
            table.push_back({std::move(value), std::move(key)});
        });
    if (!read) return std::nullopt;
    return table;
}

namespace {

// The longest run of the name's characters that stand for themselves in its pattern: every text the
// pattern matches holds it.
std::string_view LongestPlainRun(std::string_view name) {
    std::string_view longest;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const char c = i < name.size() ? name[i] : '*';
        if (c != '*' && c != '?' && c != '#' && c != '[') continue;
        if (i - start > longest.size()) longest = name.substr(start, i - start);
        if (c == '[') {
            const std::size_t close = name.find(']', i + 1);
            if (close == std::string_view::npos) break;
            i = close;
        }
        start = i + 1;
    }
    return longest;
}

// The plain runs of one length, for the windows of a value as long as they are to be looked up
// among: a rolling polynomial hash gives each window its key at a step, and an open table of the
// runs' keys gives the run, whose bytes are then compared (Rabin-Karp). Each run keeps the patterns
// that still wait for a record that holds it.
class RunsOfLength {
  public:
    explicit RunsOfLength(std::size_t length) : length_(length) {
        power_ = 1;
        for (std::size_t i = 1; i < length; ++i) power_ *= kBase;
    }

    void Add(std::string_view run, std::size_t pattern) {
        if (2 * (runs_.size() + 1) > cells_.size()) Grow();
        const std::uint64_t mixed = KeyOf(run);
        for (std::size_t cell = mixed >> shift_;; cell = (cell + 1) & (cells_.size() - 1)) {
            Slot& slot = cells_[cell];
            if (slot.Run == 0) {
                runs_.push_back({run, {pattern}});
                slot = {static_cast<std::uint32_t>(mixed), static_cast<std::uint32_t>(runs_.size())};
                Mark(mixed);
                return;
            }
            if (slot.Tag == static_cast<std::uint32_t>(mixed) && runs_[slot.Run - 1].Text == run) {
                runs_[slot.Run - 1].Waiting.push_back(pattern);
                return;
            }
        }
    }

    /// Calls `each(waiting)` for the runs held by the value, window by window from its start.
    template <class Each>
    void ForEachHeld(std::string_view value, Each each) {
        if (value.size() < length_) return;
        std::uint64_t key = 0;
        for (std::size_t i = 0; i < length_; ++i) key = key * kBase + static_cast<unsigned char>(value[i]);
        for (std::size_t at = 0;; ++at) {
            const std::uint64_t mixed = Mixed(key);
            const std::uint64_t bit = mixed >> filterShift_;
            for (std::size_t cell = mixed >> shift_; (filter_[bit / 64] >> (bit % 64) & 1) != 0;
                 cell = (cell + 1) & (cells_.size() - 1)) {
                const Slot& slot = cells_[cell];
                if (slot.Run == 0) break;
                if (slot.Tag != static_cast<std::uint32_t>(mixed)) continue;
                Run& run = runs_[slot.Run - 1];
                if (!run.Waiting.empty() && run.Text == value.substr(at, length_)) each(run.Waiting);
            }
            if (at + length_ == value.size()) return;
            key = (key - power_ * static_cast<unsigned char>(value[at])) * kBase +
                  static_cast<unsigned char>(value[at + length_]);
        }
    }

  private:
    static constexpr std::uint64_t kBase = 0x100000001B3ull;
    // Most windows are no run: a bit for each few keys, far smaller than the table and so mostly in
    // the cache, turns those away before the table is looked at.
    static constexpr std::size_t kFilterBitsACell = 8;
    struct Slot {
        std::uint32_t Tag = 0;
        std::uint32_t Run = 0;  // from 1; 0 for an empty cell
    };
    struct Run {
        std::string_view Text;
        std::vector<std::size_t> Waiting;
    };

    static std::uint64_t KeyOf(std::string_view text) {
        std::uint64_t key = 0;
        for (const char c : text) key = key * kBase + static_cast<unsigned char>(c);
        return Mixed(key);
    }
    // The polynomial's low bits are poor on their own: the cell comes from the high bits of a
    // product, and the tag from its low bits.
    static std::uint64_t Mixed(std::uint64_t key) { return (key ^ (key >> 29)) * 0x9E3779B97F4A7C15ull; }

    void Grow() {
        const std::size_t size = cells_.empty() ? 64 : 2 * cells_.size();
        cells_.assign(size, Slot{});
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
        filter_.assign(size * kFilterBitsACell / 64, 0);
        filterShift_ = shift_ - static_cast<unsigned>(std::countr_zero(kFilterBitsACell));
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            const std::uint64_t mixed = KeyOf(runs_[r].Text);
            std::size_t cell = mixed >> shift_;
            while (cells_[cell].Run != 0) cell = (cell + 1) & (size - 1);
            cells_[cell] = {static_cast<std::uint32_t>(mixed), static_cast<std::uint32_t>(r + 1)};
            Mark(mixed);
        }
    }
    void Mark(std::uint64_t mixed) {
        const std::uint64_t bit = mixed >> filterShift_;
        filter_[bit / 64] |= std::uint64_t(1) << (bit % 64);
    }

    std::size_t length_;
    std::uint64_t power_;  // kBase to the length less one, which the byte that leaves a window had
    std::vector<Slot> cells_;
    unsigned shift_ = 64;
    std::vector<std::uint64_t> filter_;
    unsigned filterShift_ = 64;
    std::vector<Run> runs_;
};

// For each pattern, the first record it matches, or 0. A pattern is tried only on the records that
// hold its longest plain run, which one pass over the records finds for all of them at once. A
// pattern without such a run is tried on every record in turn until one matches.
std::vector<std::int32_t> FirstMatching(const std::vector<LikePattern>& patterns,
                                        const std::vector<std::string_view>& runs,
                                        const EidScanTable& records) {
    std::vector<std::int32_t> first(patterns.size(), 0);
    std::map<std::size_t, RunsOfLength> byLength;
    std::vector<std::size_t> everywhere;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        if (runs[p].empty())
            everywhere.push_back(p);
        else
            byLength.try_emplace(runs[p].size(), runs[p].size()).first->second.Add(runs[p], p);
    }
    for (const std::size_t p : everywhere)
        for (std::size_t k = 1; k < records.size() && !first[p]; ++k)
            if (patterns[p].Matches(records[k].AssocValue)) first[p] = static_cast<std::int32_t>(k);
    std::size_t open = patterns.size() - everywhere.size();
    for (std::size_t k = 1; k < records.size() && open > 0; ++k) {
        const std::string_view value = records[k].AssocValue;
        for (auto& [length, held] : byLength) {
            held.ForEachHeld(value, [&](std::vector<std::size_t>& waiting) {
                std::erase_if(waiting, [&](std::size_t p) {
                    if (!patterns[p].Matches(value)) return false;
                    first[p] = static_cast<std::int32_t>(k);
                    --open;
                    return true;
                });
            });
        }
    }
    return first;
}

}  // namespace

AssociationOutcome AssociateParts(PartRowList& rows, const EidScanTable& records, bool emptyOnly,
                                  const std::function<void(const PartRowRec&)>& progress) {
    auto wanted = [emptyOnly](const PartRowRec& row) {
        return !emptyOnly || base::TrimBlanks(row.ExtCode).empty();
    };
    // Names without wildcards are found together in one pass over the records, and the patterns of
    // the rest in another.
    std::vector<std::string_view> plainNames;
    std::vector<std::int32_t> plainOf(rows.size(), -1);
    for (std::size_t j = 1; j < rows.size(); ++j) {
        const std::string_view name = rows[j].Name;
        if (wanted(rows[j]) && !name.empty() && !HasWildcards(name)) {
            plainOf[j] = static_cast<std::int32_t>(plainNames.size());
            plainNames.push_back(name);
        }
    }
    const std::vector<std::int32_t> first = FirstContaining(plainNames, records);
    // The names with wildcards, each pattern once, up to the first that is no valid pattern: the
    // rows before that one are done, and it ends the run.
    std::vector<LikePattern> patterns;
    std::vector<std::string_view> runs;
    std::vector<std::int32_t> patternOf(rows.size(), -1);
    std::unordered_map<std::string_view, std::int32_t> patternNamed;
    patternNamed.reserve(rows.size() - plainNames.size());
    std::size_t invalidRow = rows.size();
    for (std::size_t j = 1; j < rows.size() && invalidRow == rows.size(); ++j) {
        if (plainOf[j] >= 0 || !wanted(rows[j])) continue;
        const std::string_view name = rows[j].Name;
        if (const auto known = patternNamed.find(name); known != patternNamed.end()) {
            patternOf[j] = known->second;
            continue;
        }
        std::optional<LikePattern> pattern = LikePattern::Compile("*" + rows[j].Name + "*");
        if (!pattern) {
            invalidRow = j;
            break;
        }
        patternOf[j] = patternNamed[name] = static_cast<std::int32_t>(patterns.size());
        patterns.push_back(std::move(*pattern));
        runs.push_back(LongestPlainRun(name));
    }
    const std::vector<std::int32_t> matched = FirstMatching(patterns, runs, records);
    // The codes lie in records all over memory: each is asked for some rows before it is copied.
    constexpr std::size_t kCodesAhead = 16;
    for (std::size_t j = 1; j < rows.size(); ++j) {
        if (j + kCodesAhead < rows.size() && plainOf[j + kCodesAhead] >= 0)
            __builtin_prefetch(
                &records[static_cast<std::size_t>(first[static_cast<std::size_t>(plainOf[j + kCodesAhead])])]
                     .KeyValue);
        PartRowRec& row = rows[j];
        if (!wanted(row)) continue;
        if (progress) progress(row);
        if (j == invalidRow) return {false, row.Name};
        const std::int32_t found = plainOf[j] >= 0 ? first[static_cast<std::size_t>(plainOf[j])]
                                                   : matched[static_cast<std::size_t>(patternOf[j])];
        row.ExtCode = found ? records[static_cast<std::size_t>(found)].KeyValue : std::string();
        row.Changed = -1;
    }
    return {};
}

}  // namespace massupdate
