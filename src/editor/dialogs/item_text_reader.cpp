/*
 * Turns edited text, one comma-separated record to a line, into item, entry and pad records, or
 * into one error with the stretch of shown text to select. ParseItemText strips the blanks and
 * feeds the lines to ReadLine, which finds the keyword's row in kRecords, checks context and field
 * count, converts the lengths and calls the reader for that kind of record. The first error ends
 * the parse, but records read before it stay in the result, so TextAccepted has to be tested
 * before they are used.
 */
#include "editor/dialogs/item_text_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "base/rounding.h"
#include "editor/workspace/comma_tokens.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/picked_object.h"

namespace editor::dialogs {
namespace {

constexpr double kMaxLength = 220000000.0;
constexpr std::int32_t kFullTurn = 360000;
constexpr std::uint8_t kFilled = 0x10;
constexpr std::uint8_t kLayerColours = 0x60;
constexpr std::size_t kNameLength = 15;
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kEnd = "@END";

enum class Record { Item, Entry, Pad };
enum class Place { Any, Schematic, LayoutNotPadstack };

// Fields count from 1, and field 1 is the keyword. LINE thus has lengths in fields 2 to 5 and, in
// layout, an optional layer part from field 6; REC has an angle in field 6 and its layer part from
// 7.
struct RecordRow {
    std::string_view Keyword;
    std::int32_t Type;  // item type; 0 for entries and pads
    Record Kind;
    Place Allowed;
    // Has to cover each field that the record's reader fetches without a test of its own, such as
    // field 10 of an entry.
    std::size_t LeastFields;
    std::size_t LastLength;  // lengths are fields 2 to this
    std::size_t LayerPart;   // 0: none
};

constexpr RecordRow kRecords[] = {
    {"LINE", 1, Record::Item, Place::Any, 5, 5, 6},
    {"TRIANGLE", 2, Record::Item, Place::Schematic, 7, 7, 0},
    {"FTRIANGLE", 2, Record::Item, Place::Schematic, 7, 7, 0},
    {"REC", 3, Record::Item, Place::Any, 6, 5, 7},
    {"FREC", 3, Record::Item, Place::Any, 6, 5, 7},
    {"CIRCLE", 4, Record::Item, Place::Any, 4, 4, 5},
    {"FCIRCLE", 4, Record::Item, Place::Any, 4, 4, 5},
    {"ARC", 5, Record::Item, Place::Any, 6, 4, 7},
    {"PAD", 0, Record::Pad, Place::LayoutNotPadstack, 4, 3, 0},
    {"ENTRY", 0, Record::Entry, Place::Schematic, 10, 5, 0},
};

// Changes ASCII letters only, whatever the locale, so "line" and "Line" both find the LINE row.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

const RecordRow* FindRecord(std::string_view keyword) {
    const std::string upper = Upper(keyword);
    const auto* row = std::find_if(std::begin(kRecords), std::end(kRecords),
                                   [&](const RecordRow& r) { return r.Keyword == upper; });
    return row == std::end(kRecords) ? nullptr : row;
}

std::int32_t AdjustAngle(std::int32_t angle) {
    const std::int32_t turned = angle % kFullTurn;
    // The remainder keeps the sign of the angle, so a turn is added below 0: -90000 gives 270000,
    // and 360000 gives 0.
    return turned < 0 ? turned + kFullTurn : turned;
}

/// Reads one record's fields; every method gives an error code, `None` when the field is good.
class RecordReader {
  public:
    RecordReader(const ItemTextRequest& request, const CommaList& fields)
        : request_(request), fields_(fields) {}

    [[nodiscard]] std::size_t Count() const { return fields_.Count(); }
    // The index is not checked; ReadLine compares the field count with the row before any reader
    // gets here.
    [[nodiscard]] const std::string& Text(std::size_t i) const { return fields_.CommaTokens[i]; }

    /// A length in database units, rounded before its range test so that a typed bound is exact.
    [[nodiscard]] static std::optional<std::int32_t> Rounded(double value, double bound = kMaxLength) {
        const auto whole = base::RoundToInt32(value);
        if (!whole || std::abs(static_cast<double>(*whole)) > bound) return std::nullopt;
        return whole;
    }

    [[nodiscard]] double ToDatabase(double value) const {
        return value / static_cast<double>(request_.UnitScale) * request_.CoordScale;
    }

    /// Converts fields 2 to `last` to database units and rounds them.
    [[nodiscard]] ItemTextError ReadLengths(std::size_t last) {
        for (std::size_t i = 2; i <= last; ++i) {
            const auto value = Rounded(ToDatabase(fields_.CommaValues[i]));
            if (!value) return ItemTextError::OutOfRange;
            lengths_[i] = *value;
        }
        return ItemTextError::None;
    }
    [[nodiscard]] std::int32_t Length(std::size_t i) const { return lengths_[i]; }

    [[nodiscard]] std::optional<std::int32_t> Angle(double degrees) const {
        // Angles are held in thousandths of a degree within one turn: 90.5 gives 90500 and -90
        // gives 270000.
        const auto thousandths = base::RoundToInt32(degrees * 1000.0);
        if (!thousandths) return std::nullopt;
        return AdjustAngle(*thousandths);
    }
    [[nodiscard]] double Value(std::size_t i) const { return fields_.CommaValues[i]; }

  private:
    const ItemTextRequest& request_;
    const CommaList& fields_;
    // Indexed by field number, so places 0 and 1 stay unused. The last place is 7, which is the
    // highest LastLength a row may have.
    std::int32_t lengths_[8]{};
};

ItemTextError ReadLayerPart(RecordReader& reader, std::size_t p, std::int32_t maxGap, kernel::ItemRec& item) {
    // Layer, width and gap are optional from the end backwards, and one that is left out keeps the
    // value of the base item. For a LINE, 6 fields set the layer alone and 7 set the width too.
    if (reader.Count() < p) return ItemTextError::None;
    // Rounded before the test, so that 31.6 cannot become layer 32, a contrast colour.
    const auto layer = base::RoundToInt32(reader.Value(p));
    if (!layer || *layer < 0 || *layer > 31) return ItemTextError::WrongLayer;
    // Layers up to 31 fit in the five low bits, so the colour bits do not disturb them: layer 3 is
    // stored as 0x63.
    item.Layer = static_cast<std::uint8_t>(*layer | kLayerColours);
    if (reader.Count() < p + 1) return ItemTextError::None;
    const auto width = RecordReader::Rounded(std::fabs(reader.ToDatabase(reader.Value(p + 1))));
    if (!width) return ItemTextError::WidthOutOfRange;
    // The sign was dropped above, and a width of 0, typed or rounded down, becomes 1. A gap may
    // stay 0, and its upper bound comes from the request.
    item.Width = std::max(*width, 1);
    if (reader.Count() < p + 2) return ItemTextError::None;
    const auto gap = RecordReader::Rounded(std::fabs(reader.ToDatabase(reader.Value(p + 2))), maxGap);
    if (!gap) return ItemTextError::GapOutOfRange;
    item.Gap = *gap;
    return ItemTextError::None;
}

ItemTextError ReadItem(const ItemTextRequest& request, const RecordRow& row, RecordReader& reader,
                       kernel::ItemRec& item) {
    // Whatever the text does not state, such as the layer of a short record, comes from the base
    // item.
    item = request.BaseItem;
    item.Type = row.Type;
    item.X = reader.Length(2);
    item.Y = reader.Length(3);
    item.P1 = reader.Length(4);
    switch (row.Type) {
        case 1:
            item.P2 = reader.Length(5);
            break;
        case 2:
            item.P2 = reader.Length(5);
            item.P3 = reader.Length(6);
            item.P4 = reader.Length(7);
            break;
        case 3: {
            item.P2 = reader.Length(5);
            const auto angle = reader.Angle(reader.Value(6));
            if (!angle) return ItemTextError::OutOfRange;
            item.Angle = *angle;
            break;
        }
        case 5: {
            // A negative sweep describes the same arc from its other end.
            double start = reader.Value(5);
            double sweep = reader.Value(6);
            // Start 0 with sweep -90 becomes start -90 with sweep 90, stored as 270000 and 90000.
            // The start may be negative again after the swap; Angle brings it back into one turn.
            if (start < 0) start += 360.0;
            if (sweep < 0) {
                sweep = -sweep;
                start -= sweep;
            }
            const auto a = reader.Angle(start);
            const auto b = reader.Angle(sweep);
            if (!a || !b) return ItemTextError::OutOfRange;
            item.P2 = *a;
            item.P3 = *b;
            break;
        }
        default:
            break;
    }
    // Outside layout the layer fields are not read, even when they are typed.
    if (request.EditDomain == kDomainLayout && row.LayerPart != 0) {
        if (const auto error = ReadLayerPart(reader, row.LayerPart, request.MaxGapSize, item);
            error != ItemTextError::None)
            return error;
    }
    // Replaces the base item's flags as a whole. Fill is told from the first letter alone, so an
    // unfilled item's keyword must not begin with F.
    item.Flags = (row.Keyword.front() == 'F') ? kFilled : 0;
    return ItemTextError::None;
}

ItemTextError ReadEntry(RecordReader& reader, TextEntryRec& entry) {
    entry.X = reader.Length(2);
    entry.Y = reader.Length(3);
    entry.PaShiftX = reader.Length(4);
    entry.PaShiftY = reader.Length(5);
    const auto angle = reader.Angle(reader.Value(6));
    const auto swap = base::RoundToInt32(reader.Value(10));
    // Widened before abs, because the lowest 32-bit value has no positive counterpart in 32 bits.
    if (!angle || !swap || std::abs(static_cast<std::int64_t>(*swap)) >= kMaxLength)
        return ItemTextError::OutOfRange;
    entry.PaAngle = *angle;
    // Longer names are cut to 15 characters here, not refused.
    entry.Name = reader.Text(7).substr(0, kNameLength);
    entry.SimName = reader.Text(8).substr(0, kNameLength);
    // Only a lone lower-case "v" makes the entry visible; any other text hides it.
    entry.Visible = reader.Text(9) == "v" ? -1 : 0;
    entry.SwapLevel = *swap;
    return ItemTextError::None;
}

ItemTextError ReadPad(RecordReader& reader, TextPadRec& pad) {
    const auto angle = reader.Angle(reader.Value(4));
    if (!angle) return ItemTextError::OutOfRange;
    pad = {reader.Length(2), reader.Length(3), *angle};
    return ItemTextError::None;
}

bool Allowed(Place place, const ItemTextRequest& request) {
    switch (place) {
        case Place::Schematic:
            return request.EditDomain == kDomainSchematic;
        case Place::LayoutNotPadstack:
            return request.EditDomain == kDomainLayout &&
                   request.EditKind != static_cast<std::int32_t>(EditKindValue::Padstack);
        case Place::Any:
            break;
    }
    return true;
}

ItemTextError ReadLine(const ItemTextRequest& request, std::string_view line, ItemTextResult& result) {
    const CommaList fields = ParseCommaTokens(line);
    const RecordRow* row = FindRecord(fields.CommaTokens[1]);
    if (row == nullptr) {
        result.Keyword = fields.CommaTokens[1];
        return ItemTextError::UnknownItem;
    }
    // Context is tested before the field count, so a PAD in a schematic is reported as out of
    // context even when its fields are incomplete.
    if (!Allowed(row->Allowed, request)) return ItemTextError::OutOfContext;
    if (fields.Count() < row->LeastFields) return ItemTextError::WrongFormat;
    RecordReader reader(request, fields);
    // Has to run before the readers below, which take their coordinates from the lengths stored
    // here.
    if (const auto error = reader.ReadLengths(row->LastLength); error != ItemTextError::None) return error;
    ItemTextError error = ItemTextError::None;
    switch (row->Kind) {
        case Record::Item:
            // The record is filled in place at the end of its list and taken off again on an
            // error, so the lists hold only records that were read in full.
            error = ReadItem(request, *row, reader, result.TextItemRecords.emplace_back());
            if (error != ItemTextError::None) result.TextItemRecords.pop_back();
            break;
        case Record::Entry:
            error = ReadEntry(reader, result.TextEntryRecords.emplace_back());
            if (error != ItemTextError::None) result.TextEntryRecords.pop_back();
            break;
        case Record::Pad:
            error = ReadPad(reader, result.TextPadRecords.emplace_back());
            if (error != ItemTextError::None) result.TextPadRecords.pop_back();
            break;
    }
    return error;
}

/// Where each byte of the stripped text stood in the shown one.
std::vector<std::size_t> ShownPositions(std::string_view shown) {
    std::vector<std::size_t> positions;
    positions.reserve(shown.size());
    // Has to skip exactly the bytes that StripBlanks removes, or the selection would drift from
    // the shown text. "A B" gives positions 0 and 2.
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != ' ') positions.push_back(i);
    return positions;
}

}  // namespace

ItemTextResult ParseItemText(const ItemTextRequest& request) {
    ItemTextResult result;
    result.TextBuffer = std::string(request.Text);
    StripBlanks(result.TextBuffer);
    const std::string_view buffer = result.TextBuffer;
    const auto shown = ShownPositions(request.Text);
    auto fail = [&](ItemTextError error, std::size_t start, std::size_t length) {
        result.Error = error;
        result.SelStart = start;
        result.SelLength = length;
        return result;
    };
    // An @END on the very first line does not count, since a line break has to stand before it.
    // This finds only the start of such a line; the loop below compares the whole line.
    if (buffer.find(std::string(kCrLf) + std::string(kEnd)) == std::string_view::npos)
        return fail(ItemTextError::EndMissing, request.Text.size(), 0);
    std::size_t start = 0;
    for (;;) {
        // A line starts right after the line feed before it, blanks included.
        const std::size_t shownStart = start == 0 ? 0 : shown[start - 1] + 1;
        const std::size_t end = buffer.find(kCrLf, start);
        // Each line, @END included, has to be closed by CR LF; one that is not ends the parse
        // here.
        if (end == std::string_view::npos) return fail(ItemTextError::TextMissing, shownStart, 1);
        const std::string_view line = buffer.substr(start, end - start);
        // Text after this line is not read.
        if (line == kEnd) break;
        // shown[end] is the carriage return, so the selection covers the line with its blanks and
        // that one byte: "PAD,1" at the start of the text selects 6 bytes.
        if (const auto error = ReadLine(request, line, result); error != ItemTextError::None)
            return fail(error, shownStart, shown[end] + 1 - shownStart);
        start = end + kCrLf.size();
    }
    result.TextAccepted = -1;
    return result;
}

kernel::ItemRec ItemTextBase(const kernel::ItemRec& picked, std::int32_t pickedKind) {
    // Kinds 1 to 6 lend their whole record as the base; for any other kind a fresh record gets
    // width 1, the least that ReadLayerPart gives too.
    if (pickedKind >= 1 && pickedKind <= 6) return picked;
    kernel::ItemRec item;
    item.Stat = 1;
    item.Width = 1;
    return item;
}

common::Msg ItemTextErrorMsg(ItemTextError error) {
    switch (error) {
        case ItemTextError::None:
            break;
        case ItemTextError::WrongFormat:
            return {"Wrong Format", 991411};
        case ItemTextError::OutOfRange:
            return {"Out of Range", 99984};
        case ItemTextError::OutOfContext:
            return {"Item Out of Context", 1171};
        case ItemTextError::WrongLayer:
            return {"Wrong Layer", 11151};
        case ItemTextError::WidthOutOfRange:
            return {"Width Out of Range", 11150};
        case ItemTextError::GapOutOfRange:
            return {"Agap Out of Range", 1123};
        case ItemTextError::UnknownItem:
            return {"Unknown item: ", 11140};
        case ItemTextError::TextMissing:
            return {"Text missing or misplaced", 991309};
        case ItemTextError::EndMissing:
            return {"'@END' line missing or misplaced", 9995};
    }
    // None ends up here and gives an empty message.
    return {};
}

std::string ItemTextErrorText(const ItemTextResult& result) {
    std::string text = ":";
    text += kCrLf;
    text += common::GetLocalMessage(ItemTextErrorMsg(result.Error));
    // The keyword was taken from the stripped text, so it appears without the blanks the user may
    // have typed in it.
    if (result.Error == ItemTextError::UnknownItem) text += result.Keyword;
    return text;
}

}  // namespace editor::dialogs
