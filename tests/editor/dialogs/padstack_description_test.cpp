/*
 * Checks the text that describes a padstack, down to single blanks and bytes: a heading with the
 * size, an optional usage line, then the items. The item of status 0 comes first, next the one on
 * layer 0 without a heading, then the other layers under their names. Lines end in CR LF and the
 * degree sign is the single byte B0.
 */
#include "editor/dialogs/padstack_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/workspace/units.h"

namespace editor::dialogs {
namespace {

// P1 means something else for different types: the same 100000 prints as a radius of 1.000mm for
// the arc, a diameter of 2.000mm for the circle and dX for the line and the rectangle.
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
        InitEditUnits(settings_);
        settings_.UnitIndex = kUnitMm;
        for (std::size_t n = 0; n < layers_.size(); ++n) layers_[n] = "L" + std::to_string(n);
    }

    std::string Describe(const std::vector<kernel::ItemRec>& items,
                         std::optional<std::vector<std::string>> pads = std::nullopt) {
        PadstackInfoRequest request;
        request.SelectedName = "P1";
        request.SourceName = "library";
        request.PreviewBox = {-100000, -50000, 100000, 50000};
        request.UsedByPads = std::move(pads);
        request.Items = items;
        request.LayerNames = layers_;
        return DescribePadstack(request, settings_);
    }

    EditorSettings settings_;
    std::array<std::string, 32> layers_;
};

TEST_F(PadstackDescription, HrfItemsFirstThenLayersWithTheirHeaders) {
    auto rec = Item(3, 1, 96 + 2, 0x10);
    // 45400 thousandths print as 45.0: the fraction of a degree doesn't show.
    rec.Angle = 45400;
    // The layer is the remainder after dividing by 32: 96 + 2 gives 2 and 223 gives 31. L31 stays
    // empty because its arc is already printed at the top, L5 because type 6 gets no line.
    const std::vector<kernel::ItemRec> items{Item(4, 1, 96 + 0), rec, Item(5, 0, 223), Item(6, 1, 96 + 5),
                                             Item(1, 1, 96 + 2)};
    const std::string text = Describe(items);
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
    // The line break takes the place of the comma after the fourteenth name.
    const std::string text = Describe({}, pads);
    EXPECT_NE(text.find("\r\nUsed by pad no: 1,2,3,4,5,6,7,8,9,10,11,12,13,14\r\n15\r\n"), std::string::npos);
    // An empty list says that no pad uses the padstack; no list at all leaves the usage line out.
    EXPECT_NE(Describe({}, std::vector<std::string>{}).find("\r\nNot used in symbol\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(Describe({}).find("used"), std::string::npos);
}

}  // namespace
}  // namespace editor::dialogs
