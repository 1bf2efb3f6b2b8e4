#include "listgen/part_fields.h"

#include <gtest/gtest.h>

#include "common/symbol_entry.h"
#include "listgen/library_fixture.h"

namespace listgen {
namespace {

using testing::EncodePart;
using testing::EncodeSymbol;

struct PartCase {
    const char* What;
    testing::FixturePart Part;
    bool PackageFound;
    const char* PackageName;
    std::vector<std::string> Descriptions;
    std::vector<std::string> Symbols;
};

class PartFieldsTest : public ::testing::TestWithParam<PartCase> {};

TEST_P(PartFieldsTest, ReadsWhatTheKernelSaved) {
    const auto& c = GetParam();
    const PartFields fields = ReadPartFields(EncodePart(c.Part));
    EXPECT_EQ(fields.PackageFound, c.PackageFound);
    EXPECT_EQ(fields.PackageName, c.PackageName);
    EXPECT_EQ(fields.Descriptions, c.Descriptions);
    EXPECT_EQ(fields.GroupSymbols, c.Symbols);
}

const std::string kInfo = std::string{"Quad NAND"} + '\x80' + "X12" + '\x80' + "Q1";

INSTANTIATE_TEST_SUITE_P(
    Cases, PartFieldsTest,
    ::testing::Values(PartCase{"plain",
                               {"7400", "DIL14 " + kInfo, {{"A", "NAND2"}, {"B", "NAND2"}}},
                               true,
                               "DIL14          ",
                               {"Quad NAND", "X12", "Q1"},
                               {"NAND2          ", "NAND2          "}},
                      PartCase{"names that need the escape",
                               {"REG", "+5V", {{"A", "AP1"}, {"B", "-IN"}}},
                               true,
                               "+5V            ",
                               {},
                               {"AP1            ", "-IN            "}},
                      PartCase{"a package that looks like the marker",
                               {"P", "AS1", {{"A", "GAIN"}}},
                               true,
                               "AS1            ",
                               {},
                               {"GAIN           "}},
                      PartCase{"an empty part text", {"P", "", {}}, true, "               ", {}, {}},
                      PartCase{"a trailing separator gives an empty last field",
                               {"P", std::string{"SO8 A"} + '\x80', {}},
                               true,
                               "SO8            ",
                               {"A", ""},
                               {}},
                      PartCase{"a long symbol name is cut",
                               {"P", "SO8", {{"A", "VERYLONGSYMBOLNAME"}}},
                               true,
                               "SO8            ",
                               {},
                               {"VERYLONGSYMBOLN"}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(PartFieldsRawTest, WithoutTheMarkerThereIsNoPackageAndNoGroup) {
    const std::string data =
        std::string{"DIL8 x"} + '\0' + "SYM" + '\0' + "AP" + '\0' + "tail without NUL AS";
    const PartFields fields = ReadPartFields(data);
    EXPECT_FALSE(fields.PackageFound);
    EXPECT_TRUE(fields.Descriptions.empty());
    EXPECT_TRUE(fields.GroupSymbols.empty());
}

TEST(PartFieldsRawTest, AMarkerMayBeTheFieldBeforeTheNext) {
    const std::string data = std::string{"PKG"} + '\0' + "AS" + '\0' + "AP" + '\0';
    EXPECT_EQ(ReadPartFields(data).GroupSymbols, std::vector<std::string>{"AS             "});
}

TEST(SimCodeTest, ReadsTheCodeInEveryShapeOfEntry) {
    EXPECT_EQ(common::ReadSimCode(EncodeSymbol({"RES", 12})), 12);
    EXPECT_EQ(common::ReadSimCode(EncodeSymbol({"GAIN", -7})), -7);
    EXPECT_EQ(common::ReadSimCode(EncodeSymbol({"AIRCOIL", 300000})), 300000);
    EXPECT_EQ(common::ReadSimCode(std::string{"AB"} + '\0'), 0);
    EXPECT_EQ(common::ReadSimCode("AI"), 0);
    EXPECT_EQ(common::ReadSimCode(""), 0);
}

}  // namespace
}  // namespace listgen
