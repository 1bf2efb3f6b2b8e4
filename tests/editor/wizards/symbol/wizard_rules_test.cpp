// Dealing entries to sides, the fields' checks and the preview's scale.
#include <gtest/gtest.h>

#include "editor/wizards/symbol/input_rules.h"
#include "editor/wizards/symbol/preview_view.h"
#include "editor/wizards/symbol/side_dealing.h"
#include "editor/workspace/units.h"

namespace editor::wizard {
namespace {

// Turns the dealt sides into a string that can be compared at a glance. Counting starts at 1
// because element 0 is no entry; a side left at 0 shows up as "?".
std::string Sides(const EntryTable& entries) {
    std::string sides;
    for (std::size_t n = 1; n < entries.size(); ++n) sides += "?LRTB"[entries[n].Side];
    return sides;
}

TEST(Dealing, RunsOfTheRoundedUpShareInStyleOrder) {
    struct Case {
        std::int32_t Count, Style;
        const char* Sides;
    };
    // The share is the count divided by the sides, rounded up, and the last side takes the rest:
    // 10 entries on four sides give 3, 3, 3 and 1. Style 0 chooses by count: up to 20 entries here
    // go left and right, while 21 go around all four sides as 6, 6, 6 and 3.
    for (const Case c : {Case{10, 0, "LLLLLRRRRR"},
                         {20, 0, "LLLLLLLLLLRRRRRRRRRR"},
                         {21, 0, "LLLLLLBBBBBBRRRRRRTTT"},
                         {10, 14, "LLLRRRTTTB"},
                         {4, 8, "RRTT"},
                         {4, 9, "RRBB"},
                         {4, 10, "TTBB"},
                         {3, 11, "LTB"},
                         {3, 12, "RTB"},
                         {3, 13, "LRT"},
                         {4, 15, "LBRT"},
                         {2, 3, "TT"}}) {
        EntryTable entries{1};
        DealEntries(entries, {c.Style, c.Count, true, false});
        EXPECT_EQ(Sides(entries), c.Sides) << c.Count << " entries, style " << c.Style;
    }
    // A style number beyond the table yields no sides instead of a default.
    EXPECT_TRUE(StyleSides(16, 4).empty());
}

TEST(Dealing, StyleChangeKeepsAttributesAndCountChangeResetsThem) {
    EntryTable entries{1};
    DealEntries(entries, {5, 4, true, false});
    entries[1].Name = "CLK";
    entries[1].Inverted = 1;
    entries[2].SwapLevel = 3;
    entries[3].SpaceY = 7;
    // Same count, other style: the entries move to the left side but keep their attributes. The
    // name gains its mark because entry 1 is inverted.
    DealEntries(entries, {1, 4, false, true});
    EXPECT_EQ(Sides(entries), "LLLL");
    EXPECT_EQ(entries[1].Name, "~CLK");
    EXPECT_EQ(entries[2].SwapLevel, 3);
    EXPECT_EQ(entries[3].SpaceY, 7);

    // A new count with reset set renames the entries by number and restores the defaults. The
    // inversion survives this, which is why entry 1 becomes "~1" and not "1".
    DealEntries(entries, {1, 5, true, false});
    EXPECT_EQ(entries[1].Name, "~1");  // an inverted entry shows its mark on the new name too
    EXPECT_EQ(entries[2].Name, "2");
    EXPECT_EQ(entries[2].SwapLevel, -1);
    EXPECT_EQ(entries[3].SpaceY, 0);
    EXPECT_EQ(entries[5].PinoutVisible, -1);
}

TEST(Names, SymbolNameIsCutAndEntryNamesCarryOneMarkWhenInverted) {
    // The name is trimmed, cut to 15 characters and trimmed again. In the second case the cut
    // falls right after the space, which is then removed, leaving 14 letters.
    EXPECT_EQ(SymbolNameOf("  ABCDEFGHIJKLMNOPQRST "), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(SymbolNameOf("ABCDEFGHIJKLMN OP"), "ABCDEFGHIJKLMN");
    EXPECT_EQ(NormaliseEntryName("~A", false), "A");
    // Existing marks are removed before one is added, so repeated normalising does not pile them
    // up. An empty name stays empty even when inverted; a lone "~" would otherwise count as a
    // name.
    EXPECT_EQ(NormaliseEntryName("~~A", true), "~A");
    EXPECT_EQ(NormaliseEntryName(" A ", true), "~A");
    EXPECT_EQ(NormaliseEntryName("", true), "");
}

TEST(Names, DuplicatesAreFoundFromTheEditedRowOnward) {
    EntryTable entries{1};
    DealEntries(entries, {1, 6, true, false});
    entries[5].Name = "X";
    entries[2].Name = " X";
    // The result is the row that clashes, 0 if there is none. The check also stores the trimmed
    // name, so " X" in row 2 becomes "X" and collides with row 5.
    EXPECT_EQ(FindDuplicateName(entries, 2), 5);
    EXPECT_EQ(entries[2].Name, "X");
    entries[2].Name = "Y";
    // Row 2 is now unique, but rows 4 and 6 agree; the later row of the pair is reported.
    entries[4].Name = entries[6].Name = "Z";
    EXPECT_EQ(FindDuplicateName(entries, 2), 6);  // a pair after the edited row fails it too
    entries[4].Name = "W";
    EXPECT_EQ(FindDuplicateName(entries, 2), 0);
    entries[1].SimName = entries[3].SimName = "IN";
    // For simulation names the clash may lie before the edited row. Empty ones are not compared,
    // so many entries can go without.
    EXPECT_EQ(FindDuplicateSimName(entries, 3), 1);
    entries[1].SimName = entries[3].SimName = "";
    EXPECT_EQ(FindDuplicateSimName(entries, 3), 0);
}

TEST(Fields, CountsAndLengthsInRange) {
    EXPECT_EQ(TakeCount("600", 1, 600), 600);
    EXPECT_EQ(TakeCount("601", 1, 600), std::nullopt);
    EXPECT_EQ(TakeCount("0", 1, 600), std::nullopt);
    // Fractions are dropped, so 2.5 counts as 2. With the last argument set the sign is dropped as
    // well, before the range is checked: -3 becomes 3.
    EXPECT_EQ(TakeCount("2.5", 1, 600), 2);
    EXPECT_EQ(TakeCount(" -3 ", 1, 4, true), 3);
    EXPECT_EQ(TakeCount("-3", 1, 4), std::nullopt);

    EditorSettings settings;
    InitEditUnits(settings);
    settings.UnitIndex = 0;
    EXPECT_EQ(TakeLength(ReadLength(settings, "1\""), 2540000), 2540000);  // exactly one inch passes
    // Slightly more than an inch is 2540254 units, just over the limit, which itself is still
    // allowed.
    EXPECT_EQ(TakeLength(ReadLength(settings, "1.0001"), 2540000), std::nullopt);
    settings.UnitIndex = 1;
    // In millimetres a decimal comma is read like a point and a written unit is accepted: 2.54 mm
    // is 254000 units. 25.5 mm makes 2550000 and is too long, and a length of zero is refused.
    EXPECT_EQ(TakeLength(ReadLength(settings, "2,54mm"), 2540000), 254000);
    EXPECT_EQ(TakeLength(ReadLength(settings, "0"), 2540000), std::nullopt);
    EXPECT_EQ(TakeLength(ReadLength(settings, "25.5"), 2540000), std::nullopt);
}

TEST(Fields, SpacingInsertsJoinNeighboursOfOneSide) {
    EntryTable entries{1};
    DealEntries(entries, {5, 8, true, false});  // 1-4 left, 5-8 right
    // One insert is already listed, so the pair 1 and 2 cannot be used again, in whichever order
    // it is typed.
    const std::vector<SpacingInsert> listed{{1, 2, 3}};
    struct Case {
        const char* Text;
        bool Accepted;
    };
    // Accepted are two adjacent entries of one side, in either order, with a whole number of
    // pitches up to 10. Entries 4 and 5 are adjacent by number but lie on different sides. Unlike
    // a count field, 1.5 is refused here and not cut to 1.
    for (const Case c : {Case{"2 , 3 , 3", true},
                         {"1,3,1", false},
                         {"1 , 2 , 5", false},
                         {"2,1,1", false},
                         {"3,2,10", true},
                         {"2,3,11", false},
                         {"2,3", false},
                         {"2,3,1.5", false},
                         {"4,5,1", false},
                         {"0,1,1", false},
                         {"8,9,1", false}}) {
        EXPECT_EQ(ParseSpacingInsert(c.Text, entries, listed).has_value(), c.Accepted) << c.Text;
    }
    // The lower entry is stored first, so each pair has one written form, and that text can be
    // read back from the list.
    const auto reversed = ParseSpacingInsert("3 , 2, 4", entries, listed);
    ASSERT_TRUE(reversed);
    EXPECT_EQ(SpacingText(*reversed), "2 , 3 , 4");
    EXPECT_EQ(SpacingFromText("2 , 3 , 4")->Pitches, 4);
}

TEST(Fields, TapsSitBetweenTurnsAndNameNothingElse) {
    CoilTable coils = DefaultCoils(2);
    const std::vector<TapRec> listed{{2, 1, "M"}};
    struct Case {
        const char* Text;
        TapCheck Result;
    };
    // A default coil has two turns, so only turn 1 has a turn after it; 0 and 2 are outside. Coils
    // 0 and 3 do not exist and a blank name is refused. A name already used, by a coil's end
    // ("1a") or by a listed tap ("M"), gets its own result so that the caller can tell the two
    // failures apart.
    for (const Case c : {Case{"1 , 1 , T", TapCheck::Accepted},
                         {"1,2,T", TapCheck::Refused},
                         {"1,0,T", TapCheck::Refused},
                         {"0,1,T", TapCheck::Refused},
                         {"3,1,T", TapCheck::Refused},
                         {"1,1, ", TapCheck::Refused},
                         {"1,1", TapCheck::Refused},
                         {"1,1,1a", TapCheck::NameTaken},
                         {"1,1,M", TapCheck::NameTaken}}) {
        TapRec tap;
        EXPECT_EQ(ParseTap(c.Text, coils, listed, tap), c.Result) << c.Text;
    }
    TapRec tap;
    ASSERT_EQ(ParseTap(" 1 , 1 , T ", coils, listed, tap), TapCheck::Accepted);
    EXPECT_EQ(TapText(tap), "1 , 1 , T");
}

TEST(Fields, CoilNamesNeedTwoFieldsAndNoOtherCoilsNames) {
    CoilTable coils = DefaultCoils(3);
    EXPECT_EQ(coils[3].Side, kCoilRight);
    EXPECT_EQ(coils[2].Side, kCoilLeft);
    // "1a" is the end name of coil 1 and so cannot be given to coil 2. A single field without a
    // comma is refused whatever it holds.
    EXPECT_FALSE(TakeCoilNames("4,1a", coils, 2));
    EXPECT_FALSE(TakeCoilNames("4", coils, 2));
    EXPECT_TRUE(TakeCoilNames(" P , 1a ", coils, 1));  // its own names may stay
    // Coil 1 still owns "1a" at this point, so this succeeds only because the second field is
    // empty and the comparison is skipped.
    EXPECT_TRUE(TakeCoilNames("1a,", coils, 2));       // one empty name: taken unchecked
    EXPECT_EQ(coils[2].StartName, "1a");
    EXPECT_EQ(coils[1].StartName, "P");
}

TEST(Preview, FitZoomBoundsAndCentre) {
    // The bounds follow from the fitted scale: a twentieth of 5000 is 250 and twice 5000 is 10000.
    // A smaller value shows the drawing larger, so zooming in lowers it.
    const PreviewView fit = FitPreview({0, 0, 2460 * 100, 1000}, 100, 100);
    EXPECT_EQ(fit.Zoom, 5000);
    EXPECT_EQ(fit.MinZoom, 250);
    EXPECT_EQ(fit.MaxZoom, 10000);
    PreviewView view = fit;
    ZoomPreview(view, ZoomDirection::In, 0, 0);
    EXPECT_EQ(view.Zoom, 4365);
    // More steps than needed, to show that the scale stops exactly at its bound instead of passing
    // it.
    for (int i = 0; i < 20; ++i) ZoomPreview(view, ZoomDirection::In, 0, 0);
    EXPECT_EQ(view.Zoom, 250);
    for (int i = 0; i < 20; ++i) ZoomPreview(view, ZoomDirection::Out, 0, 0);
    EXPECT_EQ(view.Zoom, 10000);

    // A drawing smaller than the window would get a scale below 1, so both the fit and the lower
    // bound are held at 1. The extent's middle is y = 200; the view keeps it negated.
    PreviewView centred = FitPreview({0, 100, 200, 300}, 400, 400);
    EXPECT_EQ(centred.Zoom, 1);
    EXPECT_EQ(centred.MinZoom, 1);  // never a scale of 0
    EXPECT_EQ(centred.CentreY, -200);
    const kernel::PointRec middle = ViewCentre(centred);
    // Zooming at the view's own centre must not move it, even when the scale is already at its
    // limit and stays at 1.
    ZoomPreview(centred, ZoomDirection::In, middle.X, middle.Y);
    EXPECT_EQ(centred.CentreX, 100);
    EXPECT_EQ(centred.CentreY, -200);  // the zoom buttons keep the centre
    EXPECT_EQ(centred.Zoom, 1);
}

}  // namespace
}  // namespace editor::wizard
