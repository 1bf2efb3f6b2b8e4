/*
 * Turns the default object into one line of comma-separated text. The kind selects a keyword and
 * the order of the fields, and a small chained writer appends them, converting lengths to the
 * display unit and angles from thousandths of a degree. The complete text is that line followed by
 * the closing line.
 */
#include "editor/engine/item_text_writer.h"

#include <array>
#include <charconv>

#include "base/number_format.h"

namespace editor::engine {
namespace {

// Each call appends one field and returns the writer, so the order of the calls is the order of
// the fields. The settings are held by reference and must outlive the writer.
class RecordWriter {
  public:
    RecordWriter(const EditorSettings& settings, std::string keyword)
        : settings_(settings), text_(std::move(keyword)) {}

    // Divides by the coordinate scale, then multiplies by the unit's scale. With scales of 100 and
    // 1, a stored 250 becomes 2.5 before formatting.
    RecordWriter& Length(std::int32_t value) {
        const std::size_t unit = settings_.UnitIndex == kUnitMm ? 1 : 0;
        std::string number = base::FormatNumber(static_cast<double>(value) / settings_.CoordScale *
                                                    static_cast<double>(settings_.UnitScale[unit]),
                                                settings_.NumFormats[unit]);
        // The comma separates fields, so a decimal comma must become a point: 2,54 would read as
        // two fields.
        if (const auto comma = number.find(','); comma != std::string::npos) number[comma] = '.';
        return Field(number);
    }
    /// Angles, layers and swap levels: the shortest plain decimal, a blank before a non-negative one.
    RecordWriter& Plain(double value) {
        // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
        // to_chars writes no terminator, hence the string is built from the end pointer.
        std::array<char, 32> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        const std::string number(buffer.data(), result.ptr);
        // 45 becomes " 45", while -90 stays "-90".
        return Field(value < 0 ? number : " " + number);
    }
    RecordWriter& Angle(std::int32_t stored) { return Plain(stored / 1000.0); }
    RecordWriter& Field(const std::string& field) {
        // The comma goes before the field, so the keyword needs none after it and the record has
        // no trailing one.
        text_ += ',';
        text_ += field;
        return *this;
    }
    [[nodiscard]] const std::string& Text() const { return text_; }

  private:
    const EditorSettings& settings_;
    std::string text_;
};

// The F prefix needs Flags to equal 0x10 exactly, which turns REC into FREC.
std::string Filled(const kernel::ItemRec& item, const char* keyword) {
    return (item.Flags == 0x10 ? "F" : "") + std::string(keyword);
}

void Attributes(RecordWriter& w, const ItemTextSubject& s) {
    if (!s.Layout) return;
    // The low five bits give a layer from 0 to 31; a stored 35 is written as 3.
    w.Plain(s.Item.Layer & 31).Length(s.Item.Width).Length(s.Item.Gap);
}

}  // namespace

std::string WriteItemRecord(const EditorSettings& settings, const ItemTextSubject& s) {
    const kernel::ItemRec& it = s.Item;
    switch (s.Kind) {
        case kernel::kItemLine: {
            RecordWriter w(settings, "LINE");
            w.Length(it.X).Length(it.Y).Length(it.P1).Length(it.P2);
            Attributes(w, s);
            return w.Text();
        }
        case kernel::kItemTriangle: {
            RecordWriter w(settings, Filled(it, "TRIANGLE"));
            w.Length(it.X).Length(it.Y).Length(it.P1).Length(it.P2).Length(it.P3).Length(it.P4);
            return w.Text();
        }
        case kernel::kItemRectangle: {
            RecordWriter w(settings, Filled(it, "REC"));
            w.Length(it.X).Length(it.Y).Length(it.P1).Length(it.P2).Angle(it.Angle);
            Attributes(w, s);
            return w.Text();
        }
        case kernel::kItemCircle: {
            RecordWriter w(settings, Filled(it, "CIRCLE"));
            w.Length(it.X).Length(it.Y).Length(it.P1);
            Attributes(w, s);
            return w.Text();
        }
        case kernel::kItemArc: {
            RecordWriter w(settings, "ARC");
            // P1 is a length, but P2 and P3 are angles in an arc, unlike the lengths of the same
            // name in a triangle.
            w.Length(it.X).Length(it.Y).Length(it.P1).Angle(it.P2).Angle(it.P3);
            Attributes(w, s);
            return w.Text();
        }
        case 22: {
            RecordWriter w(settings, "PAD");
            // In a pad, NamePtr carries the turn in thousandths of a degree, so 90000 is written
            // as " 90".
            w.Length(s.Entry.X).Length(s.Entry.Y).Angle(s.Entry.NamePtr);
            return w.Text();
        }
        case 21: {
            // A new entry has no name yet; the typed names are its own.
            RecordWriter w(settings, "ENTRY");
            // The second pair is the pin text's distance from the entry, not a position of its
            // own.
            w.Length(s.Entry.X).Length(s.Entry.Y).Length(s.Entry.PaShiftX).Length(s.Entry.PaShiftY);
            // The empty fields still write their commas, which keeps the later fields in place.
            w.Angle(s.Entry.PaAngle).Field("").Field("").Field((s.Entry.Mask & 2) != 0 ? "v" : "i");
            w.Plain(s.Entry.SwapLevel);
            return w.Text();
        }
        default:
            return {};
    }
}

// For a kind without a record the text still holds an empty first line and the closing line.
std::string WriteItemText(const EditorSettings& settings, const ItemTextSubject& subject) {
    return WriteItemRecord(settings, subject) + "\r\n@END\r\n";
}

}  // namespace editor::engine
