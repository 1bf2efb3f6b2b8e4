// The general symbol, with coordinates worked out by hand. p = 254000, text cells 10000 units,
// so a two-character number is 120000 wide and 60000 high and the terminal is 2p.
#include <gtest/gtest.h>

#include "editor/wizards/symbol/general_generator.h"
#include "editor/wizards/symbol/side_dealing.h"
#include "recording_sink.h"

namespace editor::wizard {
namespace {

// One pitch, in the drawing's units. It divides evenly by 5 and by 2, so expectations such as p /
// 5 = 50800 carry no rounding.
constexpr std::int32_t p = 254000;

// The line width (5) and the third text value (3) differ on purpose of the checks: a test can tell
// which of the two ended up in an item. Entries are dealt with the reset flag set, so they are
// named by their numbers and a test changes only what it is about.
GeneralParams Params(std::int32_t count, std::int32_t style) {
    GeneralParams params;
    params.SymbolName = "U";
    params.Pitch = p;
    params.LineWidth = 5;
    params.TextSize = {10000, 10000, 3};
    DealEntries(params.Entries, {style, count, true, false});
    return params;
}

// Everything one run leaves behind. The indices differ: entry n is params.Entries[n] in the
// wizard's table but sink.Entries[n - 1] in the recorder.
struct Generated {
    testing::RecordingSink sink;
    GeneralLayout layout;
    GenerateResult result = GenerateResult::Done;
};

// Takes the parameters by reference because the generator writes back to them: marks are added to
// inverted names and spacing inserts that no longer fit are removed. Tests look at params again
// after the call for this reason.
void Generate(GeneralParams& params, Generated& run) {
    kernel::SymbolId id = 0;
    run.result = GenerateGeneral(params, run.sink, run.layout, id);
}

// Pins holds the expected positions in entry order. Y grows upwards and BodyY is the top edge, so
// the body covers BodyY down to BodyY - BodyHeight; "all left" runs from p to -4p.
struct PinCase {
    const char* What;
    std::int32_t Count, Style;
    std::int64_t BodyX, BodyY, BodyWidth, BodyHeight;
    std::vector<std::pair<std::int32_t, std::int32_t>> Pins;
};

class GeneralPins : public ::testing::TestWithParam<PinCase> {};

TEST_P(GeneralPins, BodyAndPinsLieWhereTheRulesPutThem) {
    const PinCase& c = GetParam();
    GeneralParams params = Params(c.Count, c.Style);
    Generated run;
    Generate(params, run);
    ASSERT_EQ(run.result, GenerateResult::Done);
    EXPECT_EQ(run.layout.BodyX, c.BodyX);
    EXPECT_EQ(run.layout.BodyY, c.BodyY);
    EXPECT_EQ(run.layout.BodyWidth, c.BodyWidth);
    EXPECT_EQ(run.layout.BodyHeight, c.BodyHeight);
    // Must stop the test on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(run.sink.Entries.size(), c.Pins.size());
    for (std::size_t i = 0; i < c.Pins.size(); ++i) {
        EXPECT_EQ(run.sink.Entries[i].X, c.Pins[i].first) << "entry " << i + 1;
        EXPECT_EQ(run.sink.Entries[i].Y, c.Pins[i].second) << "entry " << i + 1;
    }
    const auto body = run.sink.OfType(kernel::kItemRectangle);
    ASSERT_EQ(body.size(), 1u);
    // The rectangle is anchored at its top edge and extends downwards, hence the negative height.
    EXPECT_EQ(body[0]->Rec.P2, -c.BodyHeight);
}

// A pin's outer end lies one terminal (2p) away from the body edge. For "top and bottom" the top
// edge is 2p, so the top pins sit at y = 4p; the bottom edge is 2p - 3p = -p, so the lower ones
// sit at -3p. On the right of "all four sides", 2p + 4p + 2p gives x = 8p.
INSTANTIATE_TEST_SUITE_P(
    Styles, GeneralPins,
    ::testing::Values(
        PinCase{"all left", 4, 1, 2 * p, p, 3 * p, 5 * p, {{0, 0}, {0, -p}, {0, -2 * p}, {0, -3 * p}}},
        // Right pins start at the body's bottom: BodyHeight 2p, first at y = -(2p - 2p).
        PinCase{"left and right", 2, 5, 2 * p, p, 3 * p, 2 * p, {{0, 0}, {7 * p, 0}}},
        // Top runs right to left from two pitches inside the right edge (7p), Bottom from one pitch
        // inside the left edge (3p).
        PinCase{"top and bottom",
                4,
                10,
                3 * p,
                2 * p,
                4 * p,
                3 * p,
                {{5 * p, 4 * p}, {4 * p, 4 * p}, {4 * p, -3 * p}, {5 * p, -3 * p}}},
        PinCase{"all four sides",
                4,
                14,
                2 * p,
                2 * p,
                4 * p,
                4 * p,
                {{0, 0}, {8 * p, 0}, {4 * p, 4 * p}, {4 * p, -4 * p}}}),
    [](const ::testing::TestParamInfo<PinCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "all
        // left" becomes all_left. Names must also stay unique within the suite.
        std::string name = param.param.What;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(GeneralSymbol, TerminalAndPinNameTextOfALeftPin) {
    GeneralParams params = Params(1, 1);
    Generated run;
    Generate(params, run);
    const auto lines = run.sink.OfType(kernel::kItemLine);
    ASSERT_EQ(lines.size(), 1u);
    // The terminal starts at the pin's position, x = 0, and ends at the body's left edge, 2p.
    EXPECT_EQ(lines[0]->Rec.P1, 2 * p);
    EXPECT_EQ(lines[0]->Rec.Width, 5);
    const testing::RecordedItem* name = run.sink.Text("1");
    ASSERT_NE(name, nullptr);
    // The name starts a fifth of a pitch inside the body: 508000 + 50800 = 558800. Half the text
    // height below the pin's y = 0 puts the middle of the text level with the terminal.
    EXPECT_EQ(name->Rec.X, 2 * p + p / 5);
    EXPECT_EQ(name->Rec.Y, -(60000 / 2));
    EXPECT_EQ(name->Rec.Stat, 129);
    // The text takes its width from the third value of TextSize, not from LineWidth.
    EXPECT_EQ(name->Rec.Width, 3);
    EXPECT_EQ(run.sink.Entries[0].ShiftX, 50800);
}

TEST(GeneralSymbol, InvertedPinGetsACircleAtTheBodyAndAShorterTerminal) {
    GeneralParams params = Params(2, 1);
    // The name is set without a mark here, so the "~" expected below can only come from the
    // generator.
    params.Entries[1].Inverted = 1;
    params.Entries[1].Name = "A";
    Generated run;
    Generate(params, run);
    const auto circles = run.sink.OfType(kernel::kItemCircle);
    ASSERT_EQ(circles.size(), 1u);
    // With radius 76200 the circle's centre is at 508000 - 76200 = 431800, so the circle just
    // touches the body. The terminal gives up the whole diameter, 152400, and ends at 355600 where
    // the circle begins.
    EXPECT_EQ(circles[0]->Rec.X, 2 * p - 76200);
    EXPECT_EQ(circles[0]->Rec.Y, 0);
    EXPECT_EQ(circles[0]->Rec.P1, 76200);
    EXPECT_EQ(run.sink.OfType(kernel::kItemLine)[0]->Rec.P1, 2 * p - 152400);
    // The design's entry carries the mark, the pin-name text does not; the wizard keeps showing it.
    EXPECT_EQ(run.sink.Entries[0].Attributes.Name, "~A");
    EXPECT_NE(run.sink.Text("A"), nullptr);
    EXPECT_EQ(params.Entries[1].Name, "~A");
    EXPECT_EQ(run.sink.Entries[1].Attributes.Name, "2");
}

TEST(GeneralSymbol, SpacingInsertsMovePinsAndGrowTheBodyByTheLargerSide) {
    GeneralParams params = Params(4, 1);
    // Two extra pitches between entries 3 and 4. Their distance becomes 1 + 2 = 3 pitches, and the
    // body grows from (4 + 1)p to 7p.
    params.Spacing = {{3, 4, 2}};
    Generated run;
    Generate(params, run);
    EXPECT_EQ(run.sink.Entries[3].Y - run.sink.Entries[2].Y, -3 * p);
    EXPECT_EQ(run.layout.BodyHeight, 7 * p);

    GeneralParams both = Params(8, 5);  // 1-4 left, 5-8 right
    // Three extra pitches on the left and four on the right. The sides share one body height, so
    // the larger sum counts and they are not added: 5p + 4p = 9p.
    both.Spacing = {{1, 2, 3}, {6, 7, 4}};
    Generated bothRun;
    Generate(both, bothRun);
    EXPECT_EQ(bothRun.layout.BodyHeight, p * (4 + 1) + 4 * p);
}

TEST(GeneralSymbol, SpacingWhosePinsNoLongerShareASideIsDropped) {
    GeneralParams params = Params(4, 1);
    params.Spacing = {{1, 2, 2}};
    // Moves entry 2 away from entry 1, which leaves the insert between them without a common side.
    // It disappears from the caller's list, and the entry keeps no extra space either.
    params.Entries[2].Side = kSideRight;
    Generated run;
    Generate(params, run);
    EXPECT_TRUE(params.Spacing.empty());
    EXPECT_EQ(params.Entries[2].SpaceY, 0);
}

TEST(GeneralSymbol, LongNamesWidenTheBodyInStepsOfTwoPitches) {
    GeneralParams params = Params(2, 5);
    // The two names have 40 characters together and two more are allowed for, at 60000 each. 9p =
    // 2286000 is too narrow for 2520000, so the next step, 11p = 2794000, is taken.
    params.Entries[1].Name = std::string(20, 'L');
    params.Entries[2].Name = std::string(20, 'R');
    Generated run;
    Generate(params, run);
    // 42 characters: 2520000 wide; from 3p in steps of 2p to the first width above that.
    EXPECT_EQ(run.layout.BodyWidth, 11 * p);
}

TEST(GeneralSymbol, PlaceholdersFollowTheirPlaces) {
    // Place 0 puts both texts above the body, place 1 below it. The offsets count text heights of
    // 60000 from the body's edge, so the description is the outer text in both cases.
    for (const auto& [place, descY, nameY] : {std::tuple{0, 4, 2}, {1, -4, -2}}) {
        GeneralParams params = Params(1, 1);
        params.CompNamePlace = params.CompDescPlace = place;
        Generated run;
        Generate(params, run);
        // Frame of the recorder: x 0..5p, y -4p..p (body from p down 2p... and the pin at 0).
        const kernel::ExtentRec f = run.sink.Frame();
        const testing::RecordedItem* desc = run.sink.Text("COMPDESC");
        const testing::RecordedItem* name = run.sink.Text("COMPNAME");
        ASSERT_NE(desc, nullptr);
        ASSERT_NE(name, nullptr);
        // Centred on the frame: COMPDESC has 8 characters of 60000, so it starts 240000 left of
        // the middle. The recorder's frame leaves texts out, so reading it after both placeholders
        // were written does not move the middle.
        EXPECT_EQ(desc->Rec.X, (f.Xmin + f.Xmax) / 2 - 6 * 10000 * 8 / 2);
        const std::int32_t edge = place == 0 ? p : -p;  // body top p, bottom -p
        EXPECT_EQ(desc->Rec.Y, edge + descY * 60000);
        EXPECT_EQ(name->Rec.Y, edge + nameY * 60000);
        EXPECT_EQ(desc->Rec.Stat, 132);
        EXPECT_EQ(name->Rec.Layer, 33);
    }
}

TEST(GeneralSymbol, PinNameTextsCanBeLeftOut) {
    GeneralParams params = Params(3, 1);
    params.PinNameTexts = 0;
    Generated run;
    Generate(params, run);
    // The two texts left are the placeholders COMPNAME and COMPDESC. The layout still holds a
    // position for the pin's name although no text was written for it.
    EXPECT_EQ(run.sink.OfType(kernel::kItemText).size(), 2u);
    EXPECT_EQ(run.layout.PinTexts[2].X, 2 * p + p / 5);
}

TEST(GeneralSymbol, FailuresCreateNothingOrReportTheCreation) {
    GeneralParams tooTall = Params(600, 1);
    tooTall.Pitch = 2540000;  // 600 pins an inch apart reach far beyond the drawing
    Generated tall;
    Generate(tooTall, tall);
    EXPECT_EQ(tall.result, GenerateResult::BeyondWorld);
    // The recorder stores the name as soon as Create is called, so an empty name proves that the
    // size was checked before anything was created.
    EXPECT_TRUE(tall.sink.Name.empty());

    GeneralParams params = Params(2, 1);
    Generated refused;
    // Makes the sink return id 0. The generator has to stop there and write no items for a symbol
    // that does not exist.
    refused.sink.CreateFails = true;
    Generate(params, refused);
    EXPECT_EQ(refused.result, GenerateResult::CreateFailed);
    EXPECT_TRUE(refused.sink.Items.empty());
}

}  // namespace
}  // namespace editor::wizard
