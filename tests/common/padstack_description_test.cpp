/*
 * Checks the text that describes a padstack, character by character where the layout matters. The
 * fixture fills a request with fixed names and a fixed box, so each test varies only items, pad
 * usage or hole. The order is title, hole, usage, then the items by layer. The ItemLines tests
 * call the line builders below that directly.
 */
#include "common/padstack_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace common {
namespace {

// Lengths are in units of 10 nm, so 100000 is 1 mm. What P1 and P2 mean depends on the type: width
// and height for a rectangle, radius and an angle in thousandths of a degree for an arc.
kernel::ItemRec Item(std::int32_t type, std::int32_t stat, std::uint8_t layer, std::uint8_t flags = 0) {
    kernel::ItemRec item;
    item.Type = type;
    item.Stat = stat;
    item.Layer = layer;
    item.Flags = flags;
    item.Width = 25000;
    item.P1 = 100000;
    item.P2 = 50000;
    return item;
}

class PadstackDescription : public testing::Test {
  protected:
    PadstackDescription() {
        InitUnits(units_, 0);
        for (std::size_t n = 0; n < layers_.size(); ++n) layers_[n] = "L" + std::to_string(n);
    }

    // No pad list at all leaves the usage line out, whereas an empty list yields "Not used in
    // symbol".
    std::string Describe(const std::vector<kernel::ItemRec>& items,
                         std::optional<std::vector<std::string>> pads = std::nullopt,
                         std::optional<kernel::PadStackRec> hole = std::nullopt) {
        PadstackInfoRequest request;
        request.SelectedName = "P1";
        request.SourceName = "library";
        request.PreviewBox = {-100000, -50000, 100000, 50000};
        request.UsedByPads = std::move(pads);
        request.Hole = hole;
        request.Items = items;
        request.LayerNames = layers_;
        return DescribePadstack(request, {units_, kUnitMm});
    }

    Units units_;
    std::array<std::string, 32> layers_;
};

TEST_F(PadstackDescription, HrfItemsFirstThenLayersWithTheirHeaders) {
    // Flag 0x10 on type 3 gives the FREC line, which has no width. The angle 45400 is 45.4 degrees
    // and prints as 45.0.
    auto rec = Item(3, 1, 96 + 2, 0x10);
    rec.Angle = 45400;
    const std::vector<kernel::ItemRec> items{Item(4, 1, 96 + 0), rec, Item(5, 0, 223), Item(6, 1, 96 + 5),
                                             Item(1, 1, 96 + 2)};
    const std::string text = Describe(items);
    // The headers fit layer numbers taken modulo 32: 98 gives L2 and 223 gives L31. Layer 0 items
    // get no header. Type 6 has no line of its own, yet L5 is still headed, and L31 is headed
    // although its arc was already listed at the top.
    const std::string expected =
        "Padstack: P1/library SizeX=2.000mm SizeY=1.000mm\r\n"
        " ARC       (Stat: Hrf item)    X=0.000mm Y=0.000mm Rd=1.000mm alfa=50.0\xB0 beta=0.0\xB0"
        " Width=0.250mm Gap=0.000mm\r\n"
        " CIRCLE   (Stat: normal)    X=0.000mm Y=0.000mm Dm=2.000mm Width=0.250mm Gap=0.000mm\r\n"
        "L2:\r\n"
        " FREC     (Stat: normal)    X=0.000mm Y=0.000mm dX=1.000mm dY=0.500mm Rt=45.0\xB0 Gap=0.000mm\r\n"
        " LINE      (Stat: normal)    X=0.000mm Y=0.000mm dX=1.000mm dY=0.500mm Width=0.250mm"
        " Gap=0.000mm\r\n"
        "L5:\r\n"
        "L31:\r\n";
    EXPECT_EQ(text, expected);
}

TEST_F(PadstackDescription, UsageLineBreaksAfterFourteenNames) {
    std::vector<std::string> pads;
    for (int n = 1; n <= 15; ++n) pads.push_back(std::to_string(n));
    const std::string text = Describe({}, pads);
    // The line break takes the place of the comma after the fourteenth name.
    EXPECT_NE(text.find("\r\nUsed by pad no: 1,2,3,4,5,6,7,8,9,10,11,12,13,14\r\n15\r\n"), std::string::npos);
    EXPECT_NE(Describe({}, std::vector<std::string>{}).find("\r\nNot used in symbol\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(Describe({}).find("used"), std::string::npos);
}

TEST_F(PadstackDescription, HoleLineFollowsTheTitle) {
    const std::string text = Describe({Item(4, 1, 96 + 0)}, std::nullopt, kernel::PadStackRec{0, 80000, 2});
    EXPECT_NE(text.find("SizeY=1.000mm\r\n Hole Diameter: 0.800mm HoleCategory:  2\r\n CIRCLE "),
              std::string::npos)
        << text;
}

TEST(ItemLines, UnfilledCircleInInches) {
    Units units;
    InitUnits(units, 0);
    kernel::ItemRec circle;
    circle.Type = 4;
    circle.Stat = 1;
    // The radius 50800 is 0.02 inch, and the line shows the diameter, 0.04.
    circle.P1 = 50800;
    circle.Width = 25400;
    EXPECT_EQ(
        ItemLine({units, kUnitInch}, circle),
        " CIRCLE   (Stat: normal)    X=0.0000\" Y=0.0000\" Dm=0.0400\" Width=0.0100\" Gap=0.0000\"\r\n");
    // A type without a line format adds nothing, not even an empty line.
    circle.Type = 2;
    EXPECT_EQ(ItemLine({units, kUnitInch}, circle), "");
}

TEST(ItemLines, LayerPassesLeaveHrfItemsOutButHeadTheirLayer) {
    Units units;
    InitUnits(units, 0);
    std::array<std::string, 32> layers;
    for (std::size_t n = 0; n < layers.size(); ++n) layers[n] = "L" + std::to_string(n);
    kernel::ItemRec hrf;
    hrf.Type = 1;
    hrf.Stat = 0;
    // Stat 0 marks the item as Hrf, so this pass skips its line but still counts its layer as
    // used.
    hrf.Layer = 5;
    std::string text;
    AppendLayerItemLines(text, std::vector<kernel::ItemRec>{hrf}, layers, {units, kUnitMm});
    EXPECT_EQ(text, "L5:\r\n");
}

}  // namespace
}  // namespace common
