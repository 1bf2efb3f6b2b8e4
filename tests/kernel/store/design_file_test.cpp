/*
 * Saves designs to disk, loads them back, and checks what survives, what is refused and what is
 * left in the folder. The fixture builds a sample design, turns it into bytes through a real file
 * and feeds edited bytes back to the loader. Tests that edit bytes renew the trailing checksum
 * when they want the loader to get past it. The save tests look at the folder afterwards, since a
 * save must end with the old or the new file whole and no temporary file of its own beside it.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "kernel_fixture.h"
#include "support/file_size_limit.h"

namespace kernel::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

// Gives each test a folder named after the process and the test, so tests running side by side do
// not meet. The base class has opened the design "TEST" before a test body starts.
class DesignFileTest : public KernelTest {
  protected:
    void SetUp() override {
        KernelTest::SetUp();
        folder_ =
            fs::temp_directory_path() / ("zuz-design-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Several tests count the files in the folder, so anything left under the same name has to
        // go first.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A design with something of every kind the file holds.
    void BuildSample() {
        // The fresh symbol gets id 1 and the part below also gets id 1, because symbols and parts
        // are numbered separately. The tests look both up by that number.
        const SymbolId symbol = S_CreateSymbol(0, "NAND");
        S_InsertEntry(symbol, 0, 100, 200);
        S_ChangeEntryAttrib(symbol, 1, "A", 1);
        S_ChangeEntrySimName(symbol, 1, "IN\x80");
        OA_Add(S_SymbolItemArray(symbol),
               I_MakeText(0, 0, 0, 800, 1000, "NAME", kItemNameText | kMarkShown, 96, 0));
        // The ids -1 here and -20 below are work ids, which a save leaves out. The padstack key
        // -100 is outside that range and is expected back after loading.
        S_CreateSymbol(-1, "WORK");
        // The explicit length of 10 covers the text with its 0x80 byte, so the round trip also
        // checks a byte outside ASCII.
        const DeviceId part = D_CreateDevice(0, "7400", "U", std::string("DIP14\x80info", 10));
        D_AddGroup(part, "A", "NAND");
        D_AddPin(D_GroupPinArray(part, 1), 1, "A");
        D_CreateDevice(-20, "WORKPART", "", "");
        const Object padstack = S_MakePadStack();
        S_ChangePadStackHole(padstack, 90000, 1);
        OM_Add(DB_PadStackMap(), padstack, -100);
        O_Rename(OA_Object(DB_LayerArray(), 4), "INNER1");

        ASSERT_EQ(DB_AddHierarchy(0, "SUB"), 2);
        // Components go into the current hierarchy, so this has to come before they are added. It
        // also gives the round trip a current hierarchy other than 1 to restore.
        ASSERT_TRUE(DB_SetCurHier(2));
        ASSERT_EQ(DB_AddPage(2, 0, "P"), 1);
        ASSERT_EQ(C_AddComponent(5, "U1", {part, symbol, 0, 10, 20, 90000, 1}), 5);
        ASSERT_EQ(L_AddComponent(0, "U1", {part, 77, 0, -10, -20, 0, 0}), 1);
        OA_Add(L_CompTextArray(1), I_MakeText(0, 0, 0, 1, 1, "U1", 1, 96, 0));
        OA_Add(DB_LayoutTextArray(), I_MakeText(3, 4, 0, 1, 1, "BOARD", 1, 97, 0));

        const std::int32_t visible = 0x0000FFFF;
        E_MemCopy(E_SysTable(11), std::as_bytes(std::span(&visible, 1)));
        const TextSizeRec size{1, 2, 3};
        // Byte 12 * 5 = 60 is where the round-trip test reads this record back, expecting 3 as its
        // last value.
        E_MemCopy(DB_TextSizeTable() + 12 * 5, std::as_bytes(std::span(&size, 1)));
    }

    // Writes the open design to design.qpb and returns the file's bytes. It returns a value, so it
    // has to use EXPECT_TRUE: the ASSERT macros compile only in functions returning void.
    Bytes Saved() {
        const fs::path path = folder_ / "design.qpb";
        EXPECT_TRUE(DB_SaveDataBase(path));
        std::ifstream in(path, std::ios::binary);
        return Bytes{std::istreambuf_iterator<char>(in), {}};
    }

    // Loads the bytes as a file; the result of DB_LoadDataBase.
    std::int32_t LoadBytes(const Bytes& bytes) {
        const fs::path path = folder_ / "probe.qpb";
        // The unnamed stream is closed at the end of this statement, so the bytes have reached the
        // file before the load opens it.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return DB_LoadDataBase(path);
    }

    // Recomputes the CRC-32 over everything but the last four bytes and stores it in those four,
    // lowest byte first: 0x11223344 becomes 44 33 22 11. The buffer must already have four bytes
    // at its end to overwrite, or the size subtraction wraps around.
    static void Reseal(Bytes& bytes) {
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size() - 4)));
        for (int i = 0; i < 4; ++i)
            bytes[bytes.size() - 4 + static_cast<std::size_t>(i)] = static_cast<char>(crc >> (8 * i));
    }

    fs::path folder_;
};

TEST_F(DesignFileTest, RoundTripKeepsTheWholeDesignButWorkIds) {
    BuildSample();
    const Bytes first = Saved();
    // Another design takes the place of the sample, so whatever the checks below find must have
    // come from the file.
    ASSERT_TRUE(DB_CreateDataBase("OTHER", "H", "P"));
    ASSERT_TRUE(LoadBytes(first));

    EXPECT_EQ(NameOf(DB_DataBase()), "TEST");
    EXPECT_EQ(DB_CurHier(), 2);
    EXPECT_EQ(S_Symbol(-1), Object{}) << "work symbols are left out";
    EXPECT_EQ(D_Device(-20), Object{});
    EntryRec pin;
    ASSERT_TRUE(S_ReadEntry(1, 1, pin));
    EXPECT_EQ(Text(pin.SimNamePtr), "IN\x80");
    // The item was made with kItemNameText and kMarkShown together, and just the first of them may
    // come back.
    EXPECT_EQ(O_GetStatus(S_SymbolItem(1, 1)), kItemNameText) << "working marks are not saved";
    DeviceRec part;
    ASSERT_TRUE(D_ReadDevice(1, part));
    EXPECT_EQ(Text(part.Text), std::string("DIP14\x80info", 10));
    PadStackRec hole;
    ASSERT_TRUE(S_ReadPadStack(OM_Object(DB_PadStackMap(), -100), hole));
    EXPECT_EQ(hole.HoleDiameter, 90000);
    EXPECT_EQ(NameOf(OA_Object(DB_LayerArray(), 4)), "INNER1");
    EXPECT_EQ(NameOf(C_Component(5)), "U1");
    LayCompRec layout;
    ASSERT_TRUE(L_ReadComponent(1, layout));
    EXPECT_EQ(layout.PackageId, 77);
    EXPECT_EQ(OA_GetCount(L_CompTextArray(1)), 1);
    ItemRec text;
    ASSERT_EQ(I_ReadItem(T_LayoutText(1), text), kItemText);
    EXPECT_EQ(Text(text.P3), "BOARD");
    std::int32_t visible = 0;
    E_MemCopy(std::as_writable_bytes(std::span(&visible, 1)), E_SysTable(11));
    EXPECT_EQ(visible, 0xFFFF);
    TextSizeRec size;
    E_MemCopy(std::as_writable_bytes(std::span(&size, 1)), DB_TextSizeTable() + 60);
    EXPECT_EQ(size.LineWidth, 3);

    // This second save is made from the loaded design, so equal bytes also cover content that the
    // checks above do not look at.
    EXPECT_EQ(Saved(), first) << "saving again gives the same bytes";
    // The sample used fresh id 1 for "NAND". Had the counter not been stored, this call could hand
    // out 1 again and replace that symbol.
    EXPECT_EQ(S_CreateSymbol(0, "NEXT"), 2) << "the id counters came back";
}

TEST_F(DesignFileTest, DamageOrANewerVersionChangesNothing) {
    BuildSample();
    const Bytes good = Saved();
    // This design has to outlive each refused load below, which means a load may not touch the
    // open design before it has accepted the whole file.
    ASSERT_TRUE(DB_CreateDataBase("KEPT", "H", "P"));
    const SymbolId kept = S_CreateSymbol(0, "KEPT");

    std::vector<std::pair<std::string, Bytes>> damaged;
    // Starts at length 0, so an empty file is among the cases.
    for (std::size_t length = 0; length < good.size(); length += 7)
        damaged.emplace_back("cut", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length)));
    for (std::size_t at = 0; at < good.size(); at += 5) {
        Bytes flipped = good;
        // Flips a single bit in one byte, which a CRC-32 is certain to notice.
        flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
        damaged.emplace_back("flip " + std::to_string(at), flipped);
    }
    Bytes newer = good;
    // Byte 8 holds the format version. With the checksum renewed, the version is the sole reason
    // left to refuse the file.
    newer[8] = 2;
    Reseal(newer);
    damaged.emplace_back("newer", newer);
    // A symbol count far larger than the file, under a good checksum: refused without a huge allocation.
    Bytes huge(good.begin(), good.begin() + 12);
    // After the 12 bytes of header come section number 5, its length 4, and the count 0xFFFFFFF0,
    // each with the lowest byte first. The last four zeros are room for the checksum that Reseal
    // writes.
    for (const char byte : {5, 0, 0, 0, 4, 0, 0, 0, -16, -1, -1, -1, 0, 0, 0, 0}) huge.push_back(byte);
    Reseal(huge);
    damaged.emplace_back("count", huge);

    for (const auto& [what, bytes] : damaged) {
        SCOPED_TRACE(what);
        EXPECT_EQ(LoadBytes(bytes), 0);
    }
    // A path that does not exist and a path that is a folder are refused by return value, like
    // damaged content.
    EXPECT_EQ(DB_LoadDataBase(folder_ / "missing.qpb"), 0);
    EXPECT_EQ(DB_LoadDataBase(folder_), 0);
    EXPECT_EQ(NameOf(DB_DataBase()), "KEPT");
    EXPECT_NE(S_Symbol(kept), Object{});
}

TEST_F(DesignFileTest, LaterSectionsArePassedOver) {
    Bytes bytes = Saved();
    // Section 99 with three bytes, placed before the checksum.
    const std::array<char, 11> extra{99, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'};
    // The section is its number, its length 3, then three bytes: 4 + 4 + 3 = 11. Inserting it
    // moves the old checksum to the new end, where Reseal overwrites it.
    bytes.insert(bytes.end() - 4, extra.begin(), extra.end());
    Reseal(bytes);
    ASSERT_TRUE(DB_CreateDataBase("OTHER", "H", "P"));
    EXPECT_TRUE(LoadBytes(bytes));
    EXPECT_EQ(NameOf(DB_DataBase()), "TEST");
}

TEST_F(DesignFileTest, SaveReplacesAtomicallyAndLeavesNoTemporaryFile) {
    const fs::path path = folder_ / "design.qpb";
    std::ofstream(path) << "old";
    ASSERT_TRUE(DB_SaveDataBase(path));
    // One entry means that the new file took the place of the old one and that nothing else stayed
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
    EXPECT_TRUE(DB_LoadDataBase(path));
    EXPECT_EQ(DB_SaveDataBase(folder_ / "no" / "such" / "folder.qpb"), 0);
    ASSERT_TRUE(DB_DiscardDataBase());
    EXPECT_EQ(DB_SaveDataBase(path), 0) << "nothing to save";
    EXPECT_EQ(DB_DataBase(), Object{});
}

TEST_F(DesignFileTest, SaveThroughALinkWritesTheFileItNamesAndKeepsTheLink) {
    const fs::path real = folder_ / "real" / "design.qpb";
    fs::create_directories(real.parent_path());
    std::ofstream(real) << "old";
    const fs::path link = folder_ / "link.qpb";
    fs::create_symlink(real, link);
    ASSERT_TRUE(DB_SaveDataBase(link));
    EXPECT_TRUE(fs::is_symlink(link));
    // The old content was 3 bytes long, so a larger file shows that the save went through the link
    // to its target.
    EXPECT_GT(fs::file_size(real), 3u);
    EXPECT_TRUE(DB_LoadDataBase(real));
    // The temporary file must not stay beside the link's target either.
    EXPECT_EQ(std::distance(fs::directory_iterator(real.parent_path()), fs::directory_iterator{}), 1);
}

TEST_F(DesignFileTest, SaveRemovesTheTemporaryFilesAKilledSaveLeftButNoneAWriterHolds) {
    const fs::path path = folder_ / "design.QPB";
    // Old-style names come from earlier versions, the others from the replacement of today.
    const char* leftovers[] = {".design.QPB.a1B2c3", ".design.QPB.XXXXXX", "design.QPB.~d4E5f6"};
    const char* held[] = {".design.QPB.h0LD3n", "design.QPB.~h0LD3n"};
    // Near misses that must survive: an ending that is not six letters or digits, another design's
    // name, and a name without the leading dot or the tilde.
    const char* others[] = {".design.QPB.long-one", ".other.QPB.a1B2c3", "design.QPB.a1B2c3",
                            ".design.QPB.lock"};
    for (const char* name : leftovers) std::ofstream(folder_ / name) << "half";
    for (const char* name : others) std::ofstream(folder_ / name) << "keep";
    std::vector<int> locks;
    for (const char* name : held) {
        std::ofstream(folder_ / name) << "at work";
        locks.push_back(::open((folder_ / name).c_str(), O_RDONLY));
        // An flock belongs to the open file, not to the process, so the save meets this lock
        // although it runs in the same process. The descriptors stay open until after the checks,
        // because closing them would release the locks.
        ASSERT_EQ(::flock(locks.back(), LOCK_EX), 0) << name;
    }
    ASSERT_TRUE(DB_SaveDataBase(path));
    for (const char* name : leftovers) EXPECT_FALSE(fs::exists(folder_ / name)) << name;
    // "at work" is 7 bytes, so the size shows that the file was neither removed nor emptied.
    for (const char* name : held) EXPECT_EQ(fs::file_size(folder_ / name), 7u) << name;
    for (const char* name : others) EXPECT_TRUE(fs::exists(folder_ / name)) << name;
    for (const int fd : locks) ::close(fd);
}

TEST_F(DesignFileTest, ASaveKilledOrRefusedAtAnyByteKeepsTheOldFileWholeAndSaysSo) {
    BuildSample();
    const fs::path path = folder_ / "design.qpb";
    const Bytes whole = Saved();
    // The first half of a real save serves as the old file. It differs from the whole in length,
    // so the comparison below cannot mistake one for the other.
    const Bytes old(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));
    const auto read = [&] {
        std::ifstream in(path, std::ios::binary);
        return Bytes{std::istreambuf_iterator<char>(in), {}};
    };
    for (const auto at : {support::AtTheLimit::Die, support::AtTheLimit::Fail}) {
        for (std::uint64_t limit = 0; limit <= whole.size(); limit = support::NextLimit(limit)) {
            SCOPED_TRACE(::testing::Message() << (at == support::AtTheLimit::Die ? "killed" : "refused")
                                              << " past byte " << limit);
            // Put back in each round, because the unlimited save at the end of the round before
            // replaced it.
            std::ofstream(path, std::ios::binary).write(old.data(), static_cast<std::streamsize>(old.size()));
            // The exit code carries the answer of the save out of the limited run: 0 for saved, 1
            // for refused.
            const support::LimitedRun run =
                support::RunWithFileLimit(limit, at, [&] { return DB_SaveDataBase(path) != 0 ? 0 : 1; });
            ASSERT_TRUE(run.Died || run.Exit == 0 || run.Exit == 1);
            // A success must mean that the new bytes are in place, and any other outcome that the
            // old ones are untouched. A torn file matches neither.
            EXPECT_EQ(read(), run.Exit == 0 ? whole : old);
            // A killed run cannot tidy up after itself, so the next save must both succeed and
            // clear what was left.
            ASSERT_TRUE(DB_SaveDataBase(path));
            EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
        }
        // A limit of exactly the file's size must be enough, whether or not the steps above landed
        // on it.
        const support::LimitedRun run =
            support::RunWithFileLimit(whole.size(), at, [&] { return DB_SaveDataBase(path) != 0 ? 0 : 1; });
        EXPECT_EQ(run.Exit, 0);
    }
}

TEST_F(DesignFileTest, ComponentSearchesFollowTheCurrentHierarchy) {
    BuildSample();
    // The search moves the cursor past what it found. The first call returns component 1, and the
    // second goes on from there and finds no more, so each new search below starts with a new
    // cursor.
    MapCursor cursor = OM_GetFirst(DB_LayCompMap());
    EXPECT_EQ(L_SearchDevice(cursor, 1), 1);
    EXPECT_EQ(L_SearchDevice(cursor, 1), 0);
    cursor = OM_GetFirst(DB_SchCompMap());
    EXPECT_EQ(C_SearchSymbol(cursor, 1), 5);
    cursor = OM_GetFirst(DB_SchCompMap());
    EXPECT_EQ(C_SearchDevice(cursor, 2), 0);
    // References survive the deletion of what they name.
    ASSERT_TRUE(OM_Delete(DB_DeviceMap(), 1));
    cursor = OM_GetFirst(DB_SchCompMap());
    EXPECT_EQ(C_SearchDevice(cursor, 1), 5);
    // Component 5 lives in hierarchy 2, so the same lookup finds nothing from hierarchy 1.
    ASSERT_TRUE(DB_SetCurHier(1));
    EXPECT_EQ(C_Component(5), Object{});
    EXPECT_EQ(B_BranchTextArray(1), Array{});
}

}  // namespace
}  // namespace kernel::testing
