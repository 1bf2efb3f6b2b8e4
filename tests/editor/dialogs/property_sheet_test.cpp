/*
 * Checks the rows of the property sheet without a kernel: a PropertyTarget is filled by hand,
 * PropertyRows turns it into labels and texts, and SetRowValue parses one text back into the same
 * target. Which rows appear depends on the picked kind and on the domain in the context.
 * IsValueRejected is checked on its own, since it takes just a label, a text and the settings.
 */
#include "editor/dialogs/property_sheet.h"

#include <gtest/gtest.h>

#include <array>

#include "editor/workspace/units.h"

namespace editor::dialogs {
namespace {

class PropertySheet : public testing::Test {
  protected:
    PropertySheet() {
        InitEditUnits(settings_);
        settings_.UnitIndex = kUnitMm;
        for (std::size_t n = 0; n < layers_.size(); ++n) layers_[n] = "L" + std::to_string(n);
    }
    PropertyContext Context(std::int32_t domain = 1) { return {settings_, domain, layers_}; }

    static PropertyTarget Line(std::int32_t stat = 1) {
        PropertyTarget t;
        t.PickedKind = 1;
        t.PickedIndex = 1;
        t.Item.Type = 1;
        t.Item.Stat = stat;
        t.Item.X = 123456;  // shows rounded as 1.235
        t.Item.P1 = 50000;
        t.Item.Width = 1000;
        t.Item.Flags = 2;  // a dashed line
        // The layer is stored with 96 added: 99 is shown as L3, and choosing layer 5 gives 96 + 5
        // = 101.
        t.Item.Layer = 96 + 3;
        return t;
    }

    EditorSettings settings_;
    std::array<std::string, 32> layers_;
};

std::vector<std::string> Labels(const std::vector<PropertyRow>& rows) {
    std::vector<std::string> labels;
    for (const auto& row : rows) labels.push_back(row.Label);
    return labels;
}

TEST_F(PropertySheet, RowsByKindAndDomain) {
    // Domain 1 gives a line five rows; domain 0 adds Layer as the sixth.
    EXPECT_EQ(PropertyRows(Line(), Context(1)).size(), 5U);
    const auto layout = PropertyRows(Line(), Context(0));
    ASSERT_EQ(layout.size(), 6U);
    EXPECT_EQ(layout[5].Label, "Layer");
    EXPECT_EQ(layout[5].Value, "L3");
    EXPECT_EQ(layout[0].Value, "1.235");

    PropertyTarget label;
    label.PickedKind = 6;
    label.Item.Stat = 4;
    label.Text = "NAME";
    label.Item.Angle = 22500;
    EXPECT_EQ(PropertyTitle(label), "NAME");
    const auto rows = PropertyRows(label, Context(0));
    // This text gets neither a Text nor a Layer row, even in domain 0; its wording appears as the
    // title.
    EXPECT_EQ(Labels(rows), (std::vector<std::string>{"Xpos", "Ypos", "Rot", "Txtsize"}));
    EXPECT_EQ(rows[2].Value, "22.5");

    PropertyTarget pad;
    pad.PickedKind = 22;
    pad.PickedIndex = 3;
    pad.Entry.NamePtr = 90000;
    pad.Entry.PaShiftX = 4;
    EXPECT_EQ(PropertyTitle(pad), "PAD # 3");
    const auto padRows = PropertyRows(pad, Context(0));
    // NamePtr is read here as thousandths of a degree, and PaShiftX below as the padstack number.
    EXPECT_EQ(padRows[2].Value, "90");
    EXPECT_EQ(padRows[3].Value, "# 4");
}

TEST_F(PropertySheet, ChangingOneRowKeepsEveryOtherField) {
    PropertyTarget t = Line();
    // Labels match without regard to case: dendx finds dEndX.
    const auto change = SetRowValue(t, "dendx", "1.5", Context(1));
    EXPECT_TRUE(change.Changed);
    EXPECT_EQ(t.Item.P1, 150000);
    EXPECT_EQ(t.Item.X, 123456) << "not rewritten from its rounded text";
    EXPECT_EQ(t.Item.Flags, 2) << "the line style survives";
    // 1.5 parses to the 150000 already stored, so this does not count as a change.
    EXPECT_FALSE(SetRowValue(t, "dEndX", "1.5", Context(1)).Changed);
}

TEST_F(PropertySheet, LayerRuleByStatus) {
    PropertyTarget regular = Line(1);
    auto change = SetRowValue(regular, "Layer", "L5", Context(0), {5});
    EXPECT_EQ(regular.Item.Layer, 101);
    EXPECT_EQ(change.ActivatedLayer, 5);
    PropertyTarget hrf = Line(0);
    change = SetRowValue(hrf, "Layer", "L5", Context(0), {5});
    // With status 0 the item stays on 99, yet layer 5 is still reported as activated. The status 1
    // item above did move.
    EXPECT_EQ(hrf.Item.Layer, 99);
    EXPECT_EQ(change.ActivatedLayer, 5);
}

TEST_F(PropertySheet, EntryFields) {
    PropertyTarget e;
    e.PickedKind = 21;
    e.Entry.Mask = 0x403;
    EXPECT_TRUE(SetRowValue(e, "Ent.Name", " A,B ", Context()).Changed);
    // Outer blanks are dropped and the comma becomes a period.
    EXPECT_EQ(e.EntryName, "A.B");
    EXPECT_TRUE(SetRowValue(e, "PA-Visible", "False", Context()).Changed);
    // Just the bit with value 2 is cleared; the rest of 0x403 has to survive.
    EXPECT_EQ(e.Entry.Mask, 0x401);
    EXPECT_TRUE(SetRowValue(e, "PArot", "-90", Context()).Changed);
    // A negative angle is stored as its positive equivalent: 360 - 90 = 270 degrees.
    EXPECT_EQ(e.Entry.PaAngle, 270000);
}

TEST_F(PropertySheet, ValueChecks) {
    struct Case {
        const char* Label;
        const char* Text;
        bool Rejected;
    };
    // Angles pass at 360 and -360 but not at 361, a width may be 0 but not negative, and a
    // position may reach 2200 mm exactly.
    const Case cases[] = {{"Rot", "361", true},      {"Rot", "360", false},      {"PArot", "-360", false},
                          {"LWidth", "-0.1", true},  {"LWidth", "0", false},     {"Xpos", "2200", false},
                          {"Xpos", "2200.01", true}, {"Text", "anything", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsValueRejected(c.Label, c.Text, settings_), c.Rejected) << c.Label << c.Text;
    settings_.UnitIndex = kUnitInch;
    // The limit is a length, not a number: 86.6 inches is 2199.64 mm and passes, 86.7 inches is
    // 2202.18 mm and fails.
    EXPECT_FALSE(IsValueRejected("Xpos", "86.6", settings_));
    EXPECT_TRUE(IsValueRejected("Xpos", "86.7", settings_));
}

}  // namespace
}  // namespace editor::dialogs
