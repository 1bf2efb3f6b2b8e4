/*
 * Runs AppRegistry against an in-memory string store, a recorder for message boxes and a window
 * with a fixed caption. Applications meet through two keys per id: MW_ plus the id holds the
 * running flag, and the id alone holds a record of a caption and four numbers. The fixture reads
 * the list of ids once, so a test starts with three known applications and the registry's own id
 * among them. Tests then write the keys of the other ids and look at the answer, the boxes and
 * what is left in the store.
 */
#include <gtest/gtest.h>

#include "common/app_registry.h"
#include "fakes.h"

namespace {

class FixedWindow : public common::PublishedWindow {
  public:
    std::string Caption() const override { return "Zuzud32 - Library Viewer"; }
    std::int32_t WindowState() const override { return 0; }
};

class RegistryTest : public ::testing::Test {
  protected:
    RegistryTest() {
        store.Set("AllAps", "KVXLIBED,KVXLIBSV,KVXLIBSC");
        registry.SetWindow(&window);
        registry.AP_ReadAppList();
    }
    support::MemoryStore store;
    support::RecordingBoxes boxes;
    FixedWindow window;
    // Declared last because it is built from store and boxes, which must already exist; it is also
    // destroyed before them.
    common::AppRegistry registry{store, boxes, "KVXLIBSV"};
};

TEST_F(RegistryTest, ReadsTheListAndFindsItself) {
    EXPECT_EQ(registry.AppCount, 3);
    // Positions count from 1: KVXLIBSV is the second id in the list, and AppList[3] is the last.
    EXPECT_EQ(registry.AppIndex, 2);
    EXPECT_EQ(registry.AppList[3], "KVXLIBSC");
    store.Values.erase("AllAps");
    registry.AP_ReadAppList();
    // Without the AllAps key a second read drops the earlier three entries, and the busy check
    // then has nobody to ask.
    EXPECT_EQ(registry.AppCount, 0);
    EXPECT_FALSE(registry.AP_CheckOthersBusy(false).Busy);
}

TEST_F(RegistryTest, PublishesItsRecord) {
    registry.AP_PublishState(true, 0);
    EXPECT_EQ(store.Values["KVXLIBSV"], "Zuzud32 - Library Viewer, 0, 0, 0, 0");
    registry.ModalDepth = 1;
    registry.AP_PublishState(true, -1);
    // Numbers keep a column for the sign, so 0 is written as ", 0" but -1 as ",-1". The last
    // number is the modal depth.
    EXPECT_EQ(store.Values["KVXLIBSV"], "Zuzud32 - Library Viewer, 0, 0,-1, 1");
    registry.AP_PublishState(false, 0);
    EXPECT_EQ(store.Values["KVXLIBSV"], "");
}

TEST_F(RegistryTest, IsRunningReadsTheTrimmedUpperCaseKey) {
    store.Set("MW_KVXSPCVR", " 1 ");
    EXPECT_TRUE(registry.AP_IsRunning(" kvxspcvr "));
    store.Set("MW_KVXSPCVR", "0");
    EXPECT_FALSE(registry.AP_IsRunning("KVXSPCVR"));
    EXPECT_FALSE(registry.AP_IsRunning("NOBODY"));
}

TEST_F(RegistryTest, ReportsTheFirstBusyOtherApplication) {
    struct Case {
        const char* Record;
        bool Busy;
    };
    // The first number is the window state and does not count as busy; a nonzero value in one of
    // the three after it does. A bare caption or an empty record reads as idle.
    const Case cases[] = {{"X, 0, 0, 0, 1", true},
                          {"X, 1, 0, 0, 0", false},
                          {"X, 0,-1, 0, 0", true},
                          {"X, 0, 0,-1, 0", true},
                          {"X", false},
                          {"", false}};
    store.Set("MW_KVXLIBSC", "1");
    for (const Case& c : cases) {
        store.Set("KVXLIBSC", c.Record);
        boxes.Shown.clear();
        // Passing true asks quietly: the answer is the same, but no box appears. The call with
        // false below shows one.
        const auto answer = registry.AP_CheckOthersBusy(true);
        EXPECT_EQ(answer.Busy, c.Busy) << c.Record;
        EXPECT_TRUE(boxes.Shown.empty());
    }
    store.Set("KVXLIBSC", "Zuzud32 - Library Search Engine, 0, 0,-1, 0");
    const auto answer = registry.AP_CheckOthersBusy(false);
    EXPECT_TRUE(answer.Busy);
    EXPECT_EQ(answer.Caption, "Zuzud32 - Library Search Engine");
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, "Finish current operation for: Zuzud32 - Library Search Engine");
    EXPECT_EQ(boxes.Shown[0].Title, "Zuzud32");
    EXPECT_EQ(boxes.Shown[0].Style, common::kBoxExclamation + common::kBoxSystemModal);
}

// A record counts only while its MW_ flag says the application runs. KVXLIBED looks busy but has
// flag 0, so its record is emptied, and the registry's own busy record is skipped and left alone.
TEST_F(RegistryTest, NeverExaminesItselfAndClearsStaleRecords) {
    store.Set("MW_KVXLIBSV", "1");
    store.Set("KVXLIBSV", "Me, 0, 0,-1, 0");
    store.Set("MW_KVXLIBED", "0");
    store.Set("KVXLIBED", "Editor, 0,-1,-1, 0");
    EXPECT_FALSE(registry.AP_CheckOthersBusy(true).Busy);
    EXPECT_EQ(store.Values["KVXLIBED"], "");
    EXPECT_EQ(store.Values["KVXLIBSV"], "Me, 0, 0,-1, 0");

    store.Set("KVXLIBSC", "Search, 2, 0, 0, 3");
    // KVXLIBSC has no MW_ flag yet, so reading its state gives an empty caption and wipes the
    // record. It must be written again after the flag is set.
    EXPECT_EQ(registry.AP_ReadState("KVXLIBSC").Caption, "");
    EXPECT_EQ(store.Values["KVXLIBSC"], "");
    store.Set("MW_KVXLIBSC", "1");
    store.Set("KVXLIBSC", "Search, 2, 0, 0, 3");
    const auto state = registry.AP_ReadState("KVXLIBSC");
    EXPECT_EQ(state.Caption, "Search");
    EXPECT_EQ(state.WindowState, 2);
    EXPECT_EQ(state.ModalDepth, 3);
}

}  // namespace
