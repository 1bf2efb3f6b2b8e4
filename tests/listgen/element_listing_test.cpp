#include "listgen/element_listing.h"

#include <gtest/gtest.h>

#include "listgen/listing_support.h"

namespace listgen {
namespace {

using namespace listgen::testing;

class ElementListingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = FreshFolder("lib");
        WritePartLibrary(folder_ / "PA.PART",
                         {{"U1", "DIL8", {{"A", "OPAMP"}, {"B", "OPAMP"}, {"C", "GAIN"}}},
                          {"U2", "SO8", {{"A", "GAIN"}}}});
        WritePartLibrary(folder_ / "LONGPARTLIBRARYNAME.PART", {{"R1", "R0805", {{"A", "RES"}}}});
        WriteSymbolLibrary(folder_ / "S1.SYMBOL", {{"OPAMP", 12}, {"GAIN", -7}, {"UNUSED", 0}});
        WriteSymbolLibrary(folder_ / "S2.SYMBOL", {{"OPAMP", 5}});
        WriteSymbolLibrary(folder_ / "P1.PACKAGE", {{"SO8", 0}, {"DIL8", 0}});
        WriteSymbolLibrary(folder_ / "P2.PACKAGE", {{"R0805", 0}});
    }

    ListingRequest Request(ListKind kind, const std::vector<std::string>& files) const {
        auto request = RequestFor(kind, folder_, files);
        request.PartLibFiles = {"PA.PART", "LONGPARTLIBRARYNAME.PART"};
        request.OptionChecked = {true, true, true, true};
        return request;
    }

    std::filesystem::path folder_;
};

TEST_F(ElementListingTest, SymbolsWithCodesLibrariesAndUsedInLists) {
    auto request = Request(ListKind::Symbols, {"S1.SYMBOL", "S2.SYMBOL"});
    request.SimCodeColumn = request.UsedInColumn = true;
    StringSink sink;
    ASSERT_EQ(RunOn(request, sink).Status, RunStatus::Done);

    const std::string use = B15 + "\t" + std::string(10, ' ') + "\t";
    EXPECT_EQ(sink.Text, Lines({
                             "*** SYMBOLS IN Zuzud32 LIBRARIES ***\r\n",
                             "Symbol Name\tSim.Code  \tPart Name(s) \tLibrary File Name",
                             Rule + "\r\n",
                             "GAIN           \t-7        \t" + B15 + "\tS1.SYMBOL",
                             use + "U1             \t(pa.part)",
                             use + "U2             \t(pa.part)",
                             " ",
                             // Equal names keep the order the element sort gives them.
                             "OPAMP          \t 5        \t" + B15 + "\tS2.SYMBOL",
                             use + "U1             \t(pa.part)",
                             " ",
                             "OPAMP          \t 12       \t" + B15 + "\tS1.SYMBOL",
                             use + "U1             \t(pa.part)",
                             " ",
                             "UNUSED         \t   -      \t" + B15 + "\tS1.SYMBOL",
                             use + "not used       \t()",
                             " ",
                             Rule,
                         }));
}

TEST_F(ElementListingTest, PackagesOfTheSelectedFilesWithoutUsedInLists) {
    auto request = Request(ListKind::Packages, {"P1.PACKAGE", "P2.PACKAGE"});
    request.ListAllFiles = false;
    request.Files[0].Selected = true;
    StringSink sink;
    ASSERT_EQ(RunOn(request, sink).Status, RunStatus::Done);
    EXPECT_EQ(sink.Text, Lines({
                             "*** PACKAGES IN Zuzud32 LIBRARIES ***\r\n",
                             "Package Name\tLibrary File Name",
                             Rule + "\r\n",
                             "DIL8           \tP1.PACKAGE",
                             "SO8            \tP1.PACKAGE",
                             " ",
                             Rule,
                         }));
}

TEST_F(ElementListingTest, PackagesWithUsedInListsCutLongLibraryNames) {
    auto request = Request(ListKind::Packages, {"P1.PACKAGE", "P2.PACKAGE"});
    request.UsedInColumn = true;
    request.OptionChecked[1] = false;
    StringSink sink;
    ASSERT_EQ(RunOn(request, sink).Status, RunStatus::Done);
    EXPECT_EQ(sink.Text, Lines({
                             "*** PACKAGES IN Zuzud32 LIBRARIES ***\r\n",
                             "Package Name\tPart Name(s) ",
                             Rule + "\r\n",
                             "DIL8           \t" + B15,
                             B15 + "\tU1             \t(pa.part)",
                             " ",
                             "R0805          \t" + B15,
                             B15 + "\tR1             \t(longpartlibrary)",
                             " ",
                             "SO8            \t" + B15,
                             B15 + "\tU2             \t(pa.part)",
                             " ",
                             Rule,
                         }));
}

TEST_F(ElementListingTest, EmptySelectedLibrariesStillGiveTitleHeadingsAndRule) {
    WriteSymbolLibrary(folder_ / "E.SYMBOL", {});
    auto request = Request(ListKind::Symbols, {"E.SYMBOL"});
    StringSink sink;
    ASSERT_EQ(RunOn(request, sink).Status, RunStatus::Done);
    EXPECT_EQ(sink.Text, Lines({"*** SYMBOLS IN Zuzud32 LIBRARIES ***\r\n", "Symbol Name\tLibrary File Name",
                                Rule + "\r\n", " ", Rule}));
}

TEST_F(ElementListingTest, ADamagedPartLibraryEndsTheReferenceCollection) {
    std::filesystem::resize_file(folder_ / "PA.PART", 30);
    auto request = Request(ListKind::Symbols, {"S1.SYMBOL"});
    request.UsedInColumn = true;
    StringSink sink;
    const auto outcome = RunOn(request, sink);
    EXPECT_EQ(outcome.Status, RunStatus::ReadFailed);
    EXPECT_EQ(outcome.FailedFile, folder_ / "PA.PART");
}

TEST_F(ElementListingTest, CancelDuringTheReferenceCollectionStopsBeforeAnyElementRow) {
    auto request = Request(ListKind::Symbols, {"S1.SYMBOL"});
    request.UsedInColumn = true;
    // The run serves its messages once before it reads anything; the Cancel click comes after.
    for (const int servings : {2, 3, 4}) {
        int served = 0;
        RunHooks hooks;
        hooks.PumpEvents = [&] { ++served; };
        hooks.StopRequested = [&] { return served >= servings; };
        StringSink sink;
        EXPECT_EQ(RunOn(request, sink, hooks).Status, RunStatus::Stopped) << servings;
        EXPECT_EQ(sink.Text, "*** SYMBOLS IN Zuzud32 LIBRARIES ***\r\n\r\n") << servings;
    }
}

}  // namespace
}  // namespace listgen
