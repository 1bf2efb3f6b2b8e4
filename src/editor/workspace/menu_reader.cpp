/*
 * Parses a comma-separated text line by line into the caller's table, stopping at ENDMENU or at
 * the first bad record. ParseMenuTable takes each line from LineReader, wraps its fields in a
 * Record and hands it to the reader its keyword selects. Those readers check the field count
 * first, then the table indices, and only then write to the table. A Failure carries just the
 * reason; ParseMenuTable adds the line number.
 */
#include "editor/workspace/menu_reader.h"

#include <optional>
#include <system_error>

#include "base/regular_file.h"

#include "editor/workspace/comma_tokens.h"
#include "editor/workspace/number_text.h"

namespace editor {
namespace {

struct Failure {
    std::string Reason;
};

/// One record's fields with the checks every number needs before it indexes the table.
class Record {
  public:
    explicit Record(const CommaList& fields) : fields_(fields) {}

    [[nodiscard]] std::size_t Count() const { return fields_.Count(); }
    [[nodiscard]] const std::string& Text(std::size_t n) const { return fields_.CommaTokens[n]; }

    // Field numbers count from 1, with the keyword as field 1. The result is empty when the value
    // does not fit 32 bits.
    [[nodiscard]] std::optional<std::int32_t> Number(std::size_t n) const {
        return RoundToInt32(fields_.CommaValues[n]);
    }

    // The range is tested on the rounded value while it is still signed, so a negative number is
    // refused before the cast to size_t. With a size of 11, the values 0 to 10 pass.
    [[nodiscard]] std::optional<std::size_t> Index(std::size_t n, int size) const {
        const auto value = Number(n);
        if (!value || *value < 0 || *value >= size) return std::nullopt;
        return static_cast<std::size_t>(*value);
    }

  private:
    // Only a reference, so the CommaList has to outlive the Record; ParseMenuTable declares the
    // list first, in the same loop pass.
    const CommaList& fields_;
};

std::optional<Failure> Need(const Record& record, std::size_t fields) {
    if (record.Count() < fields) return Failure{"a field is missing"};
    return std::nullopt;
}

// `targets` needs one pointer for each field from `first` to `last`, both included: fields 4 to 8
// take five. Values are stored as they are read, so when field 6 fails, fields 4 and 5 have
// already been written.
std::optional<Failure> ReadNumbers(const Record& record, std::size_t first, std::size_t last,
                                   std::int32_t* const* targets) {
    for (std::size_t n = first; n <= last; ++n) {
        const auto value = record.Number(n);
        if (!value) return Failure{"a number does not fit 32 bits"};
        *targets[n - first] = *value;
    }
    return std::nullopt;
}

// Everything is checked before the first assignment, so a refused record leaves its table entry as
// it was.
std::optional<Failure> ReadKind(const Record& record, MenuTable& table) {
    if (auto failure = Need(record, 5)) return failure;
    const auto kind = record.Index(2, kMenuKinds);
    if (!kind) return Failure{"kind out of range"};
    const auto base = record.Number(3);
    const auto selected = record.Index(4, kMenuSlots);
    if (!base) return Failure{"a number does not fit 32 bits"};
    if (!selected) return Failure{"selected function out of range"};
    auto& rec = table[*kind];
    rec.PictureBase = *base;
    rec.SelectedFunction = static_cast<std::int32_t>(*selected);
    rec.Caption = record.Text(5);
    return std::nullopt;
}

// Cuts or pads to exactly two characters, since FindShortcut compares with a typed text of that
// length: "A" becomes "A " and "ABC" becomes "AB".
std::string ShortcutText(const std::string& field) {
    std::string shortcut = field.substr(0, 2);
    shortcut.resize(2, ' ');
    return shortcut;
}

std::optional<Failure> ReadFunction(const Record& record, MenuTable& table) {
    if (auto failure = Need(record, 9)) return failure;
    const auto kind = record.Index(2, kMenuKinds);
    const auto function = record.Index(3, kMenuSlots);
    if (!kind || !function) return Failure{"kind or function out of range"};
    auto& rec = table[*kind].Functions[*function];
    std::int32_t* const numbers[] = {&rec.Reserved1, &rec.Enabled, &rec.Pressed, &rec.OptionPictureBase,
                                     &rec.Reserved2};
    if (auto failure = ReadNumbers(record, 4, 8, numbers)) return failure;
    rec.Tip = record.Text(9);
    // Only a record of exactly eleven fields carries a shortcut.
    if (record.Count() == 11) {
        // Read before either shortcut field is set, so the text and its switch change together or
        // not at all. Records of another length leave the shortcut already in the table alone.
        const auto off = record.Number(11);
        if (!off) return Failure{"a number does not fit 32 bits"};
        rec.Shortcut = ShortcutText(record.Text(10));
        rec.ShortcutOff = *off;
    }
    return std::nullopt;
}

std::optional<Failure> ReadOption(const Record& record, MenuTable& table) {
    if (auto failure = Need(record, 8)) return failure;
    const auto kind = record.Index(2, kMenuKinds);
    const auto function = record.Index(3, kMenuSlots);
    const auto option = record.Index(4, kMenuSlots);
    if (!kind || !function || !option) return Failure{"kind, function or option out of range"};
    auto& rec = table[*kind].Functions[*function].Options[*option];
    std::int32_t* const numbers[] = {&rec.Group, &rec.Enabled, &rec.Pressed};
    if (auto failure = ReadNumbers(record, 5, 7, numbers)) return failure;
    rec.Tip = record.Text(8);
    return std::nullopt;
}

/// Splits text into lines ended by CR, CR LF or LF; `complete` is false when the last has no end.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}

    [[nodiscard]] bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        // Without a further line end the search gives npos, and the minimum turns that into the
        // end of the text.
        const std::size_t end = std::min(text_.find_first_of("\r\n", pos_), text_.size());
        line = text_.substr(pos_, end - pos_);
        pos_ = end;
        // Taking one CR and then one LF makes CR LF a single line end, while two CRs in a row
        // still yield an empty line between them. "A\r\nB" gives "A", then "B", then false.
        if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        return true;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

MenuReadResult ParseMenuTable(std::string_view text, MenuTable& table) {
    LineReader lines(text);
    std::string_view line;
    int number = 0;
    while (lines.Next(line)) {
        // Empty lines are counted before they are skipped, so the reported number matches the line
        // in the file.
        ++number;
        if (line.empty()) continue;
        const CommaList fields = ParseCommaTokens(line);
        const Record record(fields);
        const std::string& keyword = record.Text(1);
        std::optional<Failure> failure;
        if (keyword == "FSI") {
            failure = ReadKind(record, table);
        } else if (keyword == "FSIKEY") {
            failure = ReadFunction(record, table);
        } else if (keyword == "OSTKEY") {
            failure = ReadOption(record, table);
        } else if (keyword == "ENDMENU") {
            // Reading stops here, so whatever follows ENDMENU has no effect. A line with an
            // unknown keyword sets no failure and is passed over.
            return {.Ok = true, .FileUnreadable = false, .Line = number, .Reason = {}};
        }
        if (failure) return {.Ok = false, .FileUnreadable = false, .Line = number, .Reason = failure->Reason};
    }
    return {.Ok = false, .FileUnreadable = false, .Line = number + 1, .Reason = "no ENDMENU line"};
}

MenuReadResult ReadMenuTable(const std::filesystem::path& file, MenuTable& table) {
    std::error_code error;
    const auto text = base::ReadRegularFile(file, error);
    if (!text)
        return {.Ok = false,
                .FileUnreadable = true,
                .Line = 0,
                .Reason = "cannot read the file: " + error.message()};
    return ParseMenuTable(*text, table);
}

}  // namespace editor
