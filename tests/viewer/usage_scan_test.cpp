/*
 * Checks the searches that read part libraries as raw records: where a symbol or package is used,
 * and which parts are aliases of one another. A UsageScan is given its target once and adds up
 * hits and report text over successive ScanLibrary calls. The alias search has two steps:
 * ReadAliasProbe takes a key from one part, and FindAliases compares that key with the parts of a
 * library. The libraries are written afresh for the tests, and the last test damages one by hand.
 */
#include "viewer/usage_scan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "common/lib_directory.h"
#include "viewer/library_fixture.h"

namespace viewer {
namespace {

using namespace viewer::testing;

class RawScans : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = FreshFolder("lib");
        // Names that look like the record's own tags, or hide from the raw reads.
        WritePartLibrary(folder_ / "A.PART", {{"AS324", "DIL14 Quad op amp", {{"A", "GAIN"}, {"B", "GAIN"}}},
                                              {"AP1", "ASIC", {{"AP1", "R10"}}},
                                              {"REG", "TO220", {{"A", "+5V"}}},
                                              {"LM324", "DIL14 Other text", {{"A", "GAIN"}, {"B", "GAIN"}}}});
        // AS324 matches its namesake in A.PART except for the information text, while X324 differs
        // in its package.
        WritePartLibrary(folder_ / "B.PART", {{"AS324", "DIL14", {{"A", "GAIN"}, {"B", "GAIN"}}},
                                              {"X324", "SO14", {{"A", "GAIN"}, {"B", "GAIN"}}},
                                              {"R1", "R0805", {{"A", "R1"}}}});
    }
    std::filesystem::path folder_;
};

TEST_F(RawScans, WhereUsedByGroupSymbolAndByPackage) {
    UsageScan scan(UsageKind::Symbol, "GAIN");
    scan.ScanLibrary(folder_ / "A.PART");
    scan.ScanLibrary(folder_ / "MISSING.PART");
    scan.ScanLibrary(folder_ / "B.PART");
    // AS324 and LM324 in the first library, AS324 and X324 in the last; the missing file adds
    // nothing and does not stop the scan.
    EXPECT_EQ(scan.Hits(), 4) << "a part with two groups of the symbol counts once";
    const std::string a = (folder_ / "A.PART").string();
    // Searching backwards from position 0 can match just there, so this tests how the report
    // begins.
    EXPECT_EQ(
        scan.Report().rfind(" Symbol GAIN is used in following Parts:\r\nLibrary: " + a + "\r\nAS324", 0), 0U)
        << scan.Report();
    EXPECT_NE(scan.Report().find("LM324           \t\r\nLibrary: "), std::string::npos) << scan.Report();

    UsageScan r1(UsageKind::Symbol, "R1");
    r1.ScanLibrary(folder_ / "A.PART");
    EXPECT_EQ(r1.Hits(), 0) << "R10 holds R1 but is not it";
    UsageScan asic(UsageKind::Package, "ASIC");
    asic.ScanLibrary(folder_ / "A.PART");
    EXPECT_EQ(asic.Hits(), 1);
    UsageScan dil(UsageKind::Package, "DIL14");
    dil.ScanLibrary(folder_ / "A.PART");
    EXPECT_EQ(dil.Hits(), 2) << "the part name AS324 is no marker";
    UsageScan supply(UsageKind::Symbol, "+5V");
    supply.ScanLibrary(folder_ / "A.PART");
    EXPECT_EQ(supply.Hits(), 1) << "a symbol whose name begins with a sign";
}

TEST_F(RawScans, AFifthHitStartsANewLine) {
    std::vector<FixturePart> parts;
    for (int i = 0; i < 5; ++i) parts.push_back({"P" + std::to_string(i), "DIL8", {{"A", "GAIN"}}});
    WritePartLibrary(folder_ / "C.PART", parts);
    UsageScan scan(UsageKind::Symbol, "GAIN");
    scan.ScanLibrary(folder_ / "C.PART");
    // Four names fill a line, so P0 to P3 share the first and P4 opens the second. Names are
    // padded to 16 characters before the tab.
    EXPECT_TRUE(scan.Report().ends_with("P3              \t\r\nP4              \t")) << scan.Report();
}

TEST_F(RawScans, AliasesShareThePackageAndEverythingFromTheMarkerOn) {
    const AliasProbe probe = ReadAliasProbe(folder_ / "A.PART", "AS324");
    ASSERT_TRUE(probe.Key);
    EXPECT_EQ(probe.Package, "DIL14");
    EXPECT_EQ(probe.FirstSymbol, "GAIN");
    // The part's own name is passed so that it is not listed as its own alias. For another library
    // the name is empty, and the AS324 there counts.
    const auto own = FindAliases(probe, folder_ / "A.PART", "AS324");
    ASSERT_EQ(own.size(), 1U);
    EXPECT_EQ(own[0].Name, "LM324") << "other information strings, same pinout";
    EXPECT_EQ(own[0].Library, "A.PART");
    const auto other = FindAliases(probe, folder_ / "B.PART", "");
    ASSERT_EQ(other.size(), 1U) << "X324 is on another package";
    EXPECT_EQ(other[0].Name, "AS324");
    EXPECT_FALSE(ReadAliasProbe(folder_ / "A.PART", "NONE").Key);
    // A probe without a key matches nothing, rather than all parts that lack one.
    EXPECT_TRUE(FindAliases(ReadAliasProbe(folder_ / "A.PART", "NONE"), folder_ / "B.PART", "").empty());
}

TEST(AliasKey, ARecordWithoutTheMarkerHasNone) {
    // The length is given because the record holds zero bytes, at the first of which a plain C
    // string would end. It includes the literal's closing zero.
    EXPECT_FALSE(AliasKey(std::string("#X\0 DIL8\0", 10)));
    EXPECT_FALSE(AliasKey(""));
    const auto key = AliasKey(std::string("#X\0 DIL8 a\0AS\0G\0AP\0", 20));
    ASSERT_TRUE(key);
    // The key is the package, a zero byte and everything from AS on; the name #X and the
    // information "a" are left out.
    EXPECT_EQ(*key, std::string("DIL8\0AS\0G\0AP\0", 14));
}

TEST(RawRecords, EntriesOutsideTheFileAreSkipped) {
    const auto folder = FreshFolder("lib");
    WritePartLibrary(folder / "A.PART", {{"P1", "DIL8", {{"A", "GAIN"}}}, {"P2", "DIL8", {{"A", "GAIN"}}}});
    // Point the second entry's data beyond the end of the file.
    std::string bytes;
    {
        std::ifstream in(folder / "A.PART", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto table = common::ParseLibDirectory(bytes, bytes.size());
    ASSERT_TRUE(table);
    std::int32_t directory = 0;
    std::memcpy(&directory, bytes.data() + 12, 4);
    // Skips one whole entry to reach the second, then goes 20 bytes in to its length field.
    const std::size_t second = static_cast<std::size_t>(directory) + common::kLibDirEntrySize + 20;
    // 1048576 bytes, far more than this small file holds.
    const std::int32_t length = 1 << 20;
    std::memcpy(bytes.data() + second, &length, 4);
    std::ofstream(folder / "A.PART", std::ios::binary) << bytes;
    UsageScan scan(UsageKind::Symbol, "GAIN");
    scan.ScanLibrary(folder / "A.PART");
    // P1 is still counted, so a bad entry is passed over without ending the scan.
    EXPECT_EQ(scan.Hits(), 1);
}

}  // namespace
}  // namespace viewer
