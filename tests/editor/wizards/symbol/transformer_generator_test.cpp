// The transformer before its shift to entry 1, worked out by hand with p = 254000 (r = 127000).
#include <gtest/gtest.h>

#include "editor/wizards/symbol/input_rules.h"
#include "editor/wizards/symbol/transformer_generator.h"
#include "recording_sink.h"

namespace editor::wizard {
namespace {

constexpr std::int32_t p = 254000;

// Coil lines (4), other lines (6) and the text size's third value (3) are all different and none
// is zero, so a width identifies where an item came from.
TransformerParams Params(std::int32_t coils) {
    TransformerParams params;
    params.SymbolName = "T1";
    params.Pitch = p;
    params.Coils = DefaultCoils(coils);
    params.CoilLineWidth = 4;
    params.LineWidth = 6;
    params.TextSize = {10000, 10000, 3};
    return params;
}

// Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. Like the
// general generator, this one changes params, so repeated calls with the same object build on each
// other.
testing::RecordingSink Generate(TransformerParams& params) {
    testing::RecordingSink sink;
    kernel::SymbolId id = 0;
    EXPECT_EQ(GenerateTransformer(params, sink, id), GenerateResult::Done);
    return sink;
}

using Points = std::vector<std::pair<std::int32_t, std::int32_t>>;

Points EntryPoints(const testing::RecordingSink& sink) {
    Points points;
    for (const auto& e : sink.Entries) points.emplace_back(e.X, e.Y);
    return points;
}

// Core lines are told apart by their width of 0; the coil and terminal widths in Params must
// therefore stay non-zero. The sink has to be a named object that outlives the result, since the
// pointers refer to its items.
std::vector<const testing::RecordedItem*> CoreLines(const testing::RecordingSink& sink) {
    std::vector<const testing::RecordedItem*> lines;
    for (const auto* item : sink.OfType(kernel::kItemLine))
        if (item->Rec.Width == 0) lines.push_back(item);
    return lines;
}

TEST(Transformer, OneCoilOfTwoTurns) {
    TransformerParams params = Params(1);
    const auto sink = Generate(params);
    // A coil takes one pitch more than its turns: two turns put the second terminal at 3p. The
    // arcs, of radius p / 2, are centred at p and 2p and meet at 3p / 2.
    EXPECT_EQ(EntryPoints(sink), (Points{{-2 * p, 0}, {-2 * p, 3 * p}}));
    const auto arcs = sink.OfType(kernel::kItemArc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0]->Rec.Y, p);
    EXPECT_EQ(arcs[1]->Rec.Y, 2 * p);
    EXPECT_EQ(arcs[0]->Rec.P1, p / 2);
    EXPECT_EQ(arcs[0]->Rec.P2, 270000);
    EXPECT_EQ(arcs[0]->Rec.P3, 180000);
    const auto core = CoreLines(sink);
    ASSERT_EQ(core.size(), 2u);
    // The core's lines stand at 190500 and, half a pitch further, at 317500, and run the full coil
    // height of 3p.
    EXPECT_EQ(core[0]->Rec.X, 3 * p / 4);
    EXPECT_EQ(core[0]->Rec.P2, 3 * p);
    EXPECT_EQ(core[1]->Rec.X, 3 * p / 4 + p / 2);
    // Both placeholders above the coils, with the line width of the texts.
    ASSERT_NE(sink.Text("COMPNAME"), nullptr);
    EXPECT_EQ(sink.Text("COMPNAME")->Rec.Y, 3 * p + 2 * 60000);
    EXPECT_EQ(sink.Text("COMPDESC")->Rec.Width, 6);
}

TEST(Transformer, SecondColumnStartsAtItsTopAndEntriesCountInCreationOrder) {
    TransformerParams params = Params(2);
    const auto sink = Generate(params);
    // The left coil is entered from bottom to top, the right one from top to bottom. Entry 3 is
    // thus the upper right terminal, which carries the second coil's start name "2", and entry 4
    // below it is "2a".
    EXPECT_EQ(EntryPoints(sink), (Points{{-2 * p, 0}, {-2 * p, 3 * p}, {4 * p, 3 * p}, {4 * p, 0}}));
    EXPECT_EQ(sink.Entries[2].Attributes.Name, "2");
    EXPECT_EQ(sink.Entries[3].Attributes.Name, "2a");
    // On the right side the shift points back to the left: a fifth of a pitch plus 120000, the
    // width of two characters.
    EXPECT_EQ(sink.Entries[2].ShiftX, -50800 - 120000);
}

TEST(Transformer, FourCoilsStackOnePitchApart) {
    TransformerParams params = Params(4);
    const auto sink = Generate(params);
    // The lower coil of a column ends at 3p and the next begins at 4p. On the right each coil
    // still starts at its own top, so the order there is 3p, 0, 7p, 4p.
    EXPECT_EQ(EntryPoints(sink), (Points{{-2 * p, 0},
                                         {-2 * p, 3 * p},
                                         {-2 * p, 4 * p},
                                         {-2 * p, 7 * p},
                                         {4 * p, 3 * p},
                                         {4 * p, 0},
                                         {4 * p, 7 * p},
                                         {4 * p, 4 * p}}));
}

TEST(Transformer, TapsByStyle) {
    TransformerParams left = Params(1);
    // A tap is given as coil, turn and name: coil 1, after turn 1. It comes out halfway between
    // the arc centres p and 2p, at 381000, and takes its entry number between the coil's start and
    // end.
    left.Taps = {{1, 1, "T"}};
    const auto plain = Generate(left);
    ASSERT_EQ(plain.Entries.size(), 3u);
    EXPECT_EQ(plain.Entries[1].X, -2 * p);
    EXPECT_EQ(plain.Entries[1].Y, p + p / 2);
    // Lines are picked by the order in which they were written, so a change in the generator's
    // drawing order shifts this index and the one used for the right coil below.
    const auto& tapLine = *plain.OfType(kernel::kItemLine)[2];
    EXPECT_EQ(tapLine.Rec.X, 0);
    EXPECT_EQ(tapLine.Rec.P1, -2 * p);

    TransformerParams right = Params(2);
    right.Taps = {{2, 1, "T"}};
    right.TapStyle = kTapFilledCircle;
    const auto filled = Generate(right);
    const auto circles = filled.OfType(kernel::kItemCircle);
    ASSERT_EQ(circles.size(), 1u);
    // The circle of radius 38100 touches the coil at 2p. The tap line begins behind it at 2p +
    // 76200 and is shorter by the same 76200, so its end still lines up with the other terminals
    // at 4p.
    EXPECT_EQ(circles[0]->Rec.X, 2 * p + 38100);
    EXPECT_EQ(circles[0]->Rec.Y, p + p / 2);
    EXPECT_EQ(circles[0]->Rec.Flags, 16);
    const auto* line = filled.OfType(kernel::kItemLine)[4];
    EXPECT_EQ(line->Rec.X, 2 * p + 76200);
    EXPECT_EQ(line->Rec.P1, 2 * p - 76200);
    EXPECT_EQ(filled.Entries[2].X, 4 * p);
}

TEST(Transformer, PolarityDotsSitBesideTheirTerminal) {
    struct Case {
        std::int32_t Polarity, X, Y;
    };
    // Polarities 1 and 3 belong to the upper terminal, 2 and 4 to the lower. At x = p / 2 the dot
    // is level with its terminal; at -p / 2 it is on the side the terminal line runs along, so it
    // moves 152400 towards the coil's middle, from 762000 to 609600 for case 3.
    for (const Case c : {Case{1, p / 2, 3 * p}, Case{2, p / 2, 0}, Case{3, -p / 2, 3 * p - 152400},
                         Case{4, -p / 2, 152400}}) {
        TransformerParams params = Params(1);
        params.Coils[1].Polarity = c.Polarity;
        const auto sink = Generate(params);
        const auto dots = sink.OfType(kernel::kItemCircle);
        ASSERT_EQ(dots.size(), 1u) << c.Polarity;
        EXPECT_EQ(dots[0]->Rec.X, c.X) << c.Polarity;
        EXPECT_EQ(dots[0]->Rec.Y, c.Y) << c.Polarity;
        EXPECT_EQ(dots[0]->Rec.P1, 19050);
        EXPECT_EQ(dots[0]->Rec.Flags, 16);
    }
}

TEST(Transformer, AlignedColumnsCentreTheShorterOne) {
    TransformerParams params = Params(2);
    params.Coils[1].Turns = 5;
    params.Coils[2].Turns = 1;
    params.AlignCoils = 1;
    const auto sink = Generate(params);
    // Five turns are 6p long and one turn 2p. Half of the 4p difference goes below the shorter
    // coil, which therefore reaches from 2p to 4p, its start at the top.
    EXPECT_EQ(sink.Entries[2].Y, 2 * p + 2 * p);
    EXPECT_EQ(sink.Entries[3].Y, 2 * p);
}

TEST(Transformer, CoreIsAsLongAsTheTallerColumn) {
    TransformerParams params = Params(4);
    params.Coils[1].Turns = 5;  // left: 7 pitches
    params.Coils[2].Side = params.Coils[3].Side = params.Coils[4].Side = kCoilRight;
    params.Coils[2].Turns = params.Coils[3].Turns = params.Coils[4].Turns = 1;  // right: 9 pitches
    // The 7 and 9 pitches above count turns plus two for each coil, which includes the gap after
    // the last one. Without that final gap the taller column is 9 - 1 = 8, and a single coil of
    // two turns gives 4 - 1 = 3.
    EXPECT_EQ(CoilColumnLength(params.Coils), 8);
    EXPECT_EQ(CoilColumnLength(DefaultCoils(1)), 3);
}

TEST(Transformer, ShieldBesideTheDefaultCore) {
    TransformerParams params = Params(1);
    params.MagneticShield = 1;
    const auto sink = Generate(params);
    const auto core = CoreLines(sink);
    ASSERT_EQ(core.size(), 4u);
    // With a shield the second core line stands at p instead of the 5p / 4 it has without one; the
    // shield's own line takes 5p / 4. That line starts a pitch below the coil and, being 4p long,
    // ends level with the coil's top at 3p.
    EXPECT_EQ(core[1]->Rec.X, p);
    EXPECT_EQ(core[2]->Rec.X, p + p / 4);
    EXPECT_EQ(core[2]->Rec.Y, -p);
    EXPECT_EQ(core[2]->Rec.P2, 4 * p);
    EXPECT_EQ(core[3]->Rec.X + core[3]->Rec.P1, 4 * p);
    EXPECT_EQ(core[3]->Rec.Flags, 1);
}

TEST(Transformer, OtherCores) {
    TransformerParams variable = Params(1);
    // A variable air core is recognised by its arrow: exactly one triangle, placed at the height
    // of the coil's top, 3p.
    variable.CoreType = kCoreAirVariable;
    const auto arrow = Generate(variable);
    ASSERT_EQ(arrow.OfType(kernel::kItemTriangle).size(), 1u);
    const auto& head = arrow.OfType(kernel::kItemTriangle)[0]->Rec;
    EXPECT_EQ(head.X, p);
    EXPECT_EQ(head.Y, 3 * p);
    EXPECT_EQ(head.P2, -p / 2);
    EXPECT_EQ(head.P4, -p / 2);

    TransformerParams air = Params(1);
    air.CoreType = kCoreAirFixed;
    const auto airSink = Generate(air);
    // A fixed air core has no zero-width lines at all, while the iron core keeps two and marks
    // both with flags.
    EXPECT_TRUE(CoreLines(airSink).empty());

    TransformerParams iron = Params(1);
    iron.CoreType = kCoreIron;
    const auto ironSink = Generate(iron);
    const auto ironLines = CoreLines(ironSink);
    ASSERT_EQ(ironLines.size(), 2u);
    for (const auto* line : ironLines) EXPECT_EQ(line->Rec.Flags, 3);
}

TEST(Transformer, FewerTurnsDropTheTapAboveThem) {
    TransformerParams params = Params(1);
    // With three turns a tap after turn 2 still lies between two turns. The first run copies its
    // name into the coil's own table.
    params.Coils[1].Turns = 3;
    params.Taps = {{1, 2, "T"}};
    Generate(params);
    EXPECT_EQ(params.Coils[1].TapNames[2], "T");
    // Turn 2 is now the last one, so nothing follows the tap. The second run on the same params
    // must clear both the list and the copied name, or the tap would come back; the coil's end
    // name is left alone.
    params.Coils[1].Turns = 2;
    const auto sink = Generate(params);
    EXPECT_TRUE(params.Taps.empty());
    EXPECT_TRUE(params.Coils[1].TapNames[2].empty());
    EXPECT_EQ(sink.Entries.size(), 2u);
    EXPECT_EQ(params.Coils[1].EndName, "1a");
}

}  // namespace
}  // namespace editor::wizard
