#include <gtest/gtest.h>

#include <fstream>

#include "base/paths.h"
#include "support_temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(PathFromText, ReadsBackslashAndKeepsTheRoot) {
    struct Case {
        const char* Text;
        const char* Path;
    };
    const Case cases[] = {
        {"\\", "/"},
        {"/", "/"},
        {"/usr\\lib\\", "/usr/lib"},
        {"a\\\\b//c", "a/b/c"},
        {"C:\\Zuzud32\\LIB", "C:/Zuzud32/LIB"},
        {"", ""},
        {"/a,b/c d", "/a,b/c d"},
    };
    for (const Case& c : cases) EXPECT_EQ(base::PathFromText(c.Text), fs::path(c.Path)) << c.Text;
}

TEST(Extension, LooksInTheFileNameOnly) {
    EXPECT_EQ(base::ExtensionOf("/lib.v2/R0805.PACKAGE"), ".PACKAGE");
    EXPECT_EQ(base::ExtensionOf("/lib.v2/R0805"), "");
    EXPECT_EQ(base::ExtensionOf("/lib/.hidden"), "");
    EXPECT_EQ(base::WithExtension("/lib.v2/R0805", ".SYMBOL"), fs::path("/lib.v2/R0805.SYMBOL"));
    EXPECT_EQ(base::WithExtension("/lib/A.SYM", ".SYMBOL"), fs::path("/lib/A.SYMBOL"));
}

TEST(PlainFileName, RefusesBothSeparators) {
    EXPECT_TRUE(base::IsPlainFileName("GATES.PART"));
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "/x"})
        EXPECT_FALSE(base::IsPlainFileName(bad)) << bad;
}

TEST(FindIgnoringCase, FindsTheExistingSpelling) {
    const support::TempDir dir;
    fs::create_directories(dir.Path() / "Lib");
    std::ofstream(dir.Path() / "Lib" / "Gates.PART") << "x";
    EXPECT_EQ(base::FindIgnoringCase(dir.Path() / "LIB" / "gates.part"), dir.Path() / "Lib" / "Gates.PART");
    EXPECT_EQ(base::FindIgnoringCase(dir.Path() / "Lib" / "Gates.PART"), dir.Path() / "Lib" / "Gates.PART");
    EXPECT_FALSE(base::FindIgnoringCase(dir.Path() / "lib" / "other.part"));
    EXPECT_EQ(base::PathForCreate(dir.Path() / "LIB" / "GATES.PART"), dir.Path() / "Lib" / "Gates.PART");
    EXPECT_EQ(base::PathForCreate(dir.Path() / "LIB" / "New.PART"), dir.Path() / "Lib" / "New.PART");
}

}  // namespace
