/*
 * Runs whole library conversions with no user interface. A test writes or copies a legacy library
 * into the fixture's folder, lets a scripted panel choose items and answer questions, converts,
 * and reads the new library back through the kernel. The panel and the fixture's message boxes
 * record what a user would have been shown, and the checks hold these records against what is on
 * disk. Some tests trace units, angles and names through a conversion; others end runs early,
 * block the target or cut writes off at a byte limit. Panel and boxes live as long as the test, so
 * tests with several runs clear the records or look at the last one.
 */
#include "converter/library_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "base/safe_write.h"
#include "converter/conv_errors.h"
#include "converter/lib_access16.h"
#include "engine_fixture.h"
#include "library_readback.h"
#include "support/file_size_limit.h"
#include "support/folder_sync_fault.h"

namespace converter {
namespace {

// Stands in for the dialog: the items and answers are set beforehand, and what the conversion
// reports is kept in lists in the order it came. Positions are zero-based indexes into Items.
class RecordedLibraryPanel final : public LibraryPanel {
  public:
    int ItemCount() const override { return static_cast<int>(Items.size()); }
    bool Selected(int p) const override { return Chosen.contains(p); }
    std::string ItemName(int p) const override { return Items[static_cast<std::size_t>(p)]; }
    std::string ChosenFile() const override { return File; }
    // The text is recorded before the hook runs, so OnStatus can act on the file system at a known
    // point in the middle of a run.
    void ShowStatus(const std::string& text) override {
        Status.push_back(text);
        if (OnStatus) OnStatus(text);
    }
    void Yield() override {}
    void SetBusyCursor(bool) override {}
    // A value past the end is recorded as MaxProgress, so a list of expected steps never holds a
    // larger number.
    void SetProgress(int value) override { Progress.push_back(std::min(value, MaxProgress)); }
    // Only the standing Yes To All is dropped; answers still waiting in Answers stay for later
    // questions.
    void ResetAnswers(bool) override { yesToAll_ = false; }
    bool YesToAll() const override { return yesToAll_; }
    // Takes the next scripted answer and returns whether to overwrite. With no answers left it
    // says Yes. With Answers {1, 2}, the first question returns false, and the second returns true
    // and also sets Yes To All.
    bool AskOverwrite(const common::Msg&, const std::string& name) override {
        Asked.push_back(name);
        const int answer = Answers.empty() ? 0 : Answers.front();
        if (!Answers.empty()) Answers.erase(Answers.begin());
        if (answer == 2) yesToAll_ = true;
        return answer != 1;
    }
    void AddResult(LibKind, const std::string& text) override { Results.push_back(text); }
    void EnablePickers() override { ++PickersGivenBack; }

    std::vector<std::string> Items;
    std::set<int> Chosen;
    std::string File;
    int MaxProgress = 0;
    std::vector<int> Answers;  // 0 Yes, 1 No, 2 Yes To All
    std::vector<std::string> Status, Asked, Results;
    std::vector<int> Progress;
    int PickersGivenBack = 0;
    std::function<void(const std::string&)> OnStatus;

  private:
    bool yesToAll_ = false;
};

// Joins the test framework to an engine with its own folder. The panel and the run settings are
// kept from one Run to the next within a test.
class LibraryItems : public ::testing::Test, public testing::EngineFixture {
  protected:
    // Writes the legacy library as text, replacing a file of the same name, and makes it the
    // panel's chosen file. The unnamed stream closes at the end of the statement, so the contents
    // are on disk before a Run reads them.
    void Library(const std::string& file, const std::string& tag, const std::string& body) {
        std::ofstream(Folder() / file, std::ios::binary) << "ZUZ16LIB \"" << tag << "\"\n" << body;
        panel.File = file;
    }
    // Fills in the panel and the run settings, then converts. The target is a file name inside the
    // fixture's folder, and run.TargetLib keeps its full path for the checks that follow.
    void Run(LibKind kind, std::vector<std::string> items, std::set<int> chosen, const std::string& target) {
        panel.Items = std::move(items);
        panel.Chosen = std::move(chosen);
        // Counts panel.Chosen, since the parameter has been moved from by now. Two chosen items
        // give 1, which fits progress steps 0 and 1.
        panel.MaxProgress = static_cast<int>(panel.Chosen.size()) - 1;
        run.LibFolder16 = Folder();
        run.TargetLib = Folder() / target;
        ConvertLibraryItems(Engine, panel, kind, run);
    }
    RecordedLibraryPanel panel;
    LibraryRun run;
};

// Lengths in a schematic symbol are multiplied by 5080 here, or by 2540 for an item whose status
// has bit 2. Angles go from hundredths to thousandths of a degree and are brought into the full
// circle: -9000 is -90 degrees, which becomes 270000.
TEST_F(LibraryItems, SchematicSymbolsKeepPinsScaledAndItemsByTheirFactor) {
    Library("GATES.QSL", "ZurozAVI00",
            "ENTRY \"AND\"\nSYMBOL 17 42\n"
            "PIN 1 1 2 3 \"\" 1 0 -9000 0 \"IN\"\nPIN 1 1 0 0 \"B\" 0 0 0 1 \"\"\n"
            "ITEM 1 2 0 1 0 0 0 0 0 0 10 0 7 8\n"  // status bit 2: layout factor
            "ITEM 4 1 0 0 0 0 0 0 0 0 5 6 7 8\n"   // circle keeps P2 to P4
            "ITEM 5 1 0 0 0 0 0 0 0 0 5 -9000 4500 0\n"
            "TEXT 1 0 0 0 32 0 1 0 9000 2 3 \"AND\"\nEND\n"
            "ENTRY \"OR\"\nSYMBOL 1 0\nEND\nENTRY \"XOR\"\nSYMBOL 1 0\nEND\n");
    Run(LibKind::Schematic, {"AND", "OR", "XOR"}, {0, 2}, "GATES.SYMBOL");
    EXPECT_TRUE(Boxes.Texts.empty());
    EXPECT_EQ(testing::EntryNames(run.TargetLib, kernel::kSymbolLibTag),
              (std::vector<std::string>{"AND", "XOR"}));
    // The number is the item's place in the whole list, not among the chosen ones: XOR is the
    // second chosen but is reported as 3 of 3. Progress, by contrast, counts chosen items and ends
    // at 1.
    EXPECT_EQ(panel.Status.front(), "Loading Schematic symbol AND   1  of  3");
    EXPECT_EQ(panel.Status.back(), "Done");
    EXPECT_NE(std::find(panel.Status.begin(), panel.Status.end(),
                        "Saving Schematic symbol XOR    3  of   3  to Library"),
              panel.Status.end());
    EXPECT_EQ(panel.Results, (std::vector<std::string>{run.TargetLib.string()}));
    EXPECT_EQ(panel.Progress, (std::vector<int>{0, 1}));
    // Nothing is left in either work database.
    EXPECT_EQ(Engine.K16.S_Symbol(1), 0);
    EXPECT_EQ(Engine.K16.S_Symbol(3), 0);
    kernel::MapCursor cursor = K32.Maps.GetFirst(K32.Database.SymbMap());
    EXPECT_EQ(K32.Maps.SearchMask(K32.Database.SymbMap(), cursor, 0, 0), 0);

    ASSERT_TRUE(testing::LoadSymbol(run.TargetLib, "AND"));
    kernel::SymbolHeaderRec head;
    ASSERT_NE(kernel::S_ReadSymbol(50, head), 0);
    EXPECT_EQ(head.SimCode, 42);
    // The legacy status 17 is 0x11, and both of its bits must survive the conversion.
    EXPECT_EQ(kernel::O_GetStatus(kernel::S_Symbol(50)) & 0x11, 0x11);
    kernel::EntryRec pin;
    ASSERT_NE(kernel::S_ReadEntry(50, 1, pin), 0);
    EXPECT_EQ(std::string(kernel::E_Text(pin.NamePtr)), "1");  // unnamed: its number
    EXPECT_EQ(pin.X, 2 * 5080);
    EXPECT_EQ(pin.PaShiftX, 5080);
    EXPECT_EQ(pin.PaAngle, 270000);
    const auto items = testing::Items(kernel::S_SymbolItemArray(50));
    // Three drawn items and the text, which is appended behind them as an item of its own type.
    ASSERT_EQ(items.size(), 4u);
    // The first item has status 2, so its X of 1 becomes 2540 and its P1 of 10 becomes 25400,
    // where the schematic factor would have given 5080 and 50800.
    EXPECT_EQ(items[0].X, 2540);
    EXPECT_EQ(items[0].P1, 10 * 2540);
    EXPECT_EQ(items[0].P3, 7);  // a line's P3 and P4 unscaled
    EXPECT_EQ(items[1].P1, 5 * 5080);
    EXPECT_EQ(items[1].P2, 6);
    EXPECT_EQ(items[1].P4, 8);
    // Type 5 holds angles in P2 and P3, so these are converted as angles and not multiplied by a
    // length factor: 4500 becomes 45000.
    EXPECT_EQ(items[2].P2, 270000);
    EXPECT_EQ(items[2].P3, 45000);
    EXPECT_EQ(items[3].Type, kernel::kItemText);
    EXPECT_EQ(items[3].Angle, 90000);
    EXPECT_EQ(items[3].P2, 3 * 5080);
}

TEST_F(LibraryItems, PackagesKeepPadsPadstacksUnderTheirKeysAndMetricFactors) {
    Library("PKG.QLL", "ZurozAVI00",
            "ENTRY \"DIP\"\nSYMBOL 6 9\nPAD 2 1 100 0 9000 5\n"
            "ITEM 3 1 0 0 0 96 0 1 0 9000 10 20 3 4\nPADSTACK 5 4 40 2\nTEXT 0 0 1 1 96 0 1 0 0 2 2 \"P\"\n"
            "ENDPADSTACK\nEND\n"
            "ENTRY \"NOPADS\"\nSYMBOL 0 0\nPAD 2 1 1 1 0 1\nEND\n");
    // Must be set before the run. A factor of 1000 makes the expected lengths easy to tell from
    // those of the default 2540: a pad at 100 lands at 100000, and a hole of 40 becomes 40000.
    Engine.Units.LayFactor = 1000;
    Run(LibKind::Layout, {"DIP", "NOPADS"}, {0, 1}, "PKG.PACKAGE");
    EXPECT_TRUE(Boxes.Texts.empty());
    EXPECT_EQ(panel.Status.front(), "Loading Layout symbol DIP 1  of   2");
    ASSERT_TRUE(testing::LoadSymbol(run.TargetLib, "DIP"));
    // The legacy status 6 is 4 plus 2; the bit of value 4 must be gone and the bit of value 2
    // kept.
    EXPECT_EQ(kernel::O_GetStatus(kernel::S_Symbol(50)) & 6, 2);  // only the layout bit
    kernel::EntryRec pad;
    ASSERT_NE(kernel::S_ReadEntry(50, 1, pad), 0);
    EXPECT_EQ(pad.X, 100000);
    // For a pad, NamePtr carries the angle, 9000 turned into 90000, and PaShiftX carries the
    // padstack key. The key 5 is not a length, so it stays unscaled and finds the padstack in the
    // map below.
    EXPECT_EQ(pad.NamePtr, 90000);
    EXPECT_EQ(pad.PaShiftX, 5);
    const kernel::Object padstack = kernel::OM_Object(kernel::S_SymbolPadStackMap(50), 5);
    kernel::PadStackRec hole;
    ASSERT_NE(kernel::S_ReadPadStack(padstack, hole), 0);
    EXPECT_EQ(hole.HoleDiameter, 40000);
    const auto shapes = testing::Items(kernel::S_PadStackItemArray(padstack));
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].X, 1000);
    const auto items = testing::Items(kernel::S_SymbolItemArray(50));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Angle, 90000);
    ASSERT_TRUE(testing::LoadSymbol(run.TargetLib, "NOPADS"));
    kernel::EntryRec none;
    EXPECT_EQ(kernel::S_ReadEntry(50, 1, none), 0);  // no layout bit: no pads
}

TEST_F(LibraryItems, PadstackShapesAreScaledAndTurnedAsAPackagesAre) {
    Library("VIA.QPL", "ZurozAVI00",
            "ENTRY \"RECT\"\nSYMBOL 2 0\nPADSTACK 3 1 40 1\nENDPADSTACK\n"
            "ITEM 3 1 4 0 0 96 16 1 2 9000 10 20 3 4\nITEM 4 1 0 0 0 96 16 0 0 0 30 5 6 7\n"
            "ITEM 5 1 0 0 0 96 0 0 0 0 30 9000 18000 0\nITEM 2 1 0 0 0 96 0 0 0 0 1 2 3 4\n"
            "TEXT 1 0 1 1 96 0 1 0 0 2 2 \"T\"\nEND\n"
            "ENTRY \"BARE\"\nSYMBOL 2 0\nITEM 4 1 0 0 0 96 16 0 0 0 30 5 6 7\nEND\n");
    Run(LibKind::Padstack, {"RECT", "BARE"}, {0, 1}, "VIA.PADSTACK");
    EXPECT_TRUE(Boxes.Texts.empty());
    EXPECT_EQ(panel.Status.front(), "Loading Padstack  RECT   1  of   2");
    ASSERT_TRUE(testing::LoadSymbol(run.TargetLib, "RECT"));
    // The legacy file numbers this padstack 3, but in a padstack library it is looked up under key
    // 1. Its shapes are read from the symbol's own item array, not from the padstack's as in a
    // package.
    const kernel::Object padstack = kernel::OM_Object(kernel::S_SymbolPadStackMap(50), 1);
    kernel::PadStackRec hole;
    ASSERT_NE(kernel::S_ReadPadStack(padstack, hole), 0);
    EXPECT_EQ(hole.HoleDiameter, 40 * 2540);
    const auto shapes = testing::Items(kernel::S_SymbolItemArray(50));
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0].Angle, 90000);  // a rectangle at 90 degrees stays at 90
    EXPECT_EQ(shapes[0].Link, 4);
    EXPECT_EQ(shapes[0].Gap, 2 * 2540);
    // A rectangle's P3 is not a length and stays 3, while the gap of 2 beside it is scaled to
    // 5080.
    EXPECT_EQ(shapes[0].P3, 3);
    EXPECT_EQ(shapes[1].P2, 5);  // a circle keeps P2 and P3
    EXPECT_EQ(shapes[2].P2, 90000);
    EXPECT_EQ(shapes[3].P4, 4 * 2540);  // a triangle's third corner
    EXPECT_EQ(shapes[4].X, 2540);
    ASSERT_TRUE(testing::LoadSymbol(run.TargetLib, "BARE"));
    EXPECT_EQ(testing::Items(kernel::S_SymbolItemArray(50)).size(), 0u);  // no padstack: no shapes
}

// The blanks around the legacy device name, prefix and package must be trimmed, and supply pins
// must come out as a group of their own ahead of the gates. The file has no 7402, so the second
// load fails and ends the run.
TEST_F(LibraryItems, PartsKeepPinsInTheirGroupsAndAFailedLoadEndsTheRun) {
    Library(
        "TTL.QDL", "VavazARO00",
        "ENTRY \"7400\"\nDEVICE 4 \" 7400 \" \" IC\" \"DIP14 \"\nSUPPLY 14 \"VCC\"\nSUPPLY 7 \"GND\"\n"
        "GROUP \"A\" \"NAND\" 1\nGPIN 1 \"A\"\nGPIN 2 \"B\"\nGROUP \"B\" \"NAND\" 1\nGPIN 4 \"A\"\nEND\n");
    Run(LibKind::Device, {"7400", "7402"}, {0, 1}, "TTL.PART");
    EXPECT_EQ(panel.PickersGivenBack, 1);
    // Ended: no Done, but what was saved before is in place and named.
    EXPECT_EQ(panel.Results, std::vector<std::string>{run.TargetLib.string()});
    EXPECT_NE(panel.Status.back(), "Done");
    ASSERT_EQ(Boxes.Texts.size(), 1u);
    EXPECT_EQ(Boxes.Texts[0], "Loading of library item failed 7402");
    const testing::ReadPart part = testing::LoadPart(run.TargetLib, "7400");  // named as listed
    EXPECT_EQ(part.Prefix, "IC");
    EXPECT_EQ(part.Text, "DIP14");
    EXPECT_EQ(part.Groups,
              (std::vector<std::string>{"supply: VCC:14 GND:7", "A/NAND: A:1 B:2", "B/NAND: A:4"}));
}

// All three cases save 7400 and 7401 and then fail to load 7402. They differ in how putting the
// library in place ends, which decides the message boxes, the result line and the contents.
TEST_F(LibraryItems, ARunEndedByAFailedLoadTellsHowItsSavesEnded) {
    Library("TTL.QDL", "VavazARO00",
            "ENTRY \"7400\"\nDEVICE 4 \"7400\" \"IC\" \"DIP14\"\nEND\n"
            "ENTRY \"7401\"\nDEVICE 4 \"7401\" \"IC\" \"DIP14\"\nEND\n");
    const auto target = Folder() / "TTL.PART";
    // Meanwhile runs in the middle of the conversion, and FoldersFail makes folder syncs fail.
    // Shown and Results are compared exactly, in order; an empty Kept means that the target is not
    // opened for reading.
    struct Case {
        const char* What;
        std::function<void()> Meanwhile;
        bool FoldersFail;
        std::vector<std::string> Shown, Results, Kept;
    };
    const Case cases[] = {
        {"the saves put in place",
         [] {},
         false,
         {"Loading of library item failed 7402"},
         {target.string()},
         {"7400", "7401"}},
        {"a folder in the library's place",
         [&] { std::filesystem::create_directories(target / "in the way"); },
         false,
         {"Loading of library item failed 7402",
          ConvErrorText(35, "7400 and 7401 in lib: " + target.string())},
         {""},
         {}},
        {"a folder that is not synced",
         [] {},
         true,
         {"Loading of library item failed 7402", std::string(base::kNotDurableText) + target.string()},
         {target.string()},
         {"7400", "7401"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The second case leaves a folder at the target, which would get in the way of the third.
        std::filesystem::remove_all(target);
        Boxes.Texts.clear();
        panel.Results.clear();
        // By the time 7401 is loading, the run has passed its first item and not yet finished, so
        // the obstacle appears after the start but before the library is put in place.
        panel.OnStatus = [&](const std::string& text) {
            if (text.starts_with("Loading device 7401")) c.Meanwhile();
        };
        {
            // The failing syncs last for this block alone, so they are over before the library is
            // read back.
            std::optional<support::FolderSyncsFail> failing;
            if (c.FoldersFail) failing.emplace();
            Run(LibKind::Device, {"7400", "7401", "7402"}, {0, 1, 2}, "TTL.PART");
        }
        EXPECT_EQ(Boxes.Texts, c.Shown);
        EXPECT_EQ(panel.Results, c.Results);
        // A sync failure after the library is in place costs only its durability: the target is
        // still named and both parts are there, with a warning in the second box.
        if (!c.Kept.empty()) {
            EXPECT_EQ(testing::EntryNames(target, kernel::kPartLibTag), c.Kept);
        }
    }
}

TEST_F(LibraryItems, OverwriteQuestionLoadFailuresAndFailedSavesAreReported) {
    Library(
        "GATES.QSL", "ZurozAVI00",
        "ENTRY \"AND\"\nSYMBOL 1 1\nEND\nENTRY \"OR\"\nSYMBOL 1 2\nEND\nENTRY \"NOR\"\nSYMBOL 1 3\nEND\n");
    Run(LibKind::Schematic, {"AND", "OR"}, {0, 1}, "GATES.SYMBOL");
    panel.Answers = {1, 2};  // No for AND, Yes To All from OR on
    panel.Status.clear();
    // AND and OR are in the target from the first run, so they are asked about. NOR is new and
    // needs no question. GONE is not in the legacy file and gives the one error box.
    Run(LibKind::Schematic, {"AND", "OR", "NOR", "GONE"}, {0, 1, 2, 3}, "GATES.SYMBOL");
    EXPECT_EQ(panel.Asked, (std::vector<std::string>{"AND", "OR"}));
    ASSERT_EQ(Boxes.Texts.size(), 1u);
    EXPECT_EQ(Boxes.Texts[0], ConvErrorText(50, ""));
    ASSERT_TRUE(testing::LoadSymbol(run.TargetLib, "AND"));
    kernel::SymbolHeaderRec head;
    kernel::S_ReadSymbol(50, head);
    EXPECT_EQ(head.SimCode, 1);
    // AND and OR from before plus NOR; the failed GONE adds nothing.
    EXPECT_EQ(testing::EntryNames(run.TargetLib, kernel::kSymbolLibTag).size(), 3u);

    // A target that is no library: each save reported, no result named.
    Boxes.Texts.clear();
    std::ofstream(Folder() / "BAD.SYMBOL") << "not a library";
    Run(LibKind::Schematic, {"AND"}, {0}, "BAD.SYMBOL");
    ASSERT_EQ(Boxes.Texts.size(), 1u);
    EXPECT_EQ(Boxes.Texts[0], ConvErrorText(40, "AND"));
    // A run that saved nothing still adds a result, an empty one, instead of leaving the line out.
    EXPECT_EQ(panel.Results.back(), "");
}

TEST_F(LibraryItems, ARunStoppedByAnOverflowFarIntoTheListKeepsWhatCameBeforeAndSaysSoOnce) {
    // Long enough that the legacy items are read well ahead of the symbol that ends the run.
    constexpr int kItems = 300, kBad = 200;
    std::string body;
    std::vector<std::string> names;
    std::set<int> all;
    for (int i = 0; i < kItems; ++i) {
        names.push_back("SYM" + std::to_string(i));
        all.insert(i);
        // Only entry 200 has the huge X. Times the schematic factor of 5080 it is about 5.08e12,
        // far beyond a 32-bit coordinate, while 10 gives 50800.
        body += "ENTRY \"" + names.back() + "\"\nSYMBOL 1 0\nPIN 1 1 " + (i == kBad ? "1000000000" : "10") +
                " 0 \"A\" 0 0 0 0 \"\"\nEND\n";
    }
    Library("MANY.QSL", "ZurozAVI00", body);
    Run(LibKind::Schematic, names, all, "MANY.SYMBOL");
    EXPECT_EQ(Boxes.Texts, (std::vector<std::string>{ConvErrorText(0, "")}));
    const auto saved = testing::EntryNames(run.TargetLib, kernel::kSymbolLibTag);
    // Entries 0 to 199 come before the bad one and are kept, which makes 200.
    EXPECT_EQ(saved.size(), static_cast<std::size_t>(kBad));
    EXPECT_EQ(panel.Status.back(), "Converting Schematic symbols ");
    // Loading is announced for entries 0 to 200, 201 in all. Items read ahead beyond the bad one
    // must not show up as loading.
    EXPECT_EQ(std::count_if(panel.Status.begin(), panel.Status.end(),
                            [](const std::string& text) { return text.starts_with("Loading"); }),
              kBad + 1);

    // The legacy kernel is left to the next run as a run that ends leaves it.
    Boxes.Texts.clear();
    panel.Status.clear();
    // Both items are good and come from the same legacy file, so a failure here would mean that
    // the stopped run left something behind in the engine.
    Run(LibKind::Schematic, {"SYM1", "SYM2"}, {0, 1}, "TWO.SYMBOL");
    EXPECT_TRUE(Boxes.Texts.empty());
    EXPECT_EQ(testing::EntryNames(run.TargetLib, kernel::kSymbolLibTag).size(), 2u);
    EXPECT_EQ(panel.Status.back(), "Done");
}

TEST_F(LibraryItems, ARunIsSavedWholeOrNotAtAllAndNamesItsTargetOnlyOnceInPlace) {
    Library("GATES.QSL", "ZurozAVI00", "ENTRY \"AND\"\nSYMBOL 1 1\nEND\nENTRY \"OR\"\nSYMBOL 1 2\nEND\n");
    // The run sees its own saves: an element saved earlier in it is asked about.
    Run(LibKind::Schematic, {"AND", "OR", "AND"}, {0, 1, 2}, "GATES.SYMBOL");
    // The target was new, so the only question can come from the second AND, which meets the one
    // saved earlier in the same run. The default answer Yes replaces it, and two entries remain.
    EXPECT_EQ(panel.Asked, (std::vector<std::string>{"AND"}));
    EXPECT_EQ(panel.Results.back(), run.TargetLib.string());
    EXPECT_EQ(testing::EntryNames(run.TargetLib, kernel::kSymbolLibTag).size(), 2u);
    EXPECT_TRUE(Boxes.Texts.empty());

    // The target cannot be put in place at the end: nothing of the run lands, the failure is told
    // and no result is named. A new library shows only at the end, so another can take its name
    // while the run goes on.
    const auto target = Folder() / "LOST.SYMBOL";
    int savings = 0;
    panel.OnStatus = [&](const std::string& text) {
        // The counter moves only on Saving lines, so the folder is made at the second one, when OR
        // is about to be saved.
        if (text.rfind("Saving", 0) != 0 || ++savings != 2) return;
        EXPECT_FALSE(std::filesystem::exists(target)) << "the new library showed before the run ended";
        std::filesystem::create_directories(target / "in the way");
    };
    Run(LibKind::Schematic, {"AND", "OR"}, {0, 1}, "LOST.SYMBOL");
    ASSERT_EQ(Boxes.Texts.size(), 1u);
    EXPECT_EQ(Boxes.Texts[0], ConvErrorText(40, "AND and OR in lib: " + target.string()));
    EXPECT_EQ(panel.Results.back(), "");
    EXPECT_TRUE(std::filesystem::is_directory(target / "in the way"));
    // Work files beside the target bear its name followed by a dot and more; a failed run must
    // leave none of them.
    for (const auto& file : std::filesystem::directory_iterator(Folder()))
        EXPECT_EQ(file.path().filename().string().find("LOST.SYMBOL."), std::string::npos)
            << "left behind: " << file.path();
}

// Repeats one conversion with the file size capped at growing limits, up to the full size of the
// library. At the cap the run is either killed or gets a failed write, and the target is either an
// existing library or a new one.
TEST_F(LibraryItems, ARunKilledOrRefusedAtAnyByteLandsWholeOrNotAtAll) {
    Library("GATES.QSL", "ZurozAVI00", "ENTRY \"AND\"\nSYMBOL 1 1\nEND\nENTRY \"OR\"\nSYMBOL 1 2\nEND\n");
    const auto target = Folder() / "SWEEP.SYMBOL";
    const std::vector<std::string> whole{"AND", "OR"};
    // The return value comes back as Exit from a limited run: 0 when the target was named as the
    // result, 1 when it was not.
    const auto convert = [&] {
        Run(LibKind::Schematic, {"AND", "OR"}, {0, 1}, "SWEEP.SYMBOL");
        return panel.Results.back() == target.string() ? 0 : 1;
    };
    ASSERT_EQ(convert(), 0);
    const std::uint64_t size = std::filesystem::file_size(target);
    for (const bool existing : {true, false}) {
        for (const auto at : {support::AtTheLimit::Die, support::AtTheLimit::Fail}) {
            for (std::uint64_t limit = 0; limit <= size; limit = support::NextLimit(limit)) {
                SCOPED_TRACE(::testing::Message()
                             << (existing ? "into the library" : "into a new library")
                             << (at == support::AtTheLimit::Die ? ", killed" : ", refused") << " past byte "
                             << limit);
                // Each limit starts from the same state: no library, or one freshly converted
                // without a cap.
                std::filesystem::remove(target);
                if (existing) {
                    ASSERT_EQ(convert(), 0);
                }
                const support::LimitedRun result = support::RunWithFileLimit(limit, at, convert);
                ASSERT_TRUE(result.Died || result.Exit == 0 || result.Exit == 1);
                // Reading the names opens the library, which clears up what a dead run left.
                const auto names = testing::EntryNames(target, kernel::kSymbolLibTag);
                // The library written beforehand has the same two names, so they must be there
                // however the capped run ends. A new library may exist only if the run reported
                // success.
                if (existing || result.Exit == 0)
                    EXPECT_EQ(names, whole);
                else
                    EXPECT_FALSE(std::filesystem::exists(target)) << "a library stayed behind";
                for (const auto& file : std::filesystem::directory_iterator(Folder()))
                    EXPECT_EQ(file.path().filename().string().find("SWEEP.SYMBOL."), std::string::npos)
                        << "left behind: " << file.path();
            }
        }
    }
}

// A run that a failed load ends early puts in place what it saved before, as a full run does: cut
// short at any byte, the library holds those saves or none of them, and the result line names the
// target exactly when they landed; a refusal is told, never passed over.
TEST_F(LibraryItems, ARunEndedEarlyKilledOrRefusedAtAnyByteLandsWholeOrNotAtAllAndSaysWhich) {
    Library("TTL.QDL", "VavazARO00",
            "ENTRY \"7400\"\nDEVICE 4 \"7400\" \"IC\" \"DIP14\"\nEND\n"
            "ENTRY \"7401\"\nDEVICE 4 \"7401\" \"IC\" \"DIP14\"\nEND\n");
    const auto target = Folder() / "SWEEP.PART";
    // Tells the outcomes of an early end apart: 0 when the target was named, 1 when the failure
    // was told in a box, 2 when it was neither named nor told, 3 when the run did not end early.
    // The lists are cleared first because the codes are judged on their whole contents.
    const auto convert = [&](std::vector<std::string> items) {
        Boxes.Texts.clear();
        panel.Results.clear();
        std::set<int> chosen;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) chosen.insert(i);
        Run(LibKind::Device, std::move(items), std::move(chosen), "SWEEP.PART");
        if (panel.PickersGivenBack == 0) return 3;  // the run did not end early
        if (panel.Results == std::vector<std::string>{target.string()}) return 0;
        const bool told = std::any_of(Boxes.Texts.begin(), Boxes.Texts.end(), [](const std::string& text) {
            return text.starts_with("Can't save Device");
        });
        return told ? 1 : 2;
    };
    const auto early = [&] { return convert({"7400", "7401", "7402"}); };
    ASSERT_EQ(early(), 0);
    const std::uint64_t size = std::filesystem::file_size(target);
    int runs = 0;
    for (const bool existing : {true, false}) {
        // An existing library starts with 7400 alone, so its old state differs from the new one,
        // which holds 7400 and 7401, and a landed run can be recognised by its names.
        const std::vector<std::string> before =
            existing ? std::vector<std::string>{"7400"} : std::vector<std::string>{};
        for (const auto at : {support::AtTheLimit::Die, support::AtTheLimit::Fail}) {
            for (std::uint64_t limit = 0; limit <= size; limit = support::NextLimit(limit)) {
                SCOPED_TRACE(::testing::Message()
                             << (existing ? "into the library" : "into a new library")
                             << (at == support::AtTheLimit::Die ? ", killed" : ", refused") << " past byte "
                             << limit);
                std::filesystem::remove(target);
                if (existing) {
                    // 7402 fails to load here as well, so this run also ends early, with 7400
                    // saved and code 0.
                    ASSERT_EQ(convert({"7400", "7402"}), 0);
                }
                // The counter grows over the whole test. Without this reset, code 3 could not
                // occur after the first run.
                panel.PickersGivenBack = 0;
                const support::LimitedRun result = support::RunWithFileLimit(limit, at, early);
                ++runs;
                // Codes 2 and 3 stop the test here, so a failure that was passed over in silence
                // counts as an error.
                ASSERT_TRUE(result.Died || result.Exit == 0 || result.Exit == 1) << result.Exit;
                const auto names = testing::EntryNames(target, kernel::kPartLibTag);
                const bool landed = names == std::vector<std::string>{"7400", "7401"};
                EXPECT_TRUE(landed || names == before) << ::testing::PrintToString(names);
                // A killed run gives no result line to compare. Its library is still held to the
                // two allowed states above.
                if (!result.Died) {
                    EXPECT_EQ(result.Exit == 0, landed) << "the result line says otherwise";
                }
                if (!existing && !landed) {
                    EXPECT_FALSE(std::filesystem::exists(target)) << "a library stayed behind";
                }
                for (const auto& file : std::filesystem::directory_iterator(Folder()))
                    EXPECT_EQ(file.path().filename().string().find("SWEEP.PART."), std::string::npos)
                        << "left behind: " << file.path();
            }
        }
    }
    RecordProperty("runs", runs);
}

// The drawn item is dropped and the model text alone remains, so one item is read back where the
// legacy entry had two.
TEST_F(LibraryItems, ModelItemsKeepOnlyTheirTexts) {
    Library("MODELS.SML", "ZurozAVI00",
            "ENTRY \"D1N4148\"\nSYMBOL 1 77\nITEM 1 1 0 0 0 0 0 0 0 0 1 1 0 0\n"
            "TEXT 1 0 0 0 32 0 0 0 0 1 1 \".MODEL D1N4148 D\"\nEND\n");
    Run(LibKind::Sml, {"D1N4148"}, {0}, "MODELS.SPARAM");
    ASSERT_TRUE(testing::LoadSymbol(run.TargetLib, "D1N4148"));
    const auto items = testing::Items(kernel::S_SymbolItemArray(50));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Type, kernel::kItemText);
    Run(LibKind::Mpl, {"D1N4148"}, {0}, "MODELS.MPARAM");  // wrong file for the kind's extension
    EXPECT_TRUE(Boxes.Texts.empty());
}

TEST_F(LibraryItems, ShippedSamplesConvertWhole) {
    // The samples are found through ZUZ_SOURCE_DIR, so the test needs that variable in its
    // environment.
    const std::filesystem::path samples =
        std::filesystem::path(std::getenv("ZUZ_SOURCE_DIR")) / "data/samples/legacy";
    const std::pair<const char*, LibKind> files[] = {
        {"LEGACY.QDL", LibKind::Device}, {"LEGACY.QSL", LibKind::Schematic},
        {"LEGACY.QLL", LibKind::Layout}, {"LEGACY.QPL", LibKind::Padstack},
        {"LEGACY.SML", LibKind::Sml},    {"LEGACY.MPL", LibKind::Mpl}};
    for (const auto& [file, kind] : files) {
        SCOPED_TRACE(file);
        const std::string tag(kind == LibKind::Device ? kvxkern16to32::kPartLibraryTag
                                                      : kvxkern16to32::kSymbolLibraryTag);
        const kvxkern16to32::Handle library = Engine.K16.E_OpenLibrary((samples / file).string(), tag, 0);
        ASSERT_GT(library, 0);
        std::vector<std::string> names;
        // The next index is the number of names read so far, so the loop asks for entries 0, 1, 2
        // and so on until the directory gives no name.
        while (auto name =
                   Engine.K16.E_GetLibDirName(library, static_cast<kvxkern16to32::Id16>(names.size())))
            names.push_back(*name);
        Engine.K16.E_CloseLibrary(library);
        ASSERT_FALSE(names.empty());
        std::set<int> all;
        for (int i = 0; i < static_cast<int>(names.size()); ++i) all.insert(i);
        // Run looks for legacy files in the fixture's folder, so the sample is copied there and
        // the original is not touched.
        std::filesystem::copy_file(samples / file, Folder() / file);
        panel.File = file;
        const std::string target = *ProposedTarget(kind, file);
        Run(kind, names, all, target);
        EXPECT_TRUE(Boxes.Texts.empty());
        const std::string_view tag32 = kind == LibKind::Device ? kernel::kPartLibTag : kernel::kSymbolLibTag;
        // The vectors are compared whole, so every entry must arrive, in the same order as in the
        // legacy directory.
        EXPECT_EQ(testing::EntryNames(Folder() / target, tag32), names);
    }
}

// Two of the names begin with an i, one small and one capital; each file must still give exactly
// one result. The results are cleared for each file so that the count belongs to one run.
TEST_F(LibraryItems, ASchematicLibraryIsConvertedOnceWhateverItsName) {
    for (const char* file : {"i_gates.qsl", "GATES.QSL", "IGATES.QSL"}) {
        SCOPED_TRACE(file);
        Library(file, "ZurozAVI00", "ENTRY \"AND\"\nSYMBOL 1 0\nEND\n");
        panel.Results.clear();
        Run(LibKind::Schematic, {"AND"}, {0}, std::string(file) + ".SYMBOL");
        EXPECT_EQ(panel.Results.size(), 1u);
        EXPECT_EQ(testing::EntryNames(run.TargetLib, kernel::kSymbolLibTag),
                  (std::vector<std::string>{"AND"}));
    }
}

// The last extension alone is replaced, in either case, so a.b.qpl keeps its a.b. Nothing is
// proposed for a one-letter extension, for a name that is all extension, or for one without a dot.
TEST(LibraryTarget, ProposesTheKindsExtensionForAThreeLetterOne) {
    EXPECT_EQ(ProposedTarget(LibKind::Device, "RES.QDL"), "RES.PART");
    EXPECT_EQ(ProposedTarget(LibKind::Padstack, "a.b.qpl"), "a.b.PADSTACK");
    EXPECT_FALSE(ProposedTarget(LibKind::Device, "LIB.Q"));
    EXPECT_FALSE(ProposedTarget(LibKind::Device, ".QDL"));
    EXPECT_FALSE(ProposedTarget(LibKind::Device, "LIBQDL"));
}

}  // namespace
}  // namespace converter
