// Reading every record of a 200,000-record external information database whose table has no
// rowid, page by page as the association reads it, against one plain scan of the same table.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "harness.h"
#include "viewer/massupdate/eid_database.h"

namespace {

// Fills a scratch database through a plain sqlite connection, then opens the same file again
// through EidDatabase. One lambda pages through it with Records, the other steps a bare SELECT,
// and bench::Run gets both. Each sets its counter to zero first, so after any number of rounds the
// counter holds one pass. Exit code 2 means a database did not open, 1 that the last paged pass
// missed the record count.
constexpr int kRecords = 200000;
constexpr std::int32_t kPage = 512;

void Exec(sqlite3* db, const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

}  // namespace

int main() {
    const bench::ScratchFolder folder(true);
    const auto path = folder.Path() / "BIG.EID";
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return 2;
    Exec(db,
         "CREATE TABLE Device (Code TEXT PRIMARY KEY, PartName TEXT, Maker TEXT) WITHOUT ROWID;"
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
             std::to_string(kRecords) +
             ") INSERT INTO Device SELECT 'K' || i, 'SN' || i || 'N', 'Maker' || (i % 50) FROM n;");

    std::string error;
    const auto eid = massupdate::EidDatabase::Open(path, error);
    if (!eid) return 2;
    std::size_t read = 0;
    auto work = [&] {
        read = 0;
        massupdate::EidPosition position = massupdate::kBeforeFirstRecord;
        // A page shorter than kPage ends the loop: 200,000 records make 390 full pages and a last
        // one of 320. Were the count a multiple of 512, an empty page would end it, before back()
        // is reached.
        for (;;) {
            const auto records = eid->Records(position, kPage);
            if (!records) std::abort();
            read += records->size();
            if (records->size() < static_cast<std::size_t>(kPage)) return;
            position = records->back().Position;
        }
    };
    std::size_t scanned = 0;
    auto floor = [&] {
        scanned = 0;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT Code, PartName, Maker FROM Device", -1, &stmt, nullptr);
        std::string values[3];
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // The text is copied because sqlite's pointer lasts only until the next step; the
            // insert leaves no column null.
            for (int i = 0; i < 3; ++i)
                values[i] = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            ++scanned;
        }
        sqlite3_finalize(stmt);
    };
    work();
    floor();
    bench::Note(std::to_string(read) + " records read in pages, " + std::to_string(scanned) + " scanned");
    const int status = bench::Run({"eid-pages", 6, work, floor, 5});
    sqlite3_close(db);
    return read == static_cast<std::size_t>(kRecords) ? status : 1;
}
