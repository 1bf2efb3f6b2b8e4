/*
 * Tests the parser that turns typed lines such as LINE,1,2,3,4 into item, entry and pad records.
 * Read wraps each text in a request, with Picked as the base item, and passes it to ParseItemText.
 * On success TextAccepted is -1; on a fault it is 0, with an error code and the part of the text
 * to select. Lengths are stored in 1/100000 mm and angles in thousandths of a degree, and what a
 * line may hold depends on the domain and kind being edited.
 */
#include "editor/dialogs/item_text_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace editor::dialogs {
namespace {

// The first two are domains, the next three edit kinds. All are plain integers, so the compiler
// will not notice if the two arguments of Read are swapped.
constexpr std::int32_t kSchematic = 1;
constexpr std::int32_t kLayout = 0;
constexpr std::int32_t kSymbol = 2;
constexpr std::int32_t kPackage = 3;
constexpr std::int32_t kPadstack = 4;

// The values differ from those of a new item (Stat 1, Link 0, Gap 0), so a test can tell what a
// record took from the picked item.
kernel::ItemRec Picked() {
    kernel::ItemRec item;
    item.Stat = 0x401;
    item.Link = 7;
    item.Layer = 33;
    item.Width = 1234;
    item.Gap = 55;
    item.Flags = 3;
    return item;
}

ItemTextResult Read(const std::string& text, std::int32_t domain = kSchematic, std::int32_t kind = kSymbol,
                    float unitScale = 1.0F) {
    ItemTextRequest request;
    request.Text = text;
    request.EditDomain = domain;
    request.EditKind = kind;
    request.BaseItem = Picked();
    request.UnitScale = unitScale;
    return ParseItemText(request);
}

// Layer, Width, Gap and Stat come from the picked item, but Flags starts at 0 and not at the
// picked 3.
TEST(ItemTextReader, LineInSchematicKeepsThePickedAttributes) {
    const auto result = Read("LINE,1,2,3,4\r\n@END\r\n");
    ASSERT_EQ(result.TextAccepted, -1);
    ASSERT_EQ(result.TextItemRecords.size(), 1U);
    const auto& item = result.TextItemRecords[0];
    EXPECT_EQ(item.Type, 1);
    EXPECT_EQ(item.X, 100000);
    EXPECT_EQ(item.Y, 200000);
    EXPECT_EQ(item.P1, 300000);
    EXPECT_EQ(item.P2, 400000);
    EXPECT_EQ(item.Layer, 33);
    EXPECT_EQ(item.Width, 1234);
    EXPECT_EQ(item.Gap, 55);
    EXPECT_EQ(item.Stat, 0x401);
    EXPECT_EQ(item.Flags, 0);
}

TEST(ItemTextReader, LayoutReadsTheLayerPartOnlyWhenGiven) {
    auto result = Read("LINE,1,2,3,4\r\n@END\r\n", kLayout, kPackage);
    ASSERT_EQ(result.TextAccepted, -1);
    EXPECT_EQ(result.TextItemRecords[0].Layer, 33);
    EXPECT_EQ(result.TextItemRecords[0].Width, 1234);

    // Once given, the layer part replaces the picked values, even with a gap of 0. Layer 5 is
    // stored as 101, so the typed and stored numbers differ; a width of 0.5 mm gives 50000.
    result = Read("LINE,1,2,3,4,5,0.5,0\r\n@END\r\n", kLayout, kPackage);
    ASSERT_EQ(result.TextAccepted, -1);
    EXPECT_EQ(result.TextItemRecords[0].Layer, 101);
    EXPECT_EQ(result.TextItemRecords[0].Width, 50000);
    EXPECT_EQ(result.TextItemRecords[0].Gap, 0);

    // Zero width is the thinnest line; the editor's own default gap is accepted.
    result = Read("CIRCLE,0,0,1,3,0,5.08\r\n@END\r\n", kLayout, kPackage);
    ASSERT_EQ(result.TextAccepted, -1);
    EXPECT_EQ(result.TextItemRecords[0].Width, 1);
    EXPECT_EQ(result.TextItemRecords[0].Gap, 508000);

    // In a symbol the same fields are never read.
    result = Read("LINE,1,2,3,4,32,0,9\r\n@END\r\n");
    ASSERT_EQ(result.TextAccepted, -1);
    EXPECT_EQ(result.TextItemRecords[0].Layer, 33);
}

TEST(ItemTextReader, ShapesAnglesAndFill) {
    // Keywords work in either case. A leading F sets flag 0x10, and negative angles are brought
    // into the full circle, so -90 gives 270000.
    auto result = Read(
        "FREC,0,0,10,5,45\r\nrec,0,0,10,5,-90\r\nARC,0,0,5,-90,-45\r\n"
        "ARC,0,0,5,-90,-90\r\nftriangle,1,1,2,2,3,3\r\n@END\r\n");
    ASSERT_EQ(result.TextAccepted, -1);
    const auto& items = result.TextItemRecords;
    ASSERT_EQ(items.size(), 5U);
    EXPECT_EQ(items[0].Type, 3);
    EXPECT_EQ(items[0].Flags, 0x10);
    EXPECT_EQ(items[0].Angle, 45000);
    EXPECT_EQ(items[1].Flags, 0);
    EXPECT_EQ(items[1].Angle, 270000);
    // A negative sweep is turned into a positive one by moving the start back: start -90 with
    // sweep -45 becomes start -135, which is 225, with sweep 45. The next arc gives 180 and 90 in
    // the same way.
    EXPECT_EQ(items[2].P2, 225000);
    EXPECT_EQ(items[2].P3, 45000);
    EXPECT_EQ(items[3].P2, 180000);
    EXPECT_EQ(items[3].P3, 90000);
    EXPECT_EQ(items[4].Type, 2);
    EXPECT_EQ(items[4].Flags, 0x10);
    EXPECT_EQ(items[4].P4, 300000);
}

TEST(ItemTextReader, EntriesAndPads) {
    auto result = Read(
        "ENTRY, 1,2,0.5,0,90,A 1,SIMULATIONNAMETOOLONG,V,3\r\n"
        "ENTRY,0,0,0,0,0,B,,v,2.5\r\n@END\r\n");
    ASSERT_EQ(result.TextAccepted, -1);
    ASSERT_EQ(result.TextEntryRecords.size(), 2U);
    const auto& first = result.TextEntryRecords[0];
    EXPECT_EQ(first.X, 100000);
    EXPECT_EQ(first.PaShiftX, 50000);
    EXPECT_EQ(first.PaAngle, 90000);
    // Blanks inside a name are dropped, not taken as its end, and a sim name that is too long is
    // cut to 15 characters without an error.
    EXPECT_EQ(first.Name, "A1");
    EXPECT_EQ(first.SimName, "SIMULATIONNAMET");
    // The visible mark depends on case: a small v gives -1, a capital V gives 0.
    EXPECT_EQ(first.Visible, 0);
    EXPECT_EQ(first.SwapLevel, 3);
    EXPECT_EQ(result.TextEntryRecords[1].Visible, -1);
    EXPECT_EQ(result.TextEntryRecords[1].SwapLevel, 2);

    result = Read("PAD,1,2,-90\r\n@END\r\n", kLayout, kPackage);
    ASSERT_EQ(result.TextAccepted, -1);
    ASSERT_EQ(result.TextPadRecords.size(), 1U);
    EXPECT_EQ(result.TextPadRecords[0].Y, 200000);
    EXPECT_EQ(result.TextPadRecords[0].Rotation, 270000);
}

struct ErrorCase {
    const char* Text;
    std::int32_t Domain;
    std::int32_t Kind;
    ItemTextError Error;
};

class ItemTextErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ItemTextErrors, StopWithTheirCode) {
    const auto& c = GetParam();
    const auto result = Read(c.Text, c.Domain, c.Kind);
    EXPECT_EQ(result.Error, c.Error) << c.Text;
    // Success and error code must agree: -1 goes with None, 0 with every other code.
    EXPECT_EQ(result.TextAccepted, c.Error == ItemTextError::None ? -1 : 0);
}

// Several cases sit at an edge. Layer 31.6 is refused like 32, so it is not cut down to 31, and a
// gap of 5.09 is just over the accepted 5.08. FLINE is unknown because the F prefix does not apply
// to lines. The end mark must be in capitals, follow at least one item and have a line break after
// it; text behind it is not parsed, so the bare LINE there does no harm. Huge numbers such as
// 1e300 must end as OutOfRange and not overflow the integer fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemTextErrors,
    testing::Values(
        ErrorCase{"LINE,1,2,3\r\n@END\r\n", kSchematic, kSymbol, ItemTextError::WrongFormat},
        ErrorCase{"LINE,3000,0,1,1\r\n@END\r\n", kSchematic, kSymbol, ItemTextError::OutOfRange},
        ErrorCase{"TRIANGLE,0,0,1,1,2,2\r\n@END\r\n", kLayout, kPackage, ItemTextError::OutOfContext},
        ErrorCase{"ENTRY,0,0,0,0,0,A,B,v,1\r\n@END\r\n", kLayout, kPackage, ItemTextError::OutOfContext},
        ErrorCase{"PAD,1,2,0\r\n@END\r\n", kSchematic, kSymbol, ItemTextError::OutOfContext},
        ErrorCase{"PAD,1,2,0\r\n@END\r\n", kLayout, kPadstack, ItemTextError::OutOfContext},
        // The place is tested before the field count.
        ErrorCase{"PAD,1,2\r\n@END\r\n", kSchematic, kSymbol, ItemTextError::OutOfContext},
        ErrorCase{"PAD,1,2\r\n@END\r\n", kLayout, kPackage, ItemTextError::WrongFormat},
        ErrorCase{"LINE,1,2,3,4,32\r\n@END\r\n", kLayout, kPackage, ItemTextError::WrongLayer},
        ErrorCase{"LINE,1,2,3,4,31.6\r\n@END\r\n", kLayout, kPackage, ItemTextError::WrongLayer},
        ErrorCase{"LINE,1,2,3,4,-1\r\n@END\r\n", kLayout, kPackage, ItemTextError::WrongLayer},
        ErrorCase{"LINE,1,2,3,4,1,2201\r\n@END\r\n", kLayout, kPackage, ItemTextError::WidthOutOfRange},
        ErrorCase{"LINE,1,2,3,4,1,1,5.09\r\n@END\r\n", kLayout, kPackage, ItemTextError::GapOutOfRange},
        ErrorCase{"REC,0,0,1,1,1e300\r\n@END\r\n", kSchematic, kSymbol, ItemTextError::OutOfRange},
        ErrorCase{"ENTRY,0,0,0,0,0,A,B,v,220000000\r\n@END\r\n", kSchematic, kSymbol,
                  ItemTextError::OutOfRange},
        ErrorCase{"FLINE,1,2,3,4\r\n@END\r\n", kSchematic, kSymbol, ItemTextError::UnknownItem},
        ErrorCase{"\r\n@END\r\n", kSchematic, kSymbol, ItemTextError::UnknownItem},
        ErrorCase{"LINE,1,2,3,4\r\n@end\r\n", kSchematic, kSymbol, ItemTextError::EndMissing},
        ErrorCase{"LINE,1,2,3,4\r\n@END\r\nLINE\r\n@end\r\n", kSchematic, kSymbol, ItemTextError::None},
        ErrorCase{"LINE,1,2,3,4\r\n@END", kSchematic, kSymbol, ItemTextError::TextMissing},
        ErrorCase{"@END\r\n", kSchematic, kSymbol, ItemTextError::EndMissing},
        ErrorCase{"", kSchematic, kSymbol, ItemTextError::EndMissing}));

// 86.6 inches are 2199.64 mm and pass, 86.7 are 2202.18 mm and fail. The limit thus applies after
// conversion, not to the number typed.
TEST(ItemTextReader, InchLimitIsInDatabaseUnits) {
    const float inch = static_cast<float>(1.0 / 25.4);
    EXPECT_EQ(Read("LINE,86.6,0,0,0\r\n@END\r\n", kSchematic, kSymbol, inch).TextAccepted, -1);
    EXPECT_EQ(Read("LINE,86.7,0,0,0\r\n@END\r\n", kSchematic, kSymbol, inch).Error,
              ItemTextError::OutOfRange);
}

TEST(ItemTextReader, ErrorsSelectTheLineAsShown) {
    // The faulty second line runs from its blanks to its carriage return.
    const std::string text = "LINE, 1,2,3,4\r\n  CIRCLE,1\r\n@END\r\n";
    auto result = Read(text);
    EXPECT_EQ(result.Error, ItemTextError::WrongFormat);
    // The line feed stays outside the selection, and the blanks in front of the keyword belong to
    // it.
    EXPECT_EQ(text.substr(result.SelStart, result.SelLength), "  CIRCLE,1\r");
    EXPECT_EQ(result.TextItemRecords.size(), 1U);  // the records before the error stay

    const std::string unknown = "LINE,1,2,3,4\r\nBOX ,1\r\n@END\r\n";
    result = Read(unknown);
    // The blank after BOX is not part of the keyword, so it does not appear in the message either.
    EXPECT_EQ(result.Keyword, "BOX");
    EXPECT_EQ(ItemTextErrorText(result), ":\r\nUnknown item: BOX");

    const std::string missing = "LINE,1,2,3,4\r\n @END";
    result = Read(missing);
    EXPECT_EQ(result.Error, ItemTextError::TextMissing);
    // The first line has 12 characters and a two-character line break, so the last line starts at
    // 14. Just one character is selected there.
    EXPECT_EQ(result.SelStart, 14U);
    EXPECT_EQ(result.SelLength, 1U);
}

TEST(ItemTextReader, RecordsStartFromANewItemAfterAnEntryOrPad) {
    const auto picked = Picked();
    EXPECT_EQ(ItemTextBase(picked, 3).Width, 1234);
    // For these kinds nothing is inherited from the picked item: Stat 0x401, Link 7 and Gap 55
    // give way to 1, 0 and 0. Kind 3 above keeps the picked width.
    for (const std::int32_t kind : {0, 21, 22, 23}) {
        const auto base = ItemTextBase(picked, kind);
        EXPECT_EQ(base.Stat, 1);
        EXPECT_EQ(base.Link, 0);
        EXPECT_EQ(base.Gap, 0);
    }
}

}  // namespace
}  // namespace editor::dialogs
