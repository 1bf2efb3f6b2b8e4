// The external information database: its fields, key, pages and seek, read-only.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/file_modes.h"

#include "support/temp_folder.h"
#include "viewer/massupdate/eid_browser.h"
#include "viewer/massupdate/eid_database.h"
#include "viewer/massupdate/massupdate_fixture.h"

namespace massupdate {
namespace {

using testing::MakeDatabase;

// A second connection to the file, as another program would hold it.
class Connection {
  public:
    explicit Connection(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &db_); }
    ~Connection() { sqlite3_close(db_); }
    // A copy would close the same handle a second time, so copying is ruled out.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    void Exec(const std::string& sql) {
        // SQLite allocates the message, so it goes back through sqlite3_free, which accepts the
        // null left when the statements succeed.
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        sqlite3_free(error);
    }
    /// Every record's values as text, in the order a plain scan of the table gives them.
    std::vector<std::vector<std::string>> Scan() {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT * FROM Device", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                // A NULL column comes back as a null pointer and is stored as an empty string, the
                // form in which EidDatabase gives it, so both results can be compared directly.
                // The text is copied because the pointer does not outlive the next step.
                const auto* text = sqlite3_column_text(stmt, i);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
        sqlite3_finalize(stmt);
        return rows;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Reads the whole table by starting each page after the position of the last record of the page
// before. An empty page ends the loop: 300 records in pages of 7 take 42 full pages, one of 6 and
// a last empty read. A failed read ends it as well, so an error can't loop for ever.
std::vector<std::vector<std::string>> ReadInPages(const EidDatabase& db, std::int32_t pageSize) {
    std::vector<std::vector<std::string>> rows;
    EidPosition position = kBeforeFirstRecord;
    for (;;) {
        const auto records = db.Records(position, pageSize);
        EXPECT_TRUE(records) << db.LastError();
        if (!records || records->empty()) return rows;
        for (const EidRecord& record : *records) rows.push_back(record.Values);
        position = records->back().Position;
    }
}

class EidDatabaseTest : public ::testing::Test {
  protected:
    // MakeDatabase replaces the file at path_, so a test may call this several times with
    // different tables.
    std::unique_ptr<EidDatabase> Open(const std::string& sql) {
        MakeDatabase(path_, sql);
        std::string error;
        auto db = EidDatabase::Open(path_, error);
        EXPECT_TRUE(db) << error;
        return db;
    }
    std::string OpenError(const std::string& sql) {
        MakeDatabase(path_, sql);
        std::string error;
        EXPECT_FALSE(EidDatabase::Open(path_, error));
        return error;
    }
    // The folder has to be declared before the path, since members are initialised in that order
    // and path_ is built from it.
    support::TempFolder folder_;
    std::filesystem::path path_ = folder_.Path() / "TEST.EID";
};

TEST_F(EidDatabaseTest, FieldsComeInTableOrderWithTheirSizesAndNullsReadEmpty) {
    const auto db = Open(
        "CREATE TABLE Device (\"Part \"\"No\"\"\" VARCHAR(24), Code CHAR(10) PRIMARY KEY, Price REAL, Note "
        "TEXT);"
        "INSERT INTO Device VALUES ('R1', 'K1', 1.5, NULL);");
    // Doubled quotes in the declaration stand for one quote in the name. VARCHAR(24) and CHAR(10)
    // give their declared sizes; TEXT declares none, so the test asks only for a size above zero.
    ASSERT_TRUE(db);
    ASSERT_EQ(db->Fields().size(), 4U);
    EXPECT_EQ(db->Fields()[0].Name, "Part \"No\"");
    EXPECT_EQ(db->Fields()[0].Size, 24);
    EXPECT_EQ(db->Fields()[1].Size, 10);
    EXPECT_GT(db->Fields()[3].Size, 0);
    EXPECT_EQ(db->KeyFields(), "+Code");
    const auto records = db->Records(kBeforeFirstRecord, 10);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1U);
    EXPECT_EQ(records->front().Values, (std::vector<std::string>{"R1", "K1", "1.5", ""}));
}

// A sign before each key field gives its direction, so an index on C DESC reads "-C". Of two
// indexes the one created first counts, and a compound key keeps the order of the key, B before A,
// not that of the columns.
TEST_F(EidDatabaseTest, TheKeyIsThePrimaryKeyElseTheFirstIndexDeclared) {
    EXPECT_EQ(Open("CREATE TABLE Device (A TEXT, B TEXT, C TEXT); CREATE INDEX second ON Device (C DESC);"
                   "CREATE INDEX third ON Device (A);")
                  ->KeyFields(),
              "-C");
    EXPECT_EQ(Open("CREATE TABLE Device (A TEXT, B TEXT, PRIMARY KEY (B, A));")->KeyFields(), "+B;+A");
    EXPECT_EQ(Open("CREATE TABLE Device (A TEXT PRIMARY KEY, B TEXT) WITHOUT ROWID;")->KeyFields(), "+A");
}

TEST_F(EidDatabaseTest, RefusesWhatIsNoUsableDatabaseAndNeverCreatesOne) {
    EXPECT_NE(OpenError("CREATE TABLE Other (A TEXT PRIMARY KEY);").find("Device"), std::string::npos);
    EXPECT_NE(OpenError("CREATE TABLE Device (A TEXT);").find("index"), std::string::npos);
    // SQLite creates a missing file when opened with its default flags, so the test also looks
    // that the refused open left nothing behind.
    const auto missing = folder_.Path() / "MISSING.EID";
    std::string error;
    EXPECT_FALSE(EidDatabase::Open(missing, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(missing));
    testing::WriteFile(path_, "not a database at all, just text");
    EXPECT_FALSE(EidDatabase::Open(path_, error));
}

TEST_F(EidDatabaseTest, WhatTheDatabaseOpensByNameItselfIsCheckedAsItIsOpened) {
    ASSERT_TRUE(Open("CREATE TABLE Device (Code TEXT PRIMARY KEY);"));
    // As if a pipe had taken a database's name after its header was read: the connection's own open
    // must refuse it rather than wait on its first read for ever.
    const auto pipe = folder_.Path() / "PIPE.EID";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    sqlite3* db = nullptr;
    sqlite3_open_v2(pipe.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The connection is made with SQLite directly, past EidDatabase, so the refusal has to come
    // from below that class. SQLite may put off touching the file until the first statement, which
    // is why the result is tested here and not at the open.
    EXPECT_NE(sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // A database, its folder and its journal still open as before.
    std::string error;
    EXPECT_TRUE(EidDatabase::Open(path_, error)) << error;
}

TEST_F(EidDatabaseTest, SeekBindsTheCodeAndFindsTheFirstEqualKey) {
    const auto db = Open(
        "CREATE TABLE Device (Code TEXT PRIMARY KEY, Name TEXT);"
        "INSERT INTO Device VALUES ('K1', 'one'), ('O''Brien', 'quote'), ('x'' OR ''1''=''1', 'trap');");
    ASSERT_TRUE(db);
    // The code is compared as one value: "O'Brien" is found with its quote, and "' OR '1'='1"
    // finds nothing, where pasting it into the statement would have made a condition true for
    // every record. "k1" finds "K1", so case doesn't count, and an empty code finds no record.
    EXPECT_EQ(db->Seek("O'Brien"), (std::vector<std::string>{"O'Brien", "quote"}));
    EXPECT_EQ(db->Seek("k1"), (std::vector<std::string>{"K1", "one"}));
    EXPECT_FALSE(db->Seek("' OR '1'='1"));
    EXPECT_FALSE(db->Seek(""));
}

TEST_F(EidDatabaseTest, PagesOf2000ShowEveryRecordOnceAndTheLastFullPageEnds) {
    testing::MakeNumberedDatabase(path_, 4500);
    std::string error;
    const std::shared_ptr<EidDatabase> db = EidDatabase::Open(path_, error);
    ASSERT_TRUE(db) << error;
    EXPECT_EQ(db->CountRecords(), 4500);
    // 4500 records make pages of 2000, 2000 and 500. The second page starting with K2001 and the
    // last ending with K4500 also show the order of insertion; sorted as text, K999 would come
    // last.
    EidPageScan scan(db, 1, "");
    std::vector<std::size_t> sizes;
    std::vector<bool> full;
    std::string lastShown;
    for (int page = 0; page < 3; ++page) {
        const BrowserPage shown = scan.NextPage();
        sizes.push_back(shown.Rows.size());
        full.push_back(shown.Full);
        if (page == 1) {
            EXPECT_EQ(shown.Rows.front()[0], "K2001");
        }
        lastShown = shown.Rows.back()[0];
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2000, 2000, 500}));
    EXPECT_EQ(full, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(lastShown, "K4500");
    EXPECT_TRUE(scan.PastEnd());
    scan.Restart();
    EXPECT_EQ(scan.NextPage().Rows.front()[0], "K1");

    testing::MakeNumberedDatabase(path_, 2000);
    // With exactly 2000 records the only page is full and the scan already knows that it is at the
    // end, without having to return an empty page first.
    EidPageScan ends(EidDatabase::Open(path_, error), 1, "");
    EXPECT_TRUE(ends.NextPage().Full);
    EXPECT_TRUE(ends.PastEnd());
}

TEST_F(EidDatabaseTest, AssociatingShowsOnlyRecordsThatHoldTheNameWithCase) {
    const std::shared_ptr<EidDatabase> db = Open(
        "CREATE TABLE Device (Code TEXT PRIMARY KEY, PartName TEXT);"
        "INSERT INTO Device VALUES ('K1', 'SN7400N'), ('K2', 'sn7400n'), ('K3', NULL), ('K4', '7400');");
    ASSERT_TRUE(db);
    // Three of the four names contain "7400"; the NULL of K3 does not. "N7400" is left with K1
    // alone, since K2 has a small n. A pattern with an open bracket or a field number past the
    // last column gives no rows, while an empty name shows all records, K3 included.
    const BrowserPage page = EidPageScan(db, 1, "7400").NextPage();
    ASSERT_EQ(page.Rows.size(), 3U);
    EXPECT_EQ(page.Rows[1][0], "K2");
    EXPECT_EQ(EidPageScan(db, 1, "N7400").NextPage().Rows.size(), 1U);
    EXPECT_TRUE(EidPageScan(db, 1, "74[0").NextPage().Rows.empty());
    EXPECT_TRUE(EidPageScan(db, 9, "7400").NextPage().Rows.empty());
    EXPECT_EQ(EidPageScan(db, 1, "").NextPage().Rows.size(), 4U);
}

TEST_F(EidDatabaseTest, EveryKindOfTablePagesByItsKeyInItsOwnOrder) {
    // Mixed case and repeated first key values, so that an order that is not the key's shows.
    const std::string rows =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO Device SELECT i % 7, CASE WHEN i % 2 THEN 'x' ELSE 'X' END || (i * 37 % 1000), "
        "'N' || i FROM n;";
    const char* tables[] = {
        "CREATE TABLE Device (A INTEGER, B TEXT, Name TEXT, PRIMARY KEY (B)) WITHOUT ROWID;",
        "CREATE TABLE Device (A INTEGER, B TEXT, Name TEXT, PRIMARY KEY (A, B)) WITHOUT ROWID;",
        "CREATE TABLE Device (A INTEGER, B TEXT, Name TEXT, PRIMARY KEY (A DESC, B DESC)) WITHOUT ROWID;",
        "CREATE TABLE Device (A INTEGER, B TEXT COLLATE NOCASE, Name TEXT, PRIMARY KEY (A DESC, B)) "
        "WITHOUT ROWID;",
        "CREATE TABLE Device (A INTEGER, B TEXT, Name TEXT, PRIMARY KEY (A, B));",
    };
    for (const char* table : tables) {
        const auto db = Open(table + rows);
        ASSERT_TRUE(db) << table;
        const auto scanned = Connection(path_).Scan();
        ASSERT_EQ(scanned.size(), 300U);
        // Size 1 puts a page border after each record, 7 lets borders fall among equal values of
        // A, and 512 takes the table in one page. All have to give the order of the plain scan.
        for (const std::int32_t pageSize : {1, 7, 512})
            EXPECT_EQ(ReadInPages(*db, pageSize), scanned) << table;
    }
}

TEST_F(EidDatabaseTest, ALockHeldElsewhereIsToldInTheDatabasesOwnWords) {
    testing::MakeNumberedDatabase(path_, 10);
    std::string error;
    // Opened before the lock is taken, because opening under the lock is refused, as tested
    // further down.
    const auto db = EidDatabase::Open(path_, error);
    ASSERT_TRUE(db) << error;
    Connection other(path_);
    other.Exec("BEGIN EXCLUSIVE");
    // A failed count is -1, which can't be mistaken for the 0 of an empty table. After the
    // rollback the same object counts again, so a lock met once does not spoil it.
    EXPECT_EQ(db->CountRecords(), -1);
    EXPECT_FALSE(db->Records(kBeforeFirstRecord, 5));
    EXPECT_EQ(db->LastError(), "database is locked");
    EXPECT_FALSE(EidDatabase::Open(path_, error));
    EXPECT_NE(error.find("database is locked"), std::string::npos) << error;
    other.Exec("ROLLBACK");
    EXPECT_EQ(db->CountRecords(), 10);
}

TEST_F(EidDatabaseTest, AWriteAheadDatabaseIsReadWithoutAFileMadeBesideIt) {
    const auto folder = folder_.Path() / "shelf";
    std::filesystem::create_directories(folder);
    const auto path = folder / "WAL.EID";
    testing::MakeNumberedDatabase(path, 3);
    // The temporary connection closes at the end of this statement. As the last one on the file,
    // it takes its log and shared memory files away with it, which leaves the single file the next
    // check asks for.
    Connection(path).Exec("PRAGMA journal_mode = WAL");
    const auto listed = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    };
    ASSERT_EQ(listed(), std::vector<std::string>{"WAL.EID"});

    // In a folder this user may not write, even as root: the read goes in a child without the right.
    ::chmod(folder.c_str(), 0555);
    // The child gives up its rights without affecting the parent. It leaves through _exit on each
    // path, so that it runs neither the remaining tests nor the destructors that belong to the
    // parent, and its exit code tells which step failed.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!support::KeepToFileModes()) ::_exit(2);
        std::string error;
        const auto db = EidDatabase::Open(path, error);
        ::_exit(!db ? 3 : db->CountRecords() != 3 ? 4 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(folder.c_str(), 0755);
    // The folder can be written again before the exit status is asserted, so a failure here
    // doesn't leave it locked for the clean-up.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the child kept its rights; 3: refused; 4: records missing";
    EXPECT_EQ(listed(), std::vector<std::string>{"WAL.EID"});

    {
        std::string error;
        const auto db = EidDatabase::Open(path, error);
        ASSERT_TRUE(db) << error;
        EXPECT_EQ(db->CountRecords(), 3);
        EXPECT_EQ(listed(), std::vector<std::string>{"WAL.EID"}) << "nothing made while open";
    }
    EXPECT_EQ(listed(), std::vector<std::string>{"WAL.EID"});

    // A writer at work keeps records in its log that the file does not hold yet: they are read too.
    Connection writer(path);
    // Without automatic checkpoints K4 stays in the log, and `writer` has to remain open, since
    // closing the last connection would move it into the file. The count of 4 is the 3 records in
    // the file and the one in the log.
    writer.Exec("PRAGMA wal_autocheckpoint = 0; INSERT INTO Device VALUES ('K4', 'N4', NULL);");
    std::string error;
    const auto db = EidDatabase::Open(path, error);
    ASSERT_TRUE(db) << error;
    EXPECT_EQ(db->CountRecords(), 4);
}

TEST_F(EidDatabaseTest, ANameWithBlanksSignsAndUtf8IsOpenedAsItStands) {
    // In an SQLite URI "%" starts an escape, "?" the parameters and "#" a fragment, so this name
    // reaches the right file only if it is taken literally or escaped on the way.
    const auto path = folder_.Path() / "B\u00fcro 100% #1?.EID";
    testing::MakeNumberedDatabase(path, 2);
    std::string error;
    const auto db = EidDatabase::Open(path, error);
    ASSERT_TRUE(db) << error;
    EXPECT_EQ(db->CountRecords(), 2);
}

TEST_F(EidDatabaseTest, APipeOrADeviceIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);  // nobody writes it: a blocking open would never end
    // The two fail in different ways if let through: the pipe blocks as it is opened, while
    // /dev/zero opens at once and its data never ends.
    for (const std::filesystem::path& path : {path_, std::filesystem::path("/dev/zero")}) {
        std::string error;
        EXPECT_FALSE(EidDatabase::Open(path, error)) << path;
        EXPECT_NE(error.find("Can't open the database"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace massupdate
