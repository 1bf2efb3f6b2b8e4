/*
 * Writes model tables as text files, loads them and follows their exports through kernel
 * addresses. LoadText deletes the file before it returns, so what the tests read afterwards comes
 * from memory. ExportStatus leads to a count and the export names, and a model's own export leads
 * to its record, name and items. A failed load must return 0 and also clear the table loaded
 * before it.
 */
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kernel_fixture.h"
#include "platform/kernel/store/model_table.h"

namespace kernel::testing {
namespace {

namespace fs = std::filesystem;

// The value starts at 0 and stays so when the copy fails, so a bad address reads as 0.
std::int32_t ReadInt(Address address) {
    std::int32_t value = 0;
    E_MemCopy(std::as_writable_bytes(std::span(&value, 1)), address);
    return value;
}

class ModelTableTest : public KernelTest {
  protected:
    std::int32_t LoadText(const std::string& text) {
        const fs::path path =
            fs::temp_directory_path() / ("zuz-models-" + std::to_string(::getpid()) + ".DLL");
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before it is loaded. Binary mode keeps line ends as the test gives them.
        std::ofstream(path, std::ios::binary) << text;
        const std::int32_t loaded = E_LoadModels(path);
        fs::remove(path);
        return loaded;
    }
};

TEST_F(ModelTableTest, ExportsLeadToTheModelsAsTheirCallersWalkThem) {
    ASSERT_TRUE(LoadText("ZUZUD32 MODELS 1\r\n# code, name, items\n\n 12 , R , 1, 2\n-7,NMOS,D,G,S\n"));
    const Address status = E_CallDLL(E_FindExport("ExportStatus"));
    ASSERT_TRUE(status);
    ASSERT_EQ(ReadInt(status), 2);
    std::vector<std::string> names;
    // The addresses of the names follow the count, four bytes each, so name i is found at status +
    // 4 * i.
    for (std::int32_t i = 1; i <= 2; ++i) names.emplace_back(E_Text(Address{ReadInt(status + 4 * i)}));
    EXPECT_EQ(names, (std::vector<std::string>{"Export_12", "Export_M7"}));

    const Address record = E_CallDLL(E_FindExport("Export_M7"));
    // Twenty bytes reach to the end of the items address at offset 16; byte 11 holds the item
    // count.
    std::array<std::byte, 20> bytes{};
    ASSERT_TRUE(E_MemCopy(bytes, record));
    EXPECT_EQ(E_Text(Address{ReadInt(record)}), "NMOS");
    EXPECT_EQ(std::to_integer<int>(bytes[11]), 3);
    const Address items{ReadInt(record + 16)};
    EXPECT_EQ(E_Text(Address{ReadInt(items)}), "D");
    // Items are 8 bytes apart: S is the third, at 2 * 8.
    EXPECT_EQ(E_Text(Address{ReadInt(items + 16)}), "S");
    EXPECT_LT(record.Value, E_SysTable(0).Value) << "the image lies below the tables";

    E_FreeModels();
    EXPECT_EQ(E_FindExport("ExportStatus"), Address{});
    EXPECT_EQ(E_Text(record), "");
    EXPECT_EQ(E_CallDLL(record), Address{});
}

TEST_F(ModelTableTest, AnyOtherFormIsSkippedAndLeavesNoExports) {
    // Holds 256 items in spite of its name, one more than a model may have. The uses outside the
    // bad list cut off the last one.
    const std::string items255 = [] {
        std::string line = "1,BIG";
        for (int i = 0; i < 256; ++i) line += ",x";
        return line;
    }();
    // The explicit length 23 near the end keeps the NUL in the string: 17 bytes of heading line
    // and 6 of model line.
    const std::string bad[] = {
        "",
        "MZ\x90\0\x03",
        "ZUZUD32 MODELS 2\n1,R\n",
        " ZUZUD32 MODELS 1\n1,R\n",
        "ZUZUD32 MODELS 1\n0,ZERO\n",
        "ZUZUD32 MODELS 1\n1,R\n1,AGAIN\n",
        "ZUZUD32 MODELS 1\nx,R\n",
        "ZUZUD32 MODELS 1\n1\n",
        "ZUZUD32 MODELS 1\n1,\n",
        "ZUZUD32 MODELS 1\n99999999999,R\n",
        "ZUZUD32 MODELS 1\n" + items255 + "\n",
        // A name cut at its NUL, or at a lone CR by another reader.
        std::string("ZUZUD32 MODELS 1\n1,R\0X\n", 23),
        "ZUZUD32 MODELS 1\n1,R\rX\n",
    };
    // A good table is loaded first, so an export that outlived the failed load would be found.
    ASSERT_TRUE(LoadText("ZUZUD32 MODELS 1\n5,C\n"));
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LoadText(text), 0);
        EXPECT_EQ(E_FindExport("ExportStatus"), Address{}) << "no export of an earlier table lingers";
    }
    EXPECT_EQ(E_LoadModels("/no/such/models.DLL"), 0);
    // A table whose image would pass 1 MiB.
    std::string large = "ZUZUD32 MODELS 1\n";
    // The lines have different codes and the allowed 255 items, so size is what makes this table
    // fail. At 8 bytes an item, 500 * 255 items take 1,020,000 bytes before any record or text.
    for (int code = 1; code <= 500; ++code)
        large += std::to_string(code) + items255.substr(1, items255.size() - 3) + "\n";
    EXPECT_EQ(LoadText(large), 0);
    // 255 items is the most a model may have; an empty table is a table.
    EXPECT_TRUE(LoadText("ZUZUD32 MODELS 1\n" + items255.substr(0, items255.size() - 2) + "\n"));
    EXPECT_TRUE(LoadText("ZUZUD32 MODELS 1"));
    EXPECT_EQ(ReadInt(E_CallDLL(E_FindExport("ExportStatus"))), 0);
}

TEST(ModelExportNameTest, NamesCarryTheCodeFromTheEighthCharacter) {
    EXPECT_EQ(impl::ModelExportName(12), "Export_12");
    EXPECT_EQ(impl::ModelExportName(-7), "Export_M7");
    // The magnitude of INT32_MIN doesn't fit a signed 32-bit integer, so negating the code in that
    // type would overflow.
    EXPECT_EQ(impl::ModelExportName(INT32_MIN), "Export_M2147483648");
}

}  // namespace
}  // namespace kernel::testing
