/*
 * Builds parts in memory, encodes them with EncodeDevice and checks the bytes from several sides.
 * ParsePartRecord reads them by its own simple rules, DecodeDevice must give the part back, and
 * ReadDeviceTexts with RewriteDeviceTexts must agree with a full load and save. MakePart supplies
 * the parts, and AliasTail cuts out the stretch that equal parts share. An entry carries its CRC
 * as eight hex digits at offset 4, taken over bytes 0 to 3 and then from 12 on, so a test that
 * edits an entry by hand has to renew it. The last test holds EntryCrc against zlib's crc32.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>

#include "library_fixture.h"
#include "platform/kernel/entry_codec.h"
#include "platform/kernel/library/entry_crc.h"

namespace kernel::impl {
namespace {

using library_test::Text;

// Strips spaces only, so tabs and 0x80 bytes stay. "  GAIN  " has its first other character at 2
// and its last at 5, which gives four characters; a blank or empty text gives an empty string.
std::string Trim(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    return a == std::string_view::npos ? std::string{}
                                       : std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

struct Parsed {
    bool Found = false;
    std::string Package;
    // Can be filled while Found is still false: a marker without a package before it sets this,
    // and a later marker overwrites it.
    std::string PartText;
    std::vector<std::string> Symbols;
};

/// The part record parser of the programs that read part entries raw. With `dropEsc` it also drops
/// one leading 0x7F from a field it takes and keeps a flag for the marker.
Parsed ParsePartRecord(const std::string& data, bool dropEsc) {
    Parsed p;
    // The empty first element lets kept[size - 2] exist even when the very first piece is a
    // marker.
    std::vector<std::string> kept{""};
    const auto field = [&](const std::string& f) {
        return dropEsc && f.starts_with('\x7f') ? Trim(f.substr(1)) : Trim(f);
    };
    // Only a run that a NUL ends counts as a piece; bytes after the last NUL are ignored.
    for (std::size_t at = 0, nul; (nul = data.find('\0', at)) != std::string::npos; at = nul + 1) {
        const std::string piece = Trim(std::string_view(data).substr(at, nul - at));
        // 45 is '-', so this skips pin pieces such as "#14,VCC" and keeps them from standing
        // between a text and its marker. It would also lose a text such as "+5V" ('+' is 43),
        // which therefore has to begin with ESC in the entry.
        if (piece.empty() || std::uint8_t(piece[0]) <= 45) continue;
        kept.push_back(piece);
        const std::string& previous = kept[kept.size() - 2];
        // A marker comes after its text, so the value is the piece kept just before it. The limit
        // of five characters makes a bare "AP1" look like a marker while "APPLES", with six, is
        // plain text.
        if (p.Found && piece.size() <= 5 && piece.starts_with("AP")) p.Symbols.push_back(field(previous));
        if (!p.Found && piece.size() <= 5 && piece.starts_with("AS")) {
            p.PartText = field(previous);
            p.Package = Trim(p.PartText.substr(0, p.PartText.find(' ')));
            // With the ESC rule an empty text is valid, since a lone 0x7F is a kept piece; it is
            // enough that something was kept before the marker: "", text and marker make three.
            // The plain rule wants a package and otherwise goes on to the next marker.
            p.Found = dropEsc ? kept.size() > 2 : !p.Package.empty();
        }
    }
    return p;
}

/// What equal parts share: everything from the first NUL followed by "AS".
std::string AliasTail(const std::string& data) {
    // The explicit length keeps the leading NUL in the search string. Data without the marker
    // makes substr throw std::out_of_range, which fails the test.
    return data.substr(data.find(std::string("\0AS", 3)));
}

// Makes one group for each symbol. Both pins of group g carry the number 3g + 1, so groups 0, 1
// and 2 use 1, 4 and 7. Status mixes 0x400, which a save drops, with 0x2, which it keeps, and the
// last supply pin has a negative number and a comma in its name.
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

// The texts are picked to collide with the parser's rules: some look like markers, some begin with
// a byte that is skipped, some are empty or begin with 0x7F themselves. An ESC of the text's own
// must survive, because a reader drops just one.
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
            // A reader without the ESC rule would miss or misread these texts, so nothing is
            // expected of it here.
            if (!dropEsc && !c.plainReaderToo) continue;
            const Parsed p = ParsePartRecord(data, dropEsc);
            EXPECT_TRUE(p.Found);
            EXPECT_EQ(p.Package, c.package);
            // The raw parser trims what it takes, so it is compared with trimmed texts;
            // DecodeDevice below has to return the blanks as well.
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
    // MakePart sets 0x402; the 0x400 is gone after the round trip.
    EXPECT_EQ(back->Status, 0x2);
    EXPECT_EQ(back->Prefix, "U,V");
    ASSERT_EQ(back->SupplyPins.Pins.size(), 3u);
    EXPECT_EQ(back->SupplyPins.Pins[2].Number, -1);
    EXPECT_EQ(back->SupplyPins.Pins[2].EntryName, "A,B");
    ASSERT_EQ(back->Groups.size(), 2u);
    EXPECT_EQ(back->Groups[1]->Name, "G1");
    ASSERT_EQ(back->Groups[1]->Pins.Pins.size(), 2u);
    // Group 1 numbers its pins 3 * 1 + 1 = 4. The two pins share that number, so their order and
    // names tell them apart.
    EXPECT_EQ(back->Groups[1]->Pins.Pins[1].Number, 4);
    EXPECT_EQ(back->Groups[1]->Pins.Pins[1].EntryName, "Y");
}

TEST(PartEntryTest, PinNumbersOfEveryWidthAndAnEntryAfterKeptBytesComeBackAsTheyWere) {
    Device part = MakePart("DIP14", {"NAND"});
    // Covers zero, both sides of a change in digit count, and the two ends of the range, where
    // INT32_MIN has no positive counterpart to negate into.
    const std::vector<std::int32_t> numbers{0, 9, 10, 99, 100, 12345, -1, -10, INT32_MAX, INT32_MIN};
    part.SupplyPins.Pins.clear();
    for (const std::int32_t n : numbers) part.SupplyPins.Pins.push_back({n, "P"});
    const auto alone = EncodeDevice(part, "U1");
    const std::string text = Text(alone);
    // The '#' in front and the comma behind pin down the whole number, so 10 is not found inside
    // 100. The length of 3 keeps the closing NUL in the pattern.
    for (const std::int32_t n : numbers)
        EXPECT_NE(text.find("#" + std::to_string(n) + std::string(",P\0", 3)), std::string::npos) << n;
    const auto back = DecodeDevice(alone);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->SupplyPins.Pins.size(), numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(back->SupplyPins.Pins[i].Number, numbers[i]);

    // Pins of long names need more room than the entry first makes: each makes its own.
    Device wide = MakePart("DIP14", {"NAND"});
    // Each of these numbers takes 11 characters and each name 40, so with '#', comma and NUL a pin
    // needs 54 bytes, and the fifty together 2700.
    for (int i = 0; i < 50; ++i)
        wide.Groups[0]->Pins.Pins.push_back({INT32_MIN + i, std::string(40, char('a' + i % 26))});
    const auto wideBack = DecodeDevice(EncodeDevice(wide, "U2"));
    ASSERT_TRUE(wideBack);
    ASSERT_EQ(wideBack->Groups[0]->Pins.Pins.size(), wide.Groups[0]->Pins.Pins.size());
    for (std::size_t i = 0; i < wide.Groups[0]->Pins.Pins.size(); ++i) {
        EXPECT_EQ(wideBack->Groups[0]->Pins.Pins[i].Number, wide.Groups[0]->Pins.Pins[i].Number);
        EXPECT_EQ(wideBack->Groups[0]->Pins.Pins[i].EntryName, wide.Groups[0]->Pins.Pins[i].EntryName);
    }

    // Put together after bytes that stay: those bytes, then the same entry, its CRC its own.
    std::vector<std::byte> out = library_test::Bytes("kept");
    // The 4 is where the entry starts in the buffer. Had the CRC taken in the four kept bytes, the
    // text after them would differ from the entry made alone.
    EncodeDevice(part, "U1", out, 4);
    EXPECT_EQ(Text(out), "kept" + text);
}

TEST(PartEntryTest, EqualPinoutAndGatingGiveEqualTails) {
    Device a = MakePart(
        "DIP8 Dual op amp\x80"
        "1",
        {"AMP", "AMP"});
    Device b = MakePart("DIP8 Other text", {"AMP", "AMP"});
    b.Status = 0;
    b.Prefix = "IC";
    // Status, prefix, part text and entry name all differ between the two, so equal tails show
    // that none of them reaches past the marker.
    const std::string ta = AliasTail(Text(EncodeDevice(a, "A"))), tb = AliasTail(Text(EncodeDevice(b, "B")));
    EXPECT_EQ(ta, tb);
    // Was 4; one changed pin number must be enough to part the tails.
    b.Groups[1]->Pins.Pins[0].Number = 9;
    EXPECT_NE(ta, AliasTail(Text(EncodeDevice(b, "B"))));
}

TEST(PartEntryTest, AnyDamageIsRefused) {
    const auto good = EncodeDevice(MakePart("DIP14 Quad", {"NAND2", "NAND2"}), "7400");
    // Both readers have to refuse, since ReadDeviceTexts takes an entry without DecodeDevice
    // having checked it first.
    const auto refused = [&](std::span<const std::byte> data) {
        return !DecodeDevice(data) && !ReadDeviceTexts(data);
    };
    // Starts at size 0, the empty entry, and stops one byte short of the whole.
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_TRUE(refused(std::span(good).first(size))) << "cut to " << size;
    for (std::size_t i = 0; i < good.size(); ++i) {
        auto bad = good;
        // One flipped bit keeps the length, so the content has to give the damage away. The CRC
        // digits and the four bytes before them are flipped in their turn too.
        bad[i] ^= std::byte{0x01};
        EXPECT_TRUE(refused(bad)) << "byte " << i;
    }
}

TEST(PartEntryTest, ChangingTheTextsOfAnEntryGivesWhatLoadingChangingAndSavingGive) {
    struct Case {
        std::string PartText;
        std::vector<std::string> Symbols;
        std::string Prefix, Text;
    };
    const Case cases[] = {
        {"DIP14 Quad NAND\x80OLD",
         {"NAND2", "NAND2"},
         "IC",
         "DIP14 New\x80"
         "CODE-1\x80"},
        {"SO8", {}, "", ""},                  // texts that need an escape
        {"TO92", {" AP", "-"}, "Q", "  AS"},  // markers and blanks as texts
        {"DIP8", {"AMP"}, std::string("U\0cut", 5), std::string("DIP8\0cut", 8)},  // up to a NUL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Device part = MakePart(c.PartText, c.Symbols);
        // Marks that a save drops must be absent from both readings of Status.
        part.Status |= kWorkingMarks;
        const auto entry = EncodeDevice(part, "P");
        const auto texts = ReadDeviceTexts(entry);
        ASSERT_TRUE(texts);
        const auto loaded = DecodeDevice(entry);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(texts->Status, loaded->Status);
        EXPECT_EQ(texts->Prefix, loaded->Prefix);
        EXPECT_EQ(texts->Text, loaded->Text);
        // The long way round: change the loaded part and encode it again. The direct rewrite must
        // match it byte for byte, CRC included.
        loaded->Prefix = c.Prefix;
        loaded->Text = c.Text;
        std::vector<std::byte> changed{std::byte{1}};  // what the buffer held before is no part of it
        RewriteDeviceTexts(entry, *texts, c.Prefix, c.Text, changed);
        EXPECT_EQ(Text(changed), Text(EncodeDevice(*loaded, "P")));
    }
}

TEST(PartEntryTest, ChangingTheTextsKeepsTheBytesAfterThemAsTheyWere) {
    // Written elsewhere: a pin number with a leading zero, which a load and save would write as 7.
    Device part = MakePart("DIP14", {"NAND2"});
    std::string entry = Text(EncodeDevice(part, "P"));
    const std::string tail = AliasTail(entry);
    std::string odd = tail;
    // Supply pin 7 is the only "#7," here, as the single group uses pin 1. The new text is one
    // byte longer, so the tail moves out of its usual form but still reads as 7.
    odd.replace(odd.find("#7,"), 3, "#07,");
    entry = entry.substr(0, entry.size() - tail.size()) + odd;
    std::vector<std::byte> bytes(reinterpret_cast<const std::byte*>(entry.data()),
                                 reinterpret_cast<const std::byte*>(entry.data() + entry.size()));
    // Its CRC made right for the odd bytes, so that only they differ.
    const std::uint32_t crc = EntryCrc(std::span(bytes).subspan(12), EntryCrc(std::span(bytes).first(4)));
    static constexpr char kHex[] = "0123456789abcdef";
    // Highest digit first: i = 0 shifts by 28 and i = 7 by 0, so 0x0A1B2C3D is written as
    // "0a1b2c3d".
    for (int i = 0; i < 8; ++i) bytes[std::size_t(4 + i)] = std::byte(kHex[(crc >> (28 - 4 * i)) & 0xF]);
    ASSERT_TRUE(DecodeDevice(bytes));
    const auto texts = ReadDeviceTexts(bytes);
    ASSERT_TRUE(texts);
    std::vector<std::byte> changed;
    RewriteDeviceTexts(bytes, *texts, "IC", "SO14 Other", changed);
    // A rewrite that decoded and encoded the pins would turn "#07," back into "#7,".
    EXPECT_EQ(AliasTail(Text(changed)), odd);
    const auto back = DecodeDevice(changed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Prefix, "IC");
    EXPECT_EQ(back->Text, "SO14 Other");
}

TEST(EntryCrcTest, GivesTheCrcOfZipFilesForAnyLengthAlignmentAndSplit) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::byte> bytes(600);
    for (auto& b : bytes) b = std::byte(random());
    const auto zip = [](std::span<const std::byte> b, uLong crc = 0) {
        return std::uint32_t(::crc32(crc, reinterpret_cast<const Bytef*>(b.data()), uInt(b.size())));
    };
    // Eight neighbouring starts cover each alignment to 8 bytes, and the sizes begin at 0.
    for (std::size_t at = 0; at < 8; ++at)
        for (std::size_t size = 0; size + at <= 300; ++size) {
            const auto run = std::span(bytes).subspan(at, size);
            ASSERT_EQ(EntryCrc(run), zip(run)) << at << " " << size;
        }
    const auto whole = std::span(bytes);
    // Passing the CRC of the first part as the start value must equal one pass over the whole.
    // Splits 0 and 600 leave one side empty.
    for (std::size_t split : {0, 1, 5, 8, 77, 600})
        EXPECT_EQ(EntryCrc(whole.subspan(split), EntryCrc(whole.first(split))), zip(whole));
}

}  // namespace
}  // namespace kernel::impl
