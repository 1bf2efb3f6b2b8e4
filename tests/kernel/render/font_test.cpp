/*
 * Checks the stroke glyphs of all 256 byte values: that they fit the unit cell, and which of them
 * are empty or drawn as a box. Fonts with missing or broken data must count as not loaded and
 * still give glyphs. The last test writes the font out as vector bytes and reads it back, which
 * may move a point only by rounding.
 */
#include "platform/kernel/render/stroke_font.h"

#include <gtest/gtest.h>

namespace kernel::impl {
namespace {

// The edges 0 and 1 count as inside, and a glyph without strokes passes, so the test below needs
// its own check that 'A' is not empty.
bool InsideCell(const Glyph& glyph) {
    for (const auto& stroke : glyph) {
        for (const Vec& p : stroke) {
            if (p.X < 0 || p.X > 1 || p.Y < 0 || p.Y > 1) return false;
        }
    }
    return true;
}

TEST(StrokeFont, EveryGlyphStaysInsideItsCell) {
    const StrokeFont font;
    ASSERT_TRUE(font.Loaded()) << "the simplex font is missing from " << StrokeFont::SearchPaths().back();
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_TRUE(InsideCell(font.Of(static_cast<unsigned char>(b))));
    }
    EXPECT_TRUE(font.Of(' ').empty());
    EXPECT_TRUE(font.Of(11).empty());  // the user reference marker
    EXPECT_FALSE(font.Of('A').empty());
    // 'g' reaches below the baseline that 'a' sits on, and both stay in the cell.
    double lowA = 1, lowG = 1;
    // Y grows upwards, so the smallest Y is a glyph's lowest point; both searches start from the
    // cell's top, 1.
    for (const auto& s : font.Of('a'))
        for (const Vec& p : s) lowA = std::min(lowA, p.Y);
    for (const auto& s : font.Of('g'))
        for (const Vec& p : s) lowG = std::min(lowG, p.Y);
    EXPECT_LT(lowG, lowA - 0.1);
}

TEST(StrokeFont, AddedSignsAndBoxesForTheRest) {
    const StrokeFont font;
    const Glyph& box = font.Of(200);
    ASSERT_EQ(box.size(), 1u);
    // Five points take one stroke round four corners and back to the first.
    EXPECT_EQ(box[0].size(), 5u);
    for (unsigned char sign : {176, 177, 181}) {
        EXPECT_FALSE(font.Of(sign).empty());
        EXPECT_NE(font.Of(sign), box);
    }
    EXPECT_EQ(font.Of(3), box);
}

TEST(StrokeFont, ParsesRecordsOverSeveralLinesAndSurvivesBadData) {
    // A blank, then '!' whose record runs over two lines; the rest of ASCII is missing.
    const StrokeFont partial("12345  1JZ\n12345  9MWRFRT RRYQZR\n[SZRY\n");
    EXPECT_FALSE(partial.Loaded());
    EXPECT_EQ(partial.Of('!'), partial.Of('~'));  // boxes, since the font is incomplete

    const StrokeFont garbage("not a font\n\x01\x02\n12345999");
    EXPECT_FALSE(garbage.Loaded());
    EXPECT_EQ(garbage.Of('A').size(), 1u);
    EXPECT_TRUE(garbage.Of(11).empty());
}

TEST(VectorFontFile, KeepsEveryGlyphOnItsGridAndRefusesWhatIsNoFont) {
    const StrokeFont font;
    ASSERT_TRUE(font.Loaded());
    const auto bytes = font.ToVectorFile();
    const auto back = StrokeFont::FromVectorFile(bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Loaded());
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const auto& want = font.Of(static_cast<unsigned char>(b));
        const auto& got = back->Of(static_cast<unsigned char>(b));
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t s = 0; s < want.size(); ++s) {
            ASSERT_EQ(got[s].size(), want[s].size());
            for (std::size_t p = 0; p < want[s].size(); ++p) {
                // A grid of 4096 steps to the cell moves a point by half a step at most, about
                // 0.00012.
                EXPECT_NEAR(got[s][p].X, want[s][p].X, 0.5 / 4096);
                EXPECT_NEAR(got[s][p].Y, want[s][p].Y, 0.5 / 4096);
            }
        }
    }
    // Points read back already lie on the grid, so writing them again rounds nothing.
    EXPECT_EQ(back->ToVectorFile(), bytes) << "a second round changes nothing";
    EXPECT_FALSE(StrokeFont::FromVectorFile(std::span(bytes).first(bytes.size() - 5)));
}

}  // namespace
}  // namespace kernel::impl
