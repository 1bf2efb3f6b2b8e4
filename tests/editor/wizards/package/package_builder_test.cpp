// Generated packages in a real design: their pads, padstacks, outline and texts.
#include "editor/wizards/package/package_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "../../workspace/kernel_fixture.h"
#include "../../workspace/scripted_prompts.h"
#include "common/symbol_drawing.h"
#include "editor/wizards/package/package_checks.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/padstack_services.h"
#include "kernel/kernel.h"

namespace editor::wizards {
namespace {

// Each test generates through GeneratePackage in the kernel design of KernelTest and checks the
// result in that design, not only by the returned id. The three editor settings are members
// because a generation writes to them, so a test can read the new values after Build returns.
class PackageBuilderTest : public editor::testing::KernelTest {
  protected:
    // Row 0 of the pad table is no pad, so callers size it to the pin count plus one. The 500 and
    // 800 are the text size; the DIP8 test repeats them when it measures a text cell, so both
    // places must change together.
    PackageBuildResult Build(std::string_view name, const PackageParams& params, PadTable& pads) {
        return GeneratePackage(prompts_, {name,
                                          params,
                                          pads,
                                          {100, 0},
                                          {500, 800, 50},
                                          offsets_,
                                          {selectMode_, padstackKey_, currentLayer_}});
    }

    std::vector<std::int32_t> MessageCodes() const {
        std::vector<std::int32_t> codes;
        for (const auto& [code, text] : prompts_.Messages) codes.push_back(code);
        return codes;
    }

    // PaShiftX of a pad's entry holds the key of its padstack in the package's padstack map. Equal
    // keys fold together, so the size of the set is the number of different padstacks in use.
    std::set<std::int32_t> PadstackKeys(kernel::SymbolId id, std::int32_t pads) {
        std::set<std::int32_t> keys;
        for (std::int32_t n = 1; n <= pads; ++n) keys.insert(Entry(id, n).PaShiftX);
        return keys;
    }

    editor::testing::ScriptedPrompts prompts_;
    OutlineOffsets offsets_;
    // The editor's settings as a generation finds them.
    std::int32_t selectMode_ = 0;
    kernel::Key padstackKey_ = 99;
    std::int32_t currentLayer_ = 5;
};

// The padstack kind keeps its default, which makes this an explicit pad. Two results differ only
// by size, so equal sizes can share a padstack.
WizardPadRec Round(std::int32_t size) {
    WizardPadRec pad;
    pad.HoleDiameter = 80000;
    pad.HoleCategory = 1;
    pad.LayerRows = 31;
    pad.PadLayers[0] = {"ROUND", size, size};
    pad.PadLayers[29] = {"ROUND", size, size};
    return pad;
}

// The outline length is 7 pitches whatever n is. With 14 pins a column of 7 pads spans 6 pitches,
// which leaves half a pitch at each end; with 8 pins it spans 3 and leaves two.
PackageParams Dip(std::int32_t n) {
    PackageParams params;
    params.PackageType = kDip;
    params.PinCount = n;
    params.PadPitch = 254000;
    params.RowPitch = 762000;
    params.OutlineLength = 1778000;
    params.OutlineWidth = 635000;
    return params;
}

TEST_F(PackageBuilderTest, ExplicitDipWithPadsAtTheirPlacesAndSharedPadstacks) {
    PadTable pads(15, Round(150000));
    pads[0] = {};
    pads[5] = Round(200000);
    const PackageBuildResult built = Build(" DIP14 ", Dip(14), pads);
    ASSERT_NE(built.Id, 0);
    EXPECT_EQ(editor::FindSymbolInDatabase(SymbolKindFilter::Package, "DIP14"), built.Id);
    // Fourteen pins make two columns of 7. Pad 1 is the lowest of the right column, six pitches
    // below the origin, and the numbers climb from there; pad 8 belongs to the left column at X 0.
    EXPECT_EQ(Entry(built.Id, 1).X, 762000);
    EXPECT_EQ(Entry(built.Id, 1).Y, -6 * 254000);
    EXPECT_EQ(Entry(built.Id, 8).X, 0);
    EXPECT_NE(Entry(built.Id, 8).Mask & 0x400, 0);
    // Pad 5 differs, so pads 1-4, 5 and 6-14 have padstacks of their own.
    EXPECT_EQ(PadstackKeys(built.Id, 14).size(), 3u);
    EXPECT_EQ(Entry(built.Id, 1).PaShiftX, Entry(built.Id, 4).PaShiftX);
    // Pads 4 and 6 have equal descriptions but separate padstacks, because a pad is compared only
    // with the one just before it and pad 5 lies between.
    EXPECT_NE(Entry(built.Id, 4).PaShiftX, Entry(built.Id, 6).PaShiftX);
    // The reference, the name and the description go in before the outline.
    EXPECT_EQ(Item(built.Id, 1).Stat, 8);
    EXPECT_EQ(std::make_pair(Item(built.Id, 1).X, Item(built.Id, 1).Y),
              std::make_pair(762000, -6 * 254000));  // the reference on pad 1
    EXPECT_EQ(Item(built.Id, 2).Stat, 2);
    EXPECT_EQ(Item(built.Id, 3).Stat, 4);
    EXPECT_EQ(Item(built.Id, 4).Type, kernel::kItemRectangle);
    EXPECT_GT(built.Frame.XMax, 762000);
    EXPECT_TRUE(prompts_.Messages.empty());
    // The editor goes on with the pads' padstacks and the outline's layer.
    EXPECT_EQ(selectMode_, 1);
    EXPECT_EQ(padstackKey_, Entry(built.Id, 14).PaShiftX);
    EXPECT_NE(padstackKey_, Entry(built.Id, 1).PaShiftX);
    EXPECT_EQ(currentLayer_, 0);
}

TEST_F(PackageBuilderTest, DipNameAndDescriptionFrameTheLeftColumnAndTheReference) {
    // They go in as pad 1 is about to be placed: the left column lies at its place, the right
    // column still at the origin, and the reference text stands at pad 1's place.
    PadTable pads(9, Round(150000));
    pads[0] = {};
    const PackageBuildResult built = Build("DIP8", Dip(8), pads);
    ASSERT_NE(built.Id, 0);
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::ExtentRec reference;
    ASSERT_NE(kernel::S_FrameSymbolItems(built.Id, 8, reference), 0);
    // The expected centre below is xmax / 2, which is the middle of the frame only while its left
    // edge is the left column at X 0. A reference text reaching the origin would make that formula
    // wrong, so the test stops here.
    ASSERT_GT(reference.Xmin, 0);
    // Eight pins give columns of 4, so the left column runs from Y 0 down to three pitches below.
    // Pad centres count, not pad edges.
    const std::int32_t xmax = reference.Xmax, ymin = std::min(reference.Ymin, -3 * 254000);
    const std::int32_t ymax = std::max(reference.Ymax, 0);
    kernel::TextExtentRec cell;
    kernel::G_GetTextSize(500, 800, 8, cell);
    const kernel::ItemRec name = Item(built.Id, 2);
    const kernel::ItemRec description = Item(built.Id, 3);
    EXPECT_EQ(name.X, static_cast<std::int32_t>(std::nearbyint(xmax / 2.0 - cell.Width / 2.0)));
    EXPECT_EQ(name.Y, ymax + 3 * cell.Height);
    EXPECT_EQ(description.X, name.X);
    EXPECT_EQ(description.Y, ymin - 3 * cell.Height);
    EXPECT_EQ(Entry(built.Id, 1).X, 762000);  // pad 1 and the right column moved on afterwards
    EXPECT_EQ(Entry(built.Id, 4).Y, 0);
}

TEST_F(PackageBuilderTest, APadstackThatCannotBeMadeLeavesNoHalfBuiltPackage) {
    // Pads 1-3 get their padstack; pad 4's cannot be had. The package is not handed on with
    // pads lying at the origin or with another pad's padstack: it goes, and the user is told
    // why as the padstack services tell it.
    const std::string library = std::string(ZUZ_PROGRAM_DIR) + "/LIB/PADSTACK.PADSTACK";
    const kernel::SymbolId source = MakeSymbol("SRC", 3, {});
    ASSERT_TRUE(MakeSymbolPadstack(source, 1, 1, 50000));
    // The library cases fail by a missing file, a name the existing library lacks and a blank
    // path; the others by an unknown package and by padstack 2 of SRC, which has only padstack 1.
    // Messages lists the codes in the order they must appear.
    const struct {
        std::int32_t Kind;
        const char* Ref;
        std::string Library;
        std::vector<std::int32_t> Messages;
    } cases[] = {
        {kLibraryPadstack, "RND60H32/lib", "/nonexistent/PADSTACK.PADSTACK", {kMsgCantStorePadstack}},
        {kLibraryPadstack, "NOSUCH/lib", library, {kMsgCantStorePadstack}},
        {kLibraryPadstack, "RND60H32/lib", "  ", {kMsgCantStorePadstack}},
        {kSymbolPadstack,
         "# 1/Smb:NOSUCH",
         "",
         {kMsgCantCreateTempPadstack, kMsgCantStorePadstack, kMsgCantCreatePadstack}},
        {kSymbolPadstack,
         "# 2/Smb:SRC",
         "",
         {kMsgCantCreateTempPadstack, kMsgCantStorePadstack, kMsgCantCreatePadstack}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Ref) + " in " + c.Library);
        // The fixture lives through all the cases, so messages and layer are reset by hand.
        prompts_.Messages.clear();
        currentLayer_ = 5;
        PadTable pads(15, Round(150000));
        pads[0] = {};
        // Every row from 4 on carries the failing description, yet each code is expected once, so
        // the generation has to stop at pad 4.
        for (std::size_t i = 4; i < pads.size(); ++i) {
            pads[i].PadstackKind = c.Kind;
            pads[i].PadstackRef = c.Ref;
            pads[i].PadstackLibrary = c.Library;
        }
        const PackageBuildResult built = Build("DIP14", Dip(14), pads);
        EXPECT_EQ(built.Id, 0);
        EXPECT_FALSE(editor::FindSymbolInDatabase(SymbolKindFilter::Package, "DIP14"));
        EXPECT_EQ(MessageCodes(), c.Messages);
        for (const auto& [code, text] : prompts_.Messages) EXPECT_EQ(text, "") << code;
        EXPECT_EQ(kernel::S_Symbol(kPadstackWorkSymbol).Value, 0);
        EXPECT_EQ(currentLayer_, 5) << "no outline was drawn";
    }
}

TEST_F(PackageBuilderTest, LibraryPadstacksAreSharedByTheirReference) {
    const std::string library = std::string(ZUZ_PROGRAM_DIR) + "/LIB/PADSTACK.PADSTACK";
    PadTable pads(21);
    for (std::size_t i = 1; i < pads.size(); ++i) {
        pads[i].PadstackKind = kLibraryPadstack;
        pads[i].PadstackRef = "RND60H32/lib";
        pads[i].PadstackLibrary = library;
    }
    PackageParams params;
    params.PackageType = kPinGridArray;
    params.PinCount = 20;
    // A ring with 6 pads in its bottom row holds 4 * 6 - 4 = 20 pads, exactly the pin count. Pads
    // 1-6 form the bottom row, 7-10 the right column, 11-16 the top row from right to left and
    // 17-20 the left column downwards, so pad 11 is the top right corner.
    params.BottomRowPins = 6;
    params.PadPitch = params.RowPitch = 254000;
    const PackageBuildResult built = Build("PGA20", params, pads);
    ASSERT_NE(built.Id, 0) << (prompts_.Messages.empty() ? "" : prompts_.Messages.back().second);
    EXPECT_EQ(PadstackKeys(built.Id, 20), (std::set<std::int32_t>{1}));
    EXPECT_EQ(Entry(built.Id, 11).X, 5 * 254000);
    EXPECT_EQ(Entry(built.Id, 11).Y, 5 * 254000);

    // Whoever reads the package knows its pads by row and column from its description.
    const common::PinGridNames names = common::ReadPinGridNames(0, built.Id);
    ASSERT_TRUE(names.HasGrid());
    EXPECT_EQ(names.NameOf(1), "A1");
    EXPECT_EQ(names.NameOf(6), "A6");
    EXPECT_EQ(names.NameOf(11), "F6");
    EXPECT_EQ(names.NameOf(16), "F1");
    EXPECT_EQ(names.EntryOf("C1"), 19);  // the left column runs down from E1
}

TEST_F(PackageBuilderTest, APadstackOfAnotherPackageIsFoundPastTheOnesBeforeIt) {
    const kernel::SymbolId source = MakeSymbol("SRC", 3, {});
    ASSERT_TRUE(MakeSymbolPadstack(source, 1, 1, 50000));
    // SRC now has padstacks 1 and 3 but no 2, so the number in the reference must be matched as a
    // key and not as a position. The different holes tell which one was taken.
    ASSERT_TRUE(MakeSymbolPadstack(source, 3, 2, 90000));
    PadTable pads(9);
    for (std::size_t i = 1; i < pads.size(); ++i) {
        pads[i].PadstackKind = kSymbolPadstack;
        pads[i].PadstackRef = "# 3/Smb:SRC";
    }
    const PackageBuildResult built = Build("DIP8", Dip(8), pads);
    ASSERT_NE(built.Id, 0) << (prompts_.Messages.empty() ? "" : prompts_.Messages.back().second);
    const auto keys = PadstackKeys(built.Id, 8);
    ASSERT_EQ(keys.size(), 1U);
    kernel::PadStackRec padstack;
    // The key leads into the new package's own padstack map, not that of SRC, so the hole is read
    // from what the generation stored there.
    ASSERT_NE(kernel::S_ReadPadStack(kernel::OM_Object(kernel::S_SymbolPadStackMap(built.Id), *keys.begin()),
                                     padstack),
              0);
    EXPECT_EQ(padstack.HoleDiameter, 90000) << "padstack 3, not the first one of the package";
}

TEST_F(PackageBuilderTest, PackageBeyondTheWorldIsRefusedBeforeAnythingIsMade) {
    PackageParams params;
    params.PackageType = kSip;
    params.PinCount = 600;
    // The 599 gaps add up to 599 * 2540000 = 1521460000 units. That still fits a 32-bit integer,
    // so the refusal cannot rely on an overflow.
    params.PadPitch = 2540000;
    PadTable pads(601, Round(100000));
    EXPECT_EQ(Build("LONG", params, pads).Id, 0);
    EXPECT_FALSE(editor::FindSymbolInDatabase(SymbolKindFilter::Package, "LONG"));
    ASSERT_EQ(prompts_.Messages.size(), 1u);
    EXPECT_EQ(prompts_.Messages[0].first, kMsgCantCreatePackage);
}

}  // namespace
}  // namespace editor::wizards
