#include "viewer/massupdate/association.h"

#include <algorithm>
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

// For each pattern, the first record it matches, or 0. A pattern is tried only on the records that
// hold its longest plain run, which one pass over the records finds for all of them at once: each
// window of a value as long as some run is looked up among the runs of that length. A pattern
// without such a run is tried on every record in turn until one matches.
std::vector<std::int32_t> FirstMatching(const std::vector<LikePattern>& patterns,
                                        const std::vector<std::string_view>& runs,
                                        const EidScanTable& records) {
    std::vector<std::int32_t> first(patterns.size(), 0);
    std::map<std::size_t, std::unordered_map<std::string_view, std::vector<std::size_t>>> byLength;
    std::vector<std::size_t> everywhere;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        if (runs[p].empty())
            everywhere.push_back(p);
        else
            byLength[runs[p].size()][runs[p]].push_back(p);
    }
    for (const std::size_t p : everywhere)
        for (std::size_t k = 1; k < records.size() && !first[p]; ++k)
            if (patterns[p].Matches(records[k].AssocValue)) first[p] = static_cast<std::int32_t>(k);
    std::size_t open = patterns.size() - everywhere.size();
    for (std::size_t k = 1; k < records.size() && open > 0; ++k) {
        const std::string_view value = records[k].AssocValue;
        for (auto& [length, pending] : byLength) {
            for (std::size_t at = 0; at + length <= value.size(); ++at) {
                const auto hit = pending.find(value.substr(at, length));
                if (hit == pending.end()) continue;
                std::vector<std::size_t>& waiting = hit->second;
                std::erase_if(waiting, [&](std::size_t p) {
                    if (!patterns[p].Matches(value)) return false;
                    first[p] = static_cast<std::int32_t>(k);
                    --open;
                    return true;
                });
                if (waiting.empty()) pending.erase(hit);
            }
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
