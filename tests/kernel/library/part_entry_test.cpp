#include <gtest/gtest.h>

#include "library_fixture.h"
#include "platform/kernel/entry_codec.h"

namespace kernel::impl {
namespace {

using library_test::Text;

std::string Trim(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    return a == std::string_view::npos ? std::string{}
                                       : std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

struct Parsed {
    bool Found = false;
    std::string Package;
    std::string PartText;
    std::vector<std::string> Symbols;
};

/// The part record parser of the programs that read part entries raw. With `dropEsc` it also drops
/// one leading 0x7F from a field it takes and keeps a flag for the marker.
Parsed ParsePartRecord(const std::string& data, bool dropEsc) {
    Parsed p;
    std::vector<std::string> kept{""};
    const auto field = [&](const std::string& f) {
        return dropEsc && f.starts_with('\x7f') ? Trim(f.substr(1)) : Trim(f);
    };
    for (std::size_t at = 0, nul; (nul = data.find('\0', at)) != std::string::npos; at = nul + 1) {
        const std::string piece = Trim(std::string_view(data).substr(at, nul - at));
        if (piece.empty() || std::uint8_t(piece[0]) <= 45) continue;
        kept.push_back(piece);
        const std::string& previous = kept[kept.size() - 2];
        if (p.Found && piece.size() <= 5 && piece.starts_with("AP")) p.Symbols.push_back(field(previous));
        if (!p.Found && piece.size() <= 5 && piece.starts_with("AS")) {
            p.PartText = field(previous);
            p.Package = Trim(p.PartText.substr(0, p.PartText.find(' ')));
            p.Found = dropEsc ? kept.size() > 2 : !p.Package.empty();
        }
    }
    return p;
}

/// What equal parts share: everything from the first NUL followed by "AS".
std::string AliasTail(const std::string& data) {
    return data.substr(data.find(std::string("\0AS", 3)));
}

Device MakePart(std::string text, std::vector<std::string> symbols) {
    Device d;
    d.Status = 0x400 | 0x2;
    d.Prefix = "U,V";
    d.Text = std::move(text);
    d.SupplyPins.Pins = {{14, "VCC"}, {7, "GND"}, {-1, "A,B"}};
    for (std::size_t g = 0; g < symbols.size(); ++g) {
        auto group = std::make_unique<DeviceGroup>();
        group->Name = "G" + std::to_string(g);
        group->SymbolName = symbols[g];
        group->Pins.Pins = {{int(g) * 3 + 1, "A"}, {int(g) * 3 + 1, "Y"}};
        d.Groups.push_back(std::move(group));
    }
    return d;
}

TEST(PartEntryTest, RawParsersSeeThePackageAndTheGroupSymbols) {
    const struct {
        std::string text, package;
        std::vector<std::string> symbols;
        bool plainReaderToo;  // needs no ESC, so readers without the ESC rule read it as well
    } cases[] = {
        {"DIP14 Quad NAND\x80X12\x80Q1", "DIP14", {"NAND2", "NAND2", "GAIN", "R"}, true},
        {"AS324", "AS324", {"AP1", "AS324"}, false},
        {"ASIC", "ASIC", {"AP"}, false},
        {"+5V", "+5V", {"+5V", "-IN"}, false},
        {"", "", {""}, false},
        {"  GAIN  \x80\x80", "GAIN", {"APPLES"}, true},
        {"\x7f"
         "ODD",
         "\x7f"
         "ODD",
         {"\x7f"},
         false},
        {"TO92", "TO92", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Device part = MakePart(c.text, c.symbols);
        const std::string data = Text(EncodeDevice(part, "PART"));
        for (const bool dropEsc : {true, false}) {
            if (!dropEsc && !c.plainReaderToo) continue;
            const Parsed p = ParsePartRecord(data, dropEsc);
            EXPECT_TRUE(p.Found);
            EXPECT_EQ(p.Package, c.package);
            EXPECT_EQ(p.PartText, Trim(c.text));
            std::vector<std::string> trimmed;
            for (const auto& s : c.symbols) trimmed.push_back(Trim(s));
            EXPECT_EQ(p.Symbols, trimmed);
        }
        const auto back = DecodeDevice(EncodeDevice(part, "PART"));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Text, c.text);
        ASSERT_EQ(back->Groups.size(), c.symbols.size());
        for (std::size_t g = 0; g < c.symbols.size(); ++g)
            EXPECT_EQ(back->Groups[g]->SymbolName, c.symbols[g]);
    }
}

TEST(PartEntryTest, RoundTripKeepsPinsAndGroupsAndDropsTheWorkingMarks) {
    const Device part = MakePart("SO8 Dual", {"AMP", "AMP"});
    const auto back = DecodeDevice(EncodeDevice(part, "LM358"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Status, 0x2);
    EXPECT_EQ(back->Prefix, "U,V");
    ASSERT_EQ(back->SupplyPins.Pins.size(), 3u);
    EXPECT_EQ(back->SupplyPins.Pins[2].Number, -1);
    EXPECT_EQ(back->SupplyPins.Pins[2].EntryName, "A,B");
    ASSERT_EQ(back->Groups.size(), 2u);
    EXPECT_EQ(back->Groups[1]->Name, "G1");
    ASSERT_EQ(back->Groups[1]->Pins.Pins.size(), 2u);
    EXPECT_EQ(back->Groups[1]->Pins.Pins[1].Number, 4);
    EXPECT_EQ(back->Groups[1]->Pins.Pins[1].EntryName, "Y");
}

TEST(PartEntryTest, EqualPinoutAndGatingGiveEqualTails) {
    Device a = MakePart(
        "DIP8 Dual op amp\x80"
        "1",
        {"AMP", "AMP"});
    Device b = MakePart("DIP8 Other text", {"AMP", "AMP"});
    b.Status = 0;
    b.Prefix = "IC";
    const std::string ta = AliasTail(Text(EncodeDevice(a, "A"))), tb = AliasTail(Text(EncodeDevice(b, "B")));
    EXPECT_EQ(ta, tb);
    b.Groups[1]->Pins.Pins[0].Number = 9;
    EXPECT_NE(ta, AliasTail(Text(EncodeDevice(b, "B"))));
}

TEST(PartEntryTest, AnyDamageIsRefused) {
    const auto good = EncodeDevice(MakePart("DIP14 Quad", {"NAND2", "NAND2"}), "7400");
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(DecodeDevice(std::span(good).first(size))) << "cut to " << size;
    for (std::size_t i = 0; i < good.size(); ++i) {
        auto bad = good;
        bad[i] ^= std::byte{0x01};
        EXPECT_FALSE(DecodeDevice(bad)) << "byte " << i;
    }
}

}  // namespace
}  // namespace kernel::impl
