/*
 * Turns symbols into entry bytes and checks them from two sides. DecodeSymbol must give the same
 * symbol back, and plain byte searches must find the code and the flag where they look.
 * MakePackage builds the sample for three of the tests, with marks set that are expected to vanish
 * on the way through. The last test cuts and alters the bytes and expects a refusal each time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "library_fixture.h"
#include "platform/kernel/entry_codec.h"

namespace kernel::impl {
namespace {

using library_test::Int32At;
using library_test::Text;

// The scans of programs that read symbol entries without the kernel.
std::int32_t CodeBeforeFirstAi(const std::string& data) {
    // The code is the four bytes just in front of the first AI in the data; without that mark, or
    // with fewer than four bytes before it, the answer is 0.
    const auto ai = data.find("AI");
    return ai == std::string::npos || ai < 4 ? 0 : Int32At(data, ai - 4);
}

// Tries a fixed place first: behind the first NUL come one flag byte, four code bytes and then AI,
// so with the NUL at 10 the code is at 12 and AI at 16. If AI isn't there, the wider search
// decides.
std::int32_t CodeByReaderRule(const std::string& data) {
    const auto nul = data.find('\0');
    if (nul != std::string::npos && data.compare(nul + 6, 2, "AI") == 0) return Int32At(data, nul + 2);
    return CodeBeforeFirstAi(data);
}

// Looks behind the NUL that follows the name, or behind the first NUL when the name isn't found.
std::uint8_t FlagAfterName(const std::string& data, const std::string& name) {
    const auto at = data.find(name);
    const auto nul = at == std::string::npos ? data.find('\0') : data.find('\0', at + 1);
    return nul + 1 < data.size() ? std::uint8_t(data[nul + 1]) : 0;
}

std::uint8_t FlagAfterFirstNul(const std::string& data) {
    return std::uint8_t(data[data.find('\0') + 1]);
}

std::unique_ptr<Item> MakeItem(std::int32_t type, std::int32_t stat, std::string text = {}) {
    auto item = std::make_unique<Item>();
    item->Rec.Type = type;
    item->Rec.Stat = item->Status = stat;
    item->Rec.X = -5;
    item->Rec.Layer = 112;
    item->Rec.Flags = 0x10;
    item->Rec.P3 = 270000;
    item->Text = std::move(text);
    return item;
}

Symbol MakePackage() {
    Symbol s;
    s.Status = 3 | 0x400;  // a symbol's own status is kept whole
    s.SimCode = -7;
    for (int i = 0; i < 3; ++i) {
        auto e = std::make_unique<Entry>();
        e->Name = "P" + std::to_string(i);
        // Only the 1 is expected back from an entry; 0x400 is dropped here though the symbol's own
        // status keeps it.
        e->Status = 1 | 0x100 | 0x400;
        e->X = i * 2540;
        e->Y = -i;
        e->Rotation = 90000;
        // Two entries share stack 7 and the third uses -4, so a negative key is tried here and in
        // the map below.
        e->PadStackKey = i == 2 ? -4 : 7;
        e->SimName = "S";
        s.Entries.Elements.push_back(std::move(e));
    }
    s.Items.Elements.push_back(MakeItem(5, 1 | 0x1000));
    // The literal is split because a hex escape takes in every hex digit that follows, and the F
    // would be read as part of it.
    s.Items.Elements.push_back(MakeItem(6, 2,
                                        std::string("\xb5"
                                                    "F\x80",
                                                    3)));
    for (const Key key : {7, -4}) {
        auto stack = std::make_unique<PadStack>();
        stack->HoleDiameter = key * 100;
        stack->HoleCategory = 2;
        stack->Status = 0x800;
        stack->Items.Elements.push_back(MakeItem(4, 0));
        s.PadStacks.Elements.emplace(key, std::move(stack));
    }
    return s;
}

TEST(SymbolEntryTest, RoundTripKeepsEverythingButTheWorkingMarks) {
    const Symbol s = MakePackage();
    const auto back = DecodeSymbol(EncodeSymbol(s, "DIP8"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name, "DIP8");
    EXPECT_EQ(back->Status, s.Status);
    EXPECT_EQ(back->SimCode, -7);
    ASSERT_EQ(back->Entries.Elements.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Entry& a = *s.Entries.Elements[i];
        const Entry& b = *back->Entries.Elements[i];
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.Status, 1);
        EXPECT_EQ(std::tie(b.X, b.Y, b.Rotation, b.PadStackKey, b.SimName),
                  std::tie(a.X, a.Y, a.Rotation, a.PadStackKey, a.SimName));
    }
    ASSERT_EQ(back->Items.Elements.size(), 2u);
    EXPECT_EQ(back->Items.Elements[0]->Rec.Stat, 1);
    EXPECT_EQ(back->Items.Elements[0]->Status, 1);
    EXPECT_EQ(back->Items.Elements[0]->Rec.P3, 270000);
    EXPECT_EQ(back->Items.Elements[0]->Rec.Layer, 112);
    EXPECT_EQ(back->Items.Elements[1]->Text, s.Items.Elements[1]->Text);
    ASSERT_EQ(back->PadStacks.Elements.size(), 2u);
    EXPECT_EQ(back->PadStacks.Elements.at(-4)->HoleDiameter, -400);
    EXPECT_EQ(back->PadStacks.Elements.at(7)->Status, 0);
    EXPECT_EQ(back->PadStacks.Elements.at(7)->Items.Elements.size(), 1u);
}

TEST(SymbolEntryTest, AnEntryPutTogetherAfterKeptBytesIsThoseBytesAndTheSameEntry) {
    const Symbol s = MakePackage();
    const auto alone = EncodeSymbol(s, "DIP8");
    // Kept bytes of any length, among them room far larger than the entry.
    for (const std::size_t kept : {std::size_t(1), std::size_t(5), std::size_t(1) << 16}) {
        std::vector<std::byte> out(kept, std::byte{'k'});
        // With 65536 bytes kept this asks for 262144; with 1 it asks for just 4, less than the
        // entry needs.
        out.reserve(4 * kept);
        EncodeSymbol(s, "DIP8", out, kept);
        ASSERT_EQ(out.size(), kept + alone.size()) << kept;
        EXPECT_TRUE(std::all_of(out.begin(), out.begin() + std::ptrdiff_t(kept),
                                [](std::byte b) { return b == std::byte{'k'}; }));
        EXPECT_TRUE(std::equal(alone.begin(), alone.end(), out.begin() + std::ptrdiff_t(kept))) << kept;
    }
}

// Four of the names contain AI themselves, and still the first AI in the data must be the one
// right behind the code. Code 0 alone would prove little, since the search also answers 0 when it
// finds nothing.
TEST(SymbolEntryTest, RawScansFindTheCodeAndTheSimulatorFlag) {
    const std::string names[] = {"R", "GAIN", "AI", "AIX", "MAIN_AMP_15CHAR", "AS324", "AP1", "+5V"};
    const std::int32_t codes[] = {0, 12, -7, 999999, -999999};
    for (const auto& name : names) {
        for (const std::int32_t code : codes) {
            for (const bool simulator : {false, true}) {
                SCOPED_TRACE(name + " " + std::to_string(code) + (simulator ? " sim" : ""));
                Symbol s;
                s.SimCode = code;
                // The bit 0x20 is set on the item alone, so the flag byte has to pick it up from
                // there.
                s.Items.Elements.push_back(MakeItem(6, simulator ? 0x21 : 1, "text"));
                const std::string data = Text(EncodeSymbol(s, name));
                EXPECT_EQ(CodeBeforeFirstAi(data), code);
                EXPECT_EQ(CodeByReaderRule(data), code);
                const std::uint8_t flag = simulator ? 0x21 : 0x01;
                EXPECT_EQ(FlagAfterName(data, name), flag);
                EXPECT_EQ(FlagAfterFirstNul(data), flag);
                const auto back = DecodeSymbol(EncodeSymbol(s, name));
                ASSERT_TRUE(back);
                EXPECT_EQ(back->Name, name);
            }
        }
    }
    // Here the bit is in the symbol's own status and there are no items.
    Symbol simulatorSymbol;
    simulatorSymbol.Status = 1 | 0x20;
    EXPECT_EQ(FlagAfterFirstNul(Text(EncodeSymbol(simulatorSymbol, "X"))), 0x21);
}

TEST(SymbolEntryTest, AnyDamageIsRefused) {
    const auto good = EncodeSymbol(MakePackage(), "DIP8");
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(DecodeSymbol(std::span(good).first(size))) << "cut to " << size;
    // One bit is flipped in a fresh copy each time, so no byte may go unchecked, even where the
    // change would still decode.
    for (std::size_t i = 0; i < good.size(); ++i) {
        auto bad = good;
        bad[i] ^= std::byte{0x40};
        EXPECT_FALSE(DecodeSymbol(bad)) << "byte " << i;
    }
}

}  // namespace
}  // namespace kernel::impl
