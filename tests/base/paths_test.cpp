/*
 * Checks how raw path text becomes a file system path, how names and extensions are judged, and
 * how a path is spelled back for a message. Tables feed one row per call and print the failing
 * input. Only the lookup test needs real files, and it makes them in a temporary folder of its
 * own.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "base/paths.h"
#include "base/qt_text.h"
#include "support_temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(PathFromText, ReadsBackslashAndKeepsTheRoot) {
    struct Case {
        const char* Text;
        const char* Path;
    };
    // A trailing separator is dropped, yet a lone one survives as the root. The comparison goes
    // element by element, so the number of slashes between two names does not matter to it.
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
    // The dot in the folder lib.v2 must not count, and a leading dot alone starts no extension.
    EXPECT_EQ(base::ExtensionOf("/lib.v2/R0805.PACKAGE"), ".PACKAGE");
    EXPECT_EQ(base::ExtensionOf("/lib.v2/R0805"), "");
    EXPECT_EQ(base::ExtensionOf("/lib/.hidden"), "");
    // A missing extension is added, an existing one replaced: A.SYM becomes A.SYMBOL, not
    // A.SYM.SYMBOL.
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
    // Folders on the way are matched as well as the last name: LIB has to find Lib first.
    EXPECT_EQ(base::FindIgnoringCase(dir.Path() / "LIB" / "gates.part"), dir.Path() / "Lib" / "Gates.PART");
    EXPECT_EQ(base::FindIgnoringCase(dir.Path() / "Lib" / "Gates.PART"), dir.Path() / "Lib" / "Gates.PART");
    EXPECT_FALSE(base::FindIgnoringCase(dir.Path() / "lib" / "other.part"));
    EXPECT_EQ(base::PathForCreate(dir.Path() / "LIB" / "GATES.PART"), dir.Path() / "Lib" / "Gates.PART");
    // The missing last name stays as typed, but goes into the existing Lib instead of a second
    // folder LIB.
    EXPECT_EQ(base::PathForCreate(dir.Path() / "LIB" / "New.PART"), dir.Path() / "Lib" / "New.PART");
}

TEST(PathForMessage, ShowsTheFileSystemsNameInTheCodePage) {
    struct Case {
        const char* path;
        const char* shown;
    };
    const Case cases[] = {
        {"/home/ann/LIB/TTL.PART", "/home/ann/LIB/TTL.PART"},
        {"/home/J\u00FCrgen/M\u00FCll\u20AC/TTL.PART", "/home/J\xFCrgen/M\xFCll\x80/TTL.PART"},
        {"/lib/\u0141\u00F3d\u017A",
         "/lib/?\xF3"
         "d?"},                                            // a letter the code page lacks
        {"/lib/\u5E93/\U0001F600.PART", "/lib/?/?.PART"},  // one mark a character, however long
        {"/lib/\xFC\xFE.PART", "/lib/??.PART"},            // a name that is not UTF-8
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base::PathForMessage(c.path), c.shown) << c.path;
    }
    // Shown through the code page, a name it can hold reads as the file system's own.
    const fs::path path{"/home/J\u00FCrgen/M\u00FCll\u20AC"};
    EXPECT_EQ(base::ToQString(base::PathForMessage(path)), QString::fromStdString(path.string()));
}

}  // namespace
