/*
 * Parses the text form of a part into a PartText, or reports the first fault with the span to
 * select in the text as typed. ReadPartText strips the blanks, finds the part statement and splits
 * the text there: what stands before it is read as information lines, the rest goes to
 * StructureReader. Parsing runs on the blank-free copy, and its table of origins leads each
 * position back to the user's text. Information lines are read last, and only when the structure
 * was accepted.
 */
#include "editor/parts/part_text_reader.h"

#include <array>
#include <optional>
#include <unordered_set>
#include <vector>

#include "base/text_1252.h"
#include "common/part_tables.h"
#include "editor/workspace/comma_tokens.h"

namespace editor::parts {

namespace {

constexpr std::string_view kPartKeyword = "@PART";
constexpr std::string_view kEndLine = "@END";
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kInfoTags[] = {"@N:", "@I:", "@S:"};

// The text without blanks, with the position in the given text of each byte kept.
struct Condensed {
    std::string Text;
    // One entry longer than Text, the last being the length of the given text: "A B" gives Text
    // "AB" and Origin 0, 2, 3, so an end position can be looked up too.
    std::vector<std::size_t> Origin;
};

Condensed Condense(std::string_view text) {
    Condensed c;
    c.Text.reserve(text.size());
    c.Origin.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        c.Text.push_back(text[i]);
        c.Origin.push_back(i);
    }
    c.Origin.push_back(text.size());
    return c;
}

// A CR or LF that is not a line's CR LF has no place in a field: the writer would put it out as it
// is, and the text read back would hold other lines.
bool HoldsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// The parser's first element is skipped, so that index 0 here is the first field of the text.
std::vector<std::string> Fields(std::string_view text) {
    const CommaList list = ParseCommaTokens(text);
    return {list.CommaTokens.begin() + 1, list.CommaTokens.end()};
}

std::optional<PinEntry> ReadPinEntry(std::string_view entry) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view digits = entry.substr(colon + 1);
    // At most nine digits keep the sum below within 32 bits, since 999999999 still fits; the range
    // test after the loop does the real limiting. "VCC:14" runs through 1 and 1 * 10 + 4 to 14.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    std::int32_t number = 0;
    for (const char ch : digits) {
        if (ch < '0' || ch > '9') return std::nullopt;
        number = number * 10 + (ch - '0');
    }
    if (number < 1 || number > common::kMaxPartPins) return std::nullopt;
    return PinEntry{std::string(entry.substr(0, colon)), number};
}

// Information lines are those that begin with a tag, blanks before it aside; the first of each
// tag counts. A tag inside another line's text is that line's text.
common::PartInfoList ReadInfoLines(std::string_view area) {
    common::PartInfoList info;
    std::array<bool, std::size(kInfoTags)> seen{};
    for (std::size_t start = 0; start < area.size();) {
        const std::size_t end = area.find(kCrLf, start);
        if (end == std::string_view::npos) break;
        const std::string_view line = base::TrimBlanks(area.substr(start, end - start));
        start = end + kCrLf.size();
        for (std::size_t k = 0; k < std::size(kInfoTags); ++k) {
            if (seen[k] || !line.starts_with(kInfoTags[k])) continue;
            seen[k] = true;
            // Slot 0 is left unfilled: "@N:" goes to 1, "@I:" to 2 and "@S:" to 3. Both lists grow
            // together, so "@S:" alone makes each four long.
            const std::size_t upper = k + 1;
            if (info.PartInfo.size() <= upper) {
                info.PartInfo.resize(upper + 1);
                info.PartInfoValues.resize(upper + 1, 0.0f);
            }
            // The area comes from the text as given, so blanks inside the information survive and
            // only those at its ends go.
            info.PartInfo[upper] = std::string(base::TrimBlanks(line.substr(kInfoTags[k].size())));
        }
    }
    return info;
}

// The part statement begins a line; "@PART" within an information line is part of its text.
std::size_t FindPartKeyword(std::string_view condensed) {
    for (std::size_t at = condensed.find(kPartKeyword); at != std::string_view::npos;
         at = condensed.find(kPartKeyword, at + 1)) {
        if (at == 0 || (at >= 2 && condensed.substr(at - 2, 2) == kCrLf)) return at;
    }
    return std::string_view::npos;
}

// Reads the statements from "@PART" to "@END" into result.Part and stops at the first fault.
// Groups read before a fault stay in the result, so Part counts only when the result is accepted.
// It keeps references to its arguments, which must outlive it.
class StructureReader {
  public:
    StructureReader(const Condensed& whole, std::size_t from, const NameTaken& nameTaken,
                    PartTextResult& result)
        : whole_(whole),
          from_(from),
          r_(std::string_view(whole.Text).substr(from)),
          nameTaken_(nameTaken),
          result_(result) {}

    // Joins lines into one statement until a line ends with ")". p is the start of the next line
    // and s that of the statement, so a fault in "1,X(A:1," continued by "B:2)" marks both lines.
    void Run() {
        std::size_t p = 0;
        std::size_t s = 0;
        std::string a;
        for (;;) {
            const std::size_t c = r_.find(kCrLf, p);
            if (c == std::string_view::npos) {
                Fail(PartTextFault::TextMissing, s, s + 1);
                return;
            }
            a.append(r_.substr(p, c - p));
            // The whole joined text is compared, so "@END" after an unclosed statement is taken as
            // part of that statement. The end line also needs its own CR LF, or the search above
            // fails first.
            if (a == kEndLine) return;
            p = c + 2;
            if (a.empty() || a.back() != ')') continue;
            // Without its closing bracket, a line holding just ")" is empty and is passed over.
            a.pop_back();
            if (!a.empty() && !Statement(a, s, c)) return;
            a.clear();
            s = p;
        }
    }

  private:
    bool Statement(const std::string& a, std::size_t s, std::size_t c) {
        const std::size_t open = a.find('(');
        if (open == std::string::npos) return Fail(PartTextFault::OpenBracketMissing, s, c);
        const std::string_view header = std::string_view(a).substr(0, open);
        const std::string_view list = std::string_view(a).substr(open + 1);
        if (header.empty()) return Fail(PartTextFault::TextMissing, s, c);
        const std::vector<std::string> fields = Fields(header);
        const bool isPart = fields[0] == kPartKeyword;
        if (isPart && (fields.size() != 4 || partSeen_)) return Fail(PartTextFault::PartHeaderInvalid, s, c);
        // The keyword run into the name ("@PARTU") would make the part statement a group.
        if (!isPart && !partSeen_) return Fail(PartTextFault::PartHeaderInvalid, s, c);
        if (!isPart && (fields.size() != 2 || HoldsLineBreak(header)))
            return Fail(PartTextFault::GroupHeaderInvalid, s, c);
        if (isPart && HoldsLineBreak(header)) return Fail(PartTextFault::PartHeaderInvalid, s, c);
        // A second "(" means that a statement was not closed at its line end and the next one ran
        // into it, as in "1,X(A:1" followed by "2,Y(B:2)".
        if (list.find('(') != std::string_view::npos) return Fail(PartTextFault::CloseBracketMissing, s, c);
        if (HoldsLineBreak(list)) return Fail(PartTextFault::PinAssignmentInvalid, s, c);
        std::vector<PinEntry> pins;
        // An empty list is allowed: "1,X()" gives a group without pins.
        if (!list.empty()) {
            for (const std::string& entry : Fields(list)) {
                std::optional<PinEntry> pin = ReadPinEntry(entry);
                if (!pin) return Fail(PartTextFault::PinAssignmentInvalid, s, c);
                // A pin number names one pin of the part: given again, it would take the place of
                // the earlier assignment unseen.
                if (!assigned_.insert(pin->Number).second)
                    return Fail(PartTextFault::PinAssignmentInvalid, s, c);
                pins.push_back(std::move(*pin));
            }
        }
        PartText& part = result_.Part;
        if (isPart) {
            partSeen_ = true;
            if (fields[1].empty() || fields[1].size() > common::kPartNameWidth)
                return Fail(PartTextFault::PartHeaderInvalid, s, c);
            // Without a callback no name counts as taken.
            if (nameTaken_ && nameTaken_(fields[1])) return Fail(PartTextFault::PartNameTaken, s, c);
            part.PartName = fields[1];
            part.Prefix = fields[2];
            part.Package = fields[3];
            part.SupplyPins = std::move(pins);
        } else {
            part.Groups.push_back({fields[0], fields[1], std::move(pins)});
        }
        return true;
    }

    // Positions are in the structure part; the span is reported in the text as given.
    bool Fail(PartTextFault fault, std::size_t start, std::size_t end) {
        const std::size_t size = whole_.Text.size();
        // Adding from_ turns a structure position into an index of the condensed text, and Origin
        // turns that into one of the given text. The limit lets an end beyond the text, such as s
        // + 1, fall on the closing entry.
        const std::size_t first = whole_.Origin[std::min(from_ + start, size)];
        const std::size_t last = whole_.Origin[std::min(from_ + end, size)];
        result_.Fault = fault;
        result_.SelStart = first;
        result_.SelLength = last > first ? last - first : 0;
        return false;
    }

    const Condensed& whole_;
    std::size_t from_;
    std::string_view r_;
    const NameTaken& nameTaken_;
    PartTextResult& result_;
    bool partSeen_ = false;
    // Kept across all statements, so a supply pin 14 in the part statement bars pin 14 from every
    // group.
    std::unordered_set<std::int32_t> assigned_;
};

}  // namespace

FaultMessage MessageOf(PartTextFault fault) {
    switch (fault) {
        case PartTextFault::None:
            return {"", ""};
        case PartTextFault::PartKeywordMissing:
            return {"'@PART' keyword missing or misplaced", "1115"};
        case PartTextFault::EndLineMissing:
            return {"'@END' line missing or misplaced", "9995"};
        case PartTextFault::TextMissing:
            return {"Text missing or misplaced", "991309"};
        case PartTextFault::OpenBracketMissing:
            return {"Missing '('", "1184"};
        case PartTextFault::PartHeaderInvalid:
            return {"Part header invalid", "1147"};
        case PartTextFault::GroupHeaderInvalid:
            return {"Group header invalid", "1168"};
        case PartTextFault::CloseBracketMissing:
            return {"Missing ')'", "1185"};
        case PartTextFault::PinAssignmentInvalid:
            return {"Pin assigment invalid", "1199"};
        case PartTextFault::PartNameTaken:
            return {" already exists", "99196"};
    }
    return {"", ""};
}

PartTextResult ReadPartText(std::string_view text, const NameTaken& nameTaken) {
    PartTextResult result;
    const Condensed whole = Condense(text);
    const std::size_t at = FindPartKeyword(whole.Text);
    if (at == std::string::npos) {
        result.Fault = PartTextFault::PartKeywordMissing;
        result.SelLength = std::min<std::size_t>(text.size(), 7);
        return result;
    }
    // The information part is cut from the given text because its blanks count; the structure is
    // taken without blanks.
    result.PartInfoLines = std::string(text.substr(0, whole.Origin[at]));
    result.Structure = whole.Text.substr(at);
    // Only a first check that some line begins with "@END"; Run still demands that the line hold
    // nothing else.
    if (result.Structure.find("\r\n@END") == std::string::npos) {
        result.Fault = PartTextFault::EndLineMissing;
        result.SelStart = text.empty() ? 0 : text.size() - 1;
        result.SelLength = text.empty() ? 0 : 1;
        return result;
    }
    StructureReader(whole, at, nameTaken, result).Run();
    if (result.Accepted()) result.Part.Info = ReadInfoLines(result.PartInfoLines);
    return result;
}

}  // namespace editor::parts
