// The automatic association of 10,000 parts against the 100,000 records of a database, read from its
// file as the association reads it, against the plainest way to the same codes: the records' two
// values read by one query, and each looked up among the part names.
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <unordered_map>

#include "base/text_1252.h"
#include "harness.h"
#include "viewer/massupdate/association.h"
#include "viewer/massupdate/eid_database.h"

namespace {

void Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

/// A table "Device" (Code key, PartName, Note) whose k-th record has the name SN<k * 7919 mod
/// 200,000>N: half the parts' names are in it, once each, in no order.
void MakeDatabase(const std::filesystem::path& path, int count) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::abort();
    Exec(db, "CREATE TABLE Device (Code VARCHAR(12) PRIMARY KEY, PartName VARCHAR(20), Note TEXT)");
    Exec(db, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Device VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    for (int k = 0; k < count; ++k) {
        const std::string code = "K" + std::to_string(k);
        const std::string name = "SN" + std::to_string((k * 7919) % 200000) + "N";
        sqlite3_bind_text(insert, 1, code.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, "Quad 2-input NAND gate", -1, SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE) std::abort();
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Exec(db, "COMMIT");
    sqlite3_close(db);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return base::Cp1252FromUtf8(text ? std::string_view(text, std::size_t(sqlite3_column_bytes(row, column)))
                                     : std::string_view());
}

}  // namespace

int main() {
    const bench::ScratchFolder folder;
    const auto path = folder / "PARTS.EID";
    MakeDatabase(path, 100000);
    std::string error;
    const auto eid = massupdate::EidDatabase::Open(path, error);
    if (!eid) std::abort();
    massupdate::PartRowList parts(1);
    for (int i = 0; i < 10000; ++i) parts.push_back({"SN" + std::to_string(i * 13) + "N", "", "", "", 0});

    massupdate::PartRowList associated;
    auto work = [&] {
        const std::optional<massupdate::EidScanTable> records =
            massupdate::ReadEidScanTable(*eid, 1, 0, eid->CountRecords());
        if (!records) std::abort();
        associated = parts;
        (void)massupdate::AssociateParts(associated, *records, false);
    };

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) std::abort();
    massupdate::PartRowList joined;
    auto floor = [&] {
        massupdate::EidScanTable records(1);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT PartName, Code FROM Device ORDER BY rowid", -1, &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW)
            records.push_back({ColumnText(select, 0), ColumnText(select, 1)});
        sqlite3_finalize(select);
        // A name SN<n>N lies in a value SN<m>N only as the whole of it, so the first record whose
        // value is the name is the first that holds it.
        joined = parts;
        std::unordered_map<std::string_view, std::size_t> row;
        row.reserve(joined.size());
        for (std::size_t j = 1; j < joined.size(); ++j) row.emplace(joined[j].Name, j);
        std::vector<std::int32_t> first(joined.size(), 0);
        for (std::size_t k = 1; k < records.size(); ++k)
            if (const auto found = row.find(records[k].AssocValue);
                found != row.end() && !first[found->second])
                first[found->second] = static_cast<std::int32_t>(k);
        for (std::size_t j = 1; j < joined.size(); ++j) {
            const std::int32_t k = first[j];
            joined[j].ExtCode = k ? records[static_cast<std::size_t>(k)].KeyValue : std::string();
            joined[j].Changed = -1;
        }
    };
    work();
    floor();
    std::size_t matched = 0;
    for (std::size_t j = 1; j < associated.size(); ++j) {
        if (associated[j].ExtCode != joined[j].ExtCode || associated[j].Changed != joined[j].Changed)
            std::abort();
        matched += associated[j].ExtCode.empty() ? 0 : 1;
    }
    bench::Note(std::to_string(matched) + " parts associated, the same as by equal values");
    const int status = bench::Run({"associate-all", 10, work, floor});
    sqlite3_close(db);
    return status;
}
