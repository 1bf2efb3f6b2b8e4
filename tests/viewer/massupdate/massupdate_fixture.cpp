/*
 * Builds part libraries through the kernel and databases through SQLite, and reads parts back so
 * that tests can check what was stored. Parts pass through one kernel device id: the writer
 * creates a device there, saves it and deletes it before the next, and the reader loads into the
 * same id. WritePartLibrary starts the kernel itself; the functions that read a part do not. Both
 * kinds of file are made anew, with whatever stood at the path removed first.
 */
#include "viewer/massupdate/massupdate_fixture.h"

#include <sqlite3.h>

#include <fstream>

#include <gtest/gtest.h>

#include "common/kernel_text.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/objects.h"
#include "support/library_fixture.h"

namespace massupdate::testing {
namespace {

constexpr kernel::DeviceId kFixturePart = -77;

// `found` becomes true when the part opens, loads and reads; if the library or the part can't be
// opened it stays false and the record is blank. A library that was opened is closed in either
// case.
kernel::DeviceRec ReadLibraryPart(const std::filesystem::path& path, const std::string& name, bool& found) {
    kernel::DeviceRec rec{};
    found = false;
    const kernel::Library library = kernel::E_OpenLibrary(path, kernel::kPartLibTag, kernel::kLibRead);
    if (!library) return rec;
    if (const kernel::LibReader reader = kernel::E_OpenLibToRead(library, name))
        found =
            kernel::D_LoadDevice(kFixturePart, reader) != 0 && kernel::D_ReadDevice(kFixturePart, rec) != 0;
    kernel::E_CloseLibrary(library);
    return rec;
}

}  // namespace

void EnsureKernel() {
    support::EnsureKernel("MASSUPDATE");
}

void WritePartLibrary(const std::filesystem::path& path, const std::vector<FixturePart>& parts) {
    EnsureKernel();
    std::filesystem::remove(path);
    const kernel::Library library = kernel::E_OpenLibrary(path, kernel::kPartLibTag, kernel::kLibWrite);
    // A failed ASSERT returns from this function only; the calling test runs on unless it checks
    // for that itself.
    ASSERT_TRUE(library) << path;
    for (const auto& [name, text] : parts) {
        const kernel::DeviceId id = kernel::D_CreateDevice(kFixturePart, name, "U", text);
        ASSERT_NE(id, 0);
        // Works from the inside out: adds group "A" with symbol "NAND2", gets that group's pin
        // array and puts pin 1 into it, so each part has one group with one pin.
        kernel::D_AddPin(kernel::D_GroupPinArray(id, kernel::D_AddGroup(id, "A", "NAND2")), 1, "A");
        const kernel::LibWriter writer = kernel::E_OpenLibToWrite(library, name);
        ASSERT_TRUE(writer) << name;
        EXPECT_TRUE(kernel::D_SaveDevice(id, writer));
        kernel::E_CloseLibWrite(library);
        // Frees the shared id, on which the next round creates its device.
        kernel::OM_Delete(kernel::DB_DeviceMap(), id);
    }
    kernel::E_CloseLibrary(library);
}

std::string PartText(const std::filesystem::path& path, const std::string& name) {
    bool found = false;
    const kernel::DeviceRec rec = ReadLibraryPart(path, name, found);
    return found ? std::string(kernel::E_Text(rec.Text)) : std::string();
}

std::string PartPrefix(const std::filesystem::path& path, const std::string& name) {
    bool found = false;
    const kernel::DeviceRec rec = ReadLibraryPart(path, name, found);
    return found ? std::string(kernel::E_Text(rec.Prefix)) : std::string();
}

void MakeDatabase(const std::filesystem::path& path, const std::string& sql) {
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(result, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

void MakeNumberedDatabase(const std::filesystem::path& path, int count) {
    // The recursion yields 1 first and tests the bound only to go on, so a count of 3 gives K1 to
    // K3, and the count has to be at least 1.
    MakeDatabase(path,
                 "CREATE TABLE Device (Code VARCHAR(12) PRIMARY KEY, PartName VARCHAR(20), Note TEXT);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                     std::to_string(count) + ") INSERT INTO Device SELECT 'K' || i, 'N' || i, NULL FROM n;");
}

std::string ReadFile(const std::filesystem::path& path) {
    return support::ReadFile(path);
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream is flushed and closed at the end of the statement, so the text is in
    // the file on return; binary mode keeps line ends as given.
    std::ofstream{path, std::ios::binary} << text;
}

}  // namespace massupdate::testing
