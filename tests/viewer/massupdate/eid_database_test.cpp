// The external information database: its fields, key, pages and seek, read-only.
#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "viewer/massupdate/eid_browser.h"
#include "viewer/massupdate/eid_database.h"
#include "viewer/massupdate/massupdate_fixture.h"

namespace massupdate {
namespace {

using testing::MakeDatabase;

class EidDatabaseTest : public ::testing::Test {
  protected:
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
    support::TempFolder folder_;
    std::filesystem::path path_ = folder_.Path() / "TEST.EID";
};

TEST_F(EidDatabaseTest, FieldsComeInTableOrderWithTheirSizesAndNullsReadEmpty) {
    const auto db = Open(
        "CREATE TABLE Device (\"Part \"\"No\"\"\" VARCHAR(24), Code CHAR(10) PRIMARY KEY, Price REAL, Note "
        "TEXT);"
        "INSERT INTO Device VALUES ('R1', 'K1', 1.5, NULL);");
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
    const auto missing = folder_.Path() / "MISSING.EID";
    std::string error;
    EXPECT_FALSE(EidDatabase::Open(missing, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(missing));
    testing::WriteFile(path_, "not a database at all, just text");
    EXPECT_FALSE(EidDatabase::Open(path_, error));
}

TEST_F(EidDatabaseTest, SeekBindsTheCodeAndFindsTheFirstEqualKey) {
    const auto db = Open(
        "CREATE TABLE Device (Code TEXT PRIMARY KEY, Name TEXT);"
        "INSERT INTO Device VALUES ('K1', 'one'), ('O''Brien', 'quote'), ('x'' OR ''1''=''1', 'trap');");
    ASSERT_TRUE(db);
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
    EidPageScan ends(EidDatabase::Open(path_, error), 1, "");
    EXPECT_TRUE(ends.NextPage().Full);
    EXPECT_TRUE(ends.PastEnd());
}

TEST_F(EidDatabaseTest, AssociatingShowsOnlyRecordsThatHoldTheNameWithCase) {
    const std::shared_ptr<EidDatabase> db = Open(
        "CREATE TABLE Device (Code TEXT PRIMARY KEY, PartName TEXT);"
        "INSERT INTO Device VALUES ('K1', 'SN7400N'), ('K2', 'sn7400n'), ('K3', NULL), ('K4', '7400');");
    ASSERT_TRUE(db);
    const BrowserPage page = EidPageScan(db, 1, "7400").NextPage();
    ASSERT_EQ(page.Rows.size(), 3U);
    EXPECT_EQ(page.Rows[1][0], "K2");
    EXPECT_EQ(EidPageScan(db, 1, "N7400").NextPage().Rows.size(), 1U);
    EXPECT_TRUE(EidPageScan(db, 1, "74[0").NextPage().Rows.empty());
    EXPECT_TRUE(EidPageScan(db, 9, "7400").NextPage().Rows.empty());
    EXPECT_EQ(EidPageScan(db, 1, "").NextPage().Rows.size(), 4U);
}

}  // namespace
}  // namespace massupdate
