/*
 * Checks the string-store entries through which the host tells which applications exist and which
 * are loaded, and the text form of a window's state record.
 */
#include <gtest/gtest.h>

#include <map>

#include "host/map_string_store.h"
#include "platform/host/registry.h"

namespace {

TEST(Registry, KeysAreFormedFromTheTrimmedUpperCasedId) {
    EXPECT_EQ(host::LoadedKey(" kvxspcvr "), "MW_KVXSPCVR");
    EXPECT_EQ(host::LoadedKey("KVXLIBSV"), "MW_KVXLIBSV");
}

TEST(Registry, PublishesTheListAndTheLoadedMarks) {
    test::MapStringStore store;
    store.Set("MW_KVXLIBED", "1");  // left by a host that ended badly
    const std::string_view ids[] = {"KVXLIBED", "KVXLIBSV"};
    host::PublishAppList(store, ids);
    EXPECT_EQ(store.Get("AllAps"), "KVXLIBED,KVXLIBSV");
    // Publishing the list also clears the marks: the stale "1" set above becomes "0".
    EXPECT_EQ(store.Get("MW_KVXLIBED"), "0");
    host::SetLoaded(store, "KVXLIBSV", true);
    // The lower-case id finds the mark because it is turned into the same key, MW_KVXLIBSV.
    EXPECT_TRUE(host::IsLoaded(store, "kvxlibsv"));
    host::SetLoaded(store, "KVXLIBSV", false);
    EXPECT_EQ(store.Get("MW_KVXLIBSV"), "0");
}

// The blank stands where a minus sign would: 0 gives ", 0" but -1 gives ",-1".
TEST(Registry, StateRecordPutsABlankBeforeNonNegativeNumbers) {
    EXPECT_EQ(host::FormatStateRecord("Zuzud32 - Library Viewer", 0, 0, 0, 0),
              "Zuzud32 - Library Viewer, 0, 0, 0, 0");
    EXPECT_EQ(host::FormatStateRecord("Zuzud32 - Library Viewer", 0, 0, -1, 1),
              "Zuzud32 - Library Viewer, 0, 0,-1, 1");
}

}  // namespace
