#include "viewer/massupdate/association.h"

#include <algorithm>
#include <optional>

#include "base/text_1252.h"
#include "viewer/massupdate/eid_database.h"
#include "viewer/massupdate/like_pattern.h"

namespace massupdate {
namespace {

constexpr std::int32_t kReadChunk = 4096;

}  // namespace

std::optional<EidScanTable> ReadEidScanTable(const EidDatabase& db, std::int32_t associateField,
                                             std::int32_t keyField, std::int64_t count) {
    const auto fields = static_cast<std::int32_t>(db.Fields().size());
    if (associateField < 0 || associateField >= fields || keyField < 0 || keyField >= fields)
        return std::nullopt;
    EidScanTable table(1);
    table.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)) + 1);
    EidPosition position = kBeforeFirstRecord;
    for (;;) {
        std::optional<std::vector<EidRecord>> records = db.Records(position, kReadChunk);
        if (!records) return std::nullopt;
        for (EidRecord& record : *records) {
            std::string& value = record.Values[static_cast<std::size_t>(associateField)];
            // One field may be both.
            std::string key = associateField == keyField
                                  ? value
                                  : std::move(record.Values[static_cast<std::size_t>(keyField)]);
            table.push_back({std::move(value), std::move(key)});
        }
        if (records->size() < static_cast<std::size_t>(kReadChunk)) return table;
        position = records->back().Position;
    }
}

AssociationOutcome AssociateParts(PartRowList& rows, const EidScanTable& records, bool emptyOnly,
                                  const std::function<void(const PartRowRec&)>& progress) {
    auto wanted = [emptyOnly](const PartRowRec& row) {
        return !emptyOnly || base::TrimBlanks(row.ExtCode).empty();
    };
    // Names without wildcards are found together in one pass over the records; the rest are
    // matched as patterns, row by row.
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
        std::int32_t found = 0;
        if (plainOf[j] >= 0) {
            found = first[static_cast<std::size_t>(plainOf[j])];
        } else {
            const std::optional<LikePattern> pattern = LikePattern::Compile("*" + row.Name + "*");
            if (!pattern) return {false, row.Name};
            for (std::size_t k = 1; k < records.size() && !found; ++k)
                if (pattern->Matches(records[k].AssocValue)) found = static_cast<std::int32_t>(k);
        }
        row.ExtCode = found ? records[static_cast<std::size_t>(found)].KeyValue : std::string();
        row.Changed = -1;
    }
    return {};
}

}  // namespace massupdate
