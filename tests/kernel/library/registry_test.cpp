/*
 * Drives a LibraryRegistry on real files in a scratch folder. Open gives a library handle,
 * OpenToWrite and OpenToRead give writers and readers under it, and closing the library ends both.
 * The tests watch which handles still work after each step and what a second opening of the same
 * path sees. FileIo makes chosen file steps fail, which shows what a failed save or close leaves
 * on disk and what Close answers. The last test covers TextTable, whose refs the registry returns
 * as directory names.
 */
#include "platform/kernel/library_registry.h"

#include <gtest/gtest.h>

#include "library_fixture.h"
#include "platform/kernel/library/file_io.h"
#include "platform/kernel/text_table.h"

namespace kernel::impl {
namespace {

using library_test::Bytes;
using library_test::Text;

class RegistryTest : public ::testing::Test {
  protected:
    // DirName gives 0 for an index outside the directory or a closed library, and Lookup turns 0
    // into an empty string, so a missing name compares as "".
    std::string Name(Library lib, std::int32_t i) {
        return std::string(texts_.Lookup(registry_.DirName(lib, i)));
    }

    // Order matters: registry_ is built from texts_ and io_, so it is declared after them and
    // destroyed before them. The folder comes first and is thus removed last, once the registry is
    // gone.
    library_test::TempDir dir_;
    TextTable texts_;
    FileIo io_;
    LibraryRegistry registry_{texts_, &io_};
};

TEST_F(RegistryTest, ModesTagsAndDirectoryOrder) {
    const auto path = dir_ / "A.SYM";
    EXPECT_FALSE(registry_.Open(path, kSymbolLibTag, kLibRead));  // only mode -1 creates
    EXPECT_FALSE(registry_.Open(path, kSymbolLibTag, 5));
    const Library lib = registry_.Open(path, kSymbolLibTag, kLibWrite);
    ASSERT_TRUE(lib);
    // The file now exists with the symbol tag, so asking for it under another tag is refused.
    EXPECT_FALSE(registry_.Open(path, kPartLibTag, kLibRead));
    for (const char* name : {"Z", "B", "M"}) {
        const LibWriter w = registry_.OpenToWrite(lib, name);
        ASSERT_TRUE(w);
        EXPECT_EQ(registry_.WriterName(w), name);
        EXPECT_EQ(registry_.WriterTag(w), kSymbolLibTag);
        EXPECT_TRUE(registry_.WriteEntry(w, Bytes(std::string("data ") + name)));
        registry_.CloseWrite(lib);
        // CloseWrite ends the writer while the library stays open.
        EXPECT_FALSE(registry_.WriteEntry(w, Bytes("late")));
    }
    // The directory keeps the order of writing, Z, B, M, and does not sort.
    EXPECT_EQ(Name(lib, 0), "Z");
    EXPECT_EQ(Name(lib, 2), "M");
    // Three entries use indexes 0 to 2; one past the end and a negative index both give the null
    // ref.
    EXPECT_EQ(registry_.DirName(lib, 3), 0);
    EXPECT_EQ(registry_.DirName(lib, -1), 0);

    // A second opening of the same path, with the first still open for writing.
    const Library reading = registry_.Open(path, kSymbolLibTag, kLibRead);
    ASSERT_TRUE(reading);
    EXPECT_FALSE(registry_.OpenToWrite(reading, "X"));
    EXPECT_FALSE(registry_.Delete(reading, "B"));
    // Names are matched by case.
    EXPECT_FALSE(registry_.OpenToRead(reading, "b"));
    // A name ends at its first NUL, so these six characters ask for "B".
    const LibReader r = registry_.OpenToRead(reading, std::string_view("B\0junk", 6));
    ASSERT_TRUE(r);
    EXPECT_EQ(registry_.ReaderName(r), "B");
    EXPECT_EQ(registry_.ReaderTag(r), kSymbolLibTag);
    EXPECT_EQ(Text(*registry_.ReadEntry(r)), "data B");

    // Deleted through one opening, the entry must be gone for a reader made through the other.
    EXPECT_TRUE(registry_.Delete(lib, "B"));
    EXPECT_FALSE(registry_.ReadEntry(r));  // the reader's entry is gone
    registry_.Close(reading);
    EXPECT_FALSE(registry_.ReadEntry(r));
    EXPECT_EQ(registry_.ReaderName(r), "");
    EXPECT_EQ(registry_.DirName(reading, 0), 0);
    registry_.Close(reading);  // twice does no harm
}

// TakeEntry hands over the data and frees the reader in one call, whereas ReadEntry leaves the
// reader open. ReaderCount makes a reader left behind visible.
TEST_F(RegistryTest, AReaderIsFreedByTheReadThatTakesItsEntry) {
    const Library lib = registry_.Open(dir_ / "R.PRT", kPartLibTag, kLibWrite);
    ASSERT_TRUE(lib);
    constexpr int kParts = 300;
    for (int i = 0; i < kParts; ++i) {
        ASSERT_TRUE(registry_.WriteEntry(registry_.OpenToWrite(lib, "P" + std::to_string(i)), Bytes("data")));
        registry_.CloseWrite(lib);
    }
    // A run through every part of a library holds no reader of the parts done.
    for (int i = 0; i < kParts; ++i) {
        const LibReader r = registry_.OpenToRead(lib, "P" + std::to_string(i));
        ASSERT_EQ(Text(*registry_.TakeEntry(r, kPartLibTag)), "data");
        EXPECT_EQ(registry_.ReaderCount(), 0U);
        EXPECT_FALSE(registry_.TakeEntry(r, kPartLibTag)) << "spent";
    }
    // A reader of another kind takes nothing and stays for the right load; freeing is once.
    const LibReader kept = registry_.OpenToRead(lib, "P1");
    const LibReader other = registry_.OpenToRead(lib, "P2");
    // A wrong tag must not use the reader up, or the right load could not follow.
    EXPECT_FALSE(registry_.TakeEntry(kept, kSymbolLibTag));
    EXPECT_EQ(registry_.ReaderName(kept), "P1");
    // Closing twice, or closing a null handle, must not lower the count for the reader that is
    // still open.
    registry_.CloseRead(other);
    registry_.CloseRead(other);
    registry_.CloseRead(LibReader{});
    EXPECT_EQ(registry_.ReaderCount(), 1U);
    EXPECT_EQ(Text(*registry_.TakeEntry(kept, kPartLibTag)), "data");
    // The handle is dropped on purpose: closing the library has to free readers that nobody
    // closed.
    registry_.OpenToRead(lib, "P3");
    registry_.Close(lib);
    EXPECT_EQ(registry_.ReaderCount(), 0U);
}

TEST_F(RegistryTest, NamesAreRefusedNotCut) {
    const Library lib = registry_.Open(dir_ / "N.PRT", kPartLibTag, kLibWrite);
    EXPECT_FALSE(registry_.OpenToWrite(lib, ""));
    // A directory slot has 16 bytes for the name, as RawEntries reads it. Sixteen characters are
    // refused; the fifteen below leave room for a NUL.
    EXPECT_FALSE(registry_.OpenToWrite(lib, "0123456789ABCDEF"));
    EXPECT_TRUE(registry_.OpenToWrite(lib, "0123456789ABCDE"));
    EXPECT_FALSE(registry_.OpenToWrite(Library{9999}, "A"));
}

TEST_F(RegistryTest, AFailedSaveKeepsTheOldEntryThroughTheWriterClose) {
    const auto path = dir_ / "F.SYM";
    Library lib = registry_.Open(path, kSymbolLibTag, kLibWrite);
    LibWriter w = registry_.OpenToWrite(lib, "R1");
    ASSERT_TRUE(registry_.WriteEntry(w, Bytes("old")));
    registry_.CloseWrite(lib);
    w = registry_.OpenToWrite(lib, "R1");
    // Set after the writer is open, so the fault falls on the save itself.
    io_.FailAt(1, FaultKind::NoSpace, false);
    EXPECT_FALSE(registry_.WriteEntry(w, Bytes("new and longer")));
    // Neither closing the writer nor closing the library may put the failed data in place.
    registry_.CloseWrite(lib);
    registry_.Close(lib);
    io_.ClearFaults();
    // A new opening reads what is on disk, not what the old handle remembered.
    lib = registry_.Open(path, kSymbolLibTag, kLibRead);
    EXPECT_EQ(Text(*registry_.ReadEntry(registry_.OpenToRead(lib, "R1"))), "old");
}

// Each library has at most one live writer, but writers of different libraries live side by side.
// A handle that was replaced or closed must fail and never write under its successor's name.
TEST_F(RegistryTest, AWriterSavesIntoItsOwnLibraryUntilAnotherTakesItsPlaceOrItIsClosed) {
    const Library a = registry_.Open(dir_ / "A.PRT", kPartLibTag, kLibWrite);
    // A batch opening also accepts a path where no file exists yet.
    const Library b = registry_.Open(dir_ / "B.PRT", kPartLibTag, kLibBatch);
    ASSERT_TRUE(a && b);
    const LibWriter first = registry_.OpenToWrite(a, "P1");
    const LibWriter other = registry_.OpenToWrite(b, "Q");
    // Used in turn, each writes into its own library under its own name.
    ASSERT_TRUE(registry_.WriteEntry(other, Bytes("q")));
    ASSERT_TRUE(registry_.WriteEntry(first, Bytes("p1")));
    ASSERT_TRUE(registry_.WriteEntry(other, Bytes("q again")));
    EXPECT_EQ(registry_.WriterName(first), "P1");
    EXPECT_EQ(registry_.WriterTag(other), kPartLibTag);
    // One writer a library: the next takes the place of the first, and a closed one names nothing.
    const LibWriter second = registry_.OpenToWrite(a, "P2");
    EXPECT_FALSE(registry_.WriteEntry(first, Bytes("stale")));
    EXPECT_EQ(registry_.WriterName(first), "");
    ASSERT_TRUE(registry_.WriteEntry(second, Bytes("p2")));
    registry_.CloseWrite(a);
    EXPECT_FALSE(registry_.WriteEntry(second, Bytes("closed")));
    EXPECT_FALSE(registry_.WriteEntry(LibWriter{0}, Bytes("none")));
    // The number of a live library, passed as a writer, must not be taken for one.
    EXPECT_FALSE(registry_.WriteEntry(LibWriter{b.Value}, Bytes("a library is no writer")));
    EXPECT_EQ(registry_.Close(b), 1);
    EXPECT_FALSE(registry_.WriteEntry(other, Bytes("library closed")));
    // The refused writes added nothing and changed nothing: P1 still holds "p1".
    EXPECT_EQ(Name(a, 0), "P1");
    EXPECT_EQ(Name(a, 1), "P2");
    EXPECT_EQ(Text(*registry_.ReadEntry(registry_.OpenToRead(a, "P1"))), "p1");
    const Library readB = registry_.Open(dir_ / "B.PRT", kPartLibTag, kLibRead);
    // Q was written twice in the batch, and the later data wins.
    EXPECT_EQ(Text(*registry_.ReadEntry(registry_.OpenToRead(readB, "Q"))), "q again");
}

// Entries saved in a batch reach the library's file when Close puts them in place. Until then
// other openings read the old file and cannot change it, and a failed close leaves that file as it
// was.
TEST_F(RegistryTest, ABatchIsPutInPlaceByTheCloseWhichReportsAFailure) {
    const auto path = dir_ / "B.SYM";
    const auto save = [&](Library lib, const char* name) {
        const bool saved = registry_.WriteEntry(registry_.OpenToWrite(lib, name), Bytes(name));
        registry_.CloseWrite(lib);
        return saved;
    };
    // Makes an empty library first, so that the other opening has an old file to read while the
    // batch is open.
    registry_.Close(registry_.Open(path, kSymbolLibTag, kLibWrite));
    Library batch = registry_.Open(path, kSymbolLibTag, kLibBatch);
    ASSERT_TRUE(batch);
    ASSERT_TRUE(save(batch, "A1") && save(batch, "A2"));
    EXPECT_TRUE(registry_.Delete(batch, "A1"));
    // Another opening here would wait for the batch's lock for ever: it is refused instead.
    const Library other = registry_.Open(path, kSymbolLibTag, kLibWrite);
    ASSERT_TRUE(other);
    EXPECT_FALSE(save(other, "O1"));
    EXPECT_FALSE(registry_.Delete(other, "A2"));
    EXPECT_FALSE(registry_.OpenToRead(other, "A2")) << "it reads the old file meanwhile";
    // The close releases the lock and swaps in the batch. The other opening then saves and finds
    // A2 without being opened again, and A1, deleted within the batch, never shows.
    EXPECT_TRUE(registry_.Close(batch));
    EXPECT_TRUE(save(other, "O1"));
    EXPECT_TRUE(registry_.OpenToRead(other, "A2"));
    EXPECT_FALSE(registry_.OpenToRead(other, "A1"));
    EXPECT_TRUE(registry_.Close(other));
    EXPECT_FALSE(registry_.Close(other)) << "no longer open";

    batch = registry_.Open(path, kSymbolLibTag, kLibBatch);
    // The save succeeds although nothing is in place yet; the failure can only show at the close.
    ASSERT_TRUE(save(batch, "B1"));
    io_.FailFrom(1, FaultKind::Error);
    EXPECT_FALSE(registry_.Close(batch));
    io_.ClearFaults();
    const Library reading = registry_.Open(path, kSymbolLibTag, kLibRead);
    EXPECT_FALSE(registry_.OpenToRead(reading, "B1"));
    EXPECT_TRUE(registry_.OpenToRead(reading, "O1"));
}

// Close has three answers: 0 when the batch did not get in place, kLibNotDurable when it did but
// the folder was not synced, and 1 for full success.
TEST_F(RegistryTest, ACloseTellsABatchInPlaceWhoseFolderWasNotSyncedFromOneThatFailed) {
    // Each step of the close fails in turn; the folder's sync is the last of them.
    std::vector<std::int32_t> answers;
    // Ends when the fault lies beyond the last step, so that nothing fails and Close gives 1. The
    // test for empty comes first because back() needs an element.
    for (std::int64_t step = 1; answers.empty() || answers.back() != 1; ++step) {
        // Stops a run in which Close never answers 1.
        ASSERT_LT(step, 20);
        // A new name for each step gives each round the same start.
        const auto path = dir_ / ("D" + std::to_string(step) + ".SYM");
        const Library batch = registry_.Open(path, kSymbolLibTag, kLibBatch);
        ASSERT_TRUE(batch);
        ASSERT_TRUE(registry_.WriteEntry(registry_.OpenToWrite(batch, "D1"), Bytes("new")));
        registry_.CloseWrite(batch);
        io_.FailAt(step, FaultKind::Error, false);
        answers.push_back(registry_.Close(batch));
        io_.ClearFaults();
        const Library reading = registry_.Open(path, kSymbolLibTag, kLibRead);
        // Any answer but 0 promises that the entry can be read, kLibNotDurable included.
        EXPECT_EQ(static_cast<bool>(registry_.OpenToRead(reading, "D1")), answers.back() != 0)
            << "step " << step;
        registry_.Close(reading);
    }
    ASSERT_GE(answers.size(), 3U);
    EXPECT_EQ(answers[answers.size() - 2], kLibNotDurable);
    // With answers 0, 0, kLibNotDurable, 1 there are two zeros, 4 - 2: all but the last two steps
    // must fail outright.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), 0), std::ptrdiff_t(answers.size()) - 2);
}

TEST_F(RegistryTest, AChangeIntoALibraryMadeForItWhoseFolderWasNotSyncedIsToldAtTheClose) {
    // Each step of the library's making fails in turn; the folder's sync is the last of them.
    std::vector<std::int32_t> answers;
    for (std::int64_t step = 1; answers.empty() || answers.back() != 1; ++step) {
        ASSERT_LT(step, 10);
        const auto path = dir_ / ("M" + std::to_string(step) + ".SYM");
        // Set before Open, so the fault falls on making the library and is cleared again before
        // the entry is written.
        io_.FailAt(step, FaultKind::Error, false);
        const Library lib = registry_.Open(path, kSymbolLibTag, kLibWrite);
        io_.ClearFaults();
        if (!lib) {
            EXPECT_FALSE(std::filesystem::exists(path)) << "step " << step;
            // A failed making must leave no file, and its step adds no answer; the loop still
            // moves on to the next step.
            continue;
        }
        ASSERT_TRUE(registry_.WriteEntry(registry_.OpenToWrite(lib, "M1"), Bytes("new")));
        // No fault is active any more, so kLibNotDurable here is remembered from the opening.
        answers.push_back(registry_.Close(lib));
    }
    EXPECT_EQ(answers, (std::vector<std::int32_t>{kLibNotDurable, 1}));
    // Two libraries were made, so two files may exist; anything more would be a remnant of a
    // failed making.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}),
              std::ptrdiff_t(answers.size()));
}

// The reads start once all forty libraries are open, each with a live writer, so data sent to the
// wrong library would show as a wrong number.
TEST_F(RegistryTest, ManyLibrariesAtOnceWithDistinctHandles) {
    std::vector<Library> libs;
    for (int i = 0; i < 40; ++i) {
        libs.push_back(registry_.Open(dir_ / ("L" + std::to_string(i)), kPartLibTag, kLibWrite));
        ASSERT_TRUE(libs.back());
        ASSERT_TRUE(registry_.WriteEntry(registry_.OpenToWrite(libs.back(), "P"), Bytes(std::to_string(i))));
    }
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(Text(*registry_.ReadEntry(registry_.OpenToRead(libs[std::size_t(i)], "P"))),
                  std::to_string(i));
    // Sorting puts equal handles side by side for adjacent_find. It must come after the reads,
    // which rely on libs[i] being library i.
    std::sort(libs.begin(), libs.end());
    EXPECT_EQ(std::adjacent_find(libs.begin(), libs.end()), libs.end());
}

// Both directories have their one entry at index 0, so an answer kept from the other library would
// show as the wrong name.
TEST_F(RegistryTest, AClosedLibraryNamesNothingWhileTheOtherStillNamesItsOwn) {
    Library libs[2];
    for (int l = 0; l < 2; ++l) {
        libs[l] = registry_.Open(dir_ / ("L" + std::to_string(l)), kPartLibTag, kLibWrite);
        ASSERT_TRUE(libs[l]);
        ASSERT_TRUE(
            registry_.WriteEntry(registry_.OpenToWrite(libs[l], "P" + std::to_string(l)), Bytes("x")));
        registry_.CloseWrite(libs[l]);
    }
    // Asked in turn, then with the one asked last closed under it.
    EXPECT_EQ(Name(libs[0], 0), "P0");
    EXPECT_EQ(Name(libs[1], 0), "P1");
    EXPECT_EQ(Name(libs[1], 0), "P1");
    registry_.Close(libs[1]);
    // Library 1 was asked last, so its name must not be answered from memory after the close.
    EXPECT_EQ(registry_.DirName(libs[1], 0), 0);
    EXPECT_EQ(Name(libs[0], 0), "P0");
}

// A text has one ref whether it comes through Intern or InternAll, and that ref keeps its meaning
// while thousands of texts are added.
TEST(TextTable, EqualTextsShareOneRefHoweverTheyComeAndTheTableGrows) {
    TextTable texts;
    std::vector<std::string> words;
    for (int i = 0; i < 5000; ++i) words.push_back("W" + std::to_string(i));
    std::vector<TextRef> one;
    for (std::size_t i = 0; i < 2500; ++i) one.push_back(texts.Intern(words[i]));
    // The rest in runs, each with a text seen before and a text twice in it.
    std::vector<TextRef> runs(words.size());
    // Fifty runs of 100 words. The first 25 hold words interned above, the other 25 new ones, and
    // repeating the front word gives each run a duplicate within a single call.
    for (std::size_t start = 0; start < words.size(); start += 100) {
        std::vector<std::string_view> run(words.begin() + std::ptrdiff_t(start),
                                          words.begin() + std::ptrdiff_t(start + 100));
        run.push_back(run.front());
        std::vector<TextRef> refs(run.size());
        texts.InternAll(run, refs);
        EXPECT_EQ(refs.back(), refs.front());
        // Leaves out the last ref, which belongs to the repeated word.
        std::copy(refs.begin(), refs.end() - 1, runs.begin() + std::ptrdiff_t(start));
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i < one.size()) {
            EXPECT_EQ(runs[i], one[i]);
        }
        EXPECT_EQ(texts.Lookup(runs[i]), words[i]);
        EXPECT_EQ(texts.Intern(words[i]), runs[i]);
    }
    const TextRef empty = texts.Intern("");
    // The empty text has a ref of its own, distinct from 0, which stands for no text though Lookup
    // gives "" for both.
    EXPECT_GT(empty, 0);
    EXPECT_EQ(texts.Intern(""), empty);
    EXPECT_EQ(texts.Lookup(0), "");
    // 5001 texts were interned; a ref beyond them gives an empty text.
    EXPECT_EQ(texts.Lookup(TextRef(words.size() + 10)), "");
}

}  // namespace
}  // namespace kernel::impl
