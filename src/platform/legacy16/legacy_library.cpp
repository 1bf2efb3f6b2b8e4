/*
 * Turns the text form of legacy libraries into symbol and device objects, and makes deep copies of
 * such objects. The library reader walks the text line by line, checks the form line, gathers the
 * body of each entry and hands it to the symbol or device parser, chosen by the library's tag.
 * Both parsers cut a line into fields and consume these in a fixed order up to the line's end.
 * Reading is all or nothing: one faulty line anywhere makes the whole library fail, so a caller
 * gets no partial result.
 */
#include "platform/legacy16/legacy_library.h"

#include "platform/legacy16/legacy_fields.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace kvxkern16to32 {
// True only when the line holds exactly the fields expected; on false, rec may already be partly
// filled. A text gets type 6 from its keyword, and an ITEM line that gives type 6 itself is
// refused, so texts have one spelling only.
bool ReadLegacyItem(LegacyFieldReader& in, LegacyItemRec& rec, bool text) {
    if (text)
        rec.ItemType = 6;
    else if (!in.Number(rec.ItemType) || rec.ItemType == 6)
        return false;
    if (!in.Number(rec.Status) || !in.Number(rec.Link) || !in.Number(rec.X) || !in.Number(rec.Y) ||
        !in.Number(rec.Layer) || !in.Number(rec.Flags) || !in.Number(rec.Width) || !in.Number(rec.Gap) ||
        !in.Number(rec.Angle))
        return false;
    if (text) return in.Number(rec.P1) && in.Number(rec.P2) && in.Text(rec.Text) && in.AtEnd();
    // The type decides how the four parameters are read: types 4 and 5 go through Short, the
    // others through Number.
    const bool arcForm = rec.ItemType == 4 || rec.ItemType == 5;
    if (arcForm)
        return in.Short(rec.P1) && in.Short(rec.P2) && in.Short(rec.P3) && in.Short(rec.P4) && in.AtEnd();
    return in.Number(rec.P1) && in.Number(rec.P2) && in.Number(rec.P3) && in.Number(rec.P4) && in.AtEnd();
}

namespace {

constexpr std::string_view kFormWord = "ZUZ16LIB";
// Lists stop at the largest Id16, so that a count or an element number counted from 1 still fits
// the type.
constexpr std::size_t kMaxCount = std::numeric_limits<Id16>::max();

bool AddItem(LegacyItemList& list, LegacyItemRec rec) {
    if (list.Items.size() >= kMaxCount) return false;
    auto item = std::make_unique<LegacyItem>();
    // The status is kept both in the record and in the object, and the two must agree.
    item->Status = rec.Status;
    item->Rec = std::move(rec);
    list.Items.push_back(std::move(item));
    return true;
}

bool AddPin(LegacyPinList& list, LegacyPinRec rec) {
    if (list.Pins.size() >= kMaxCount) return false;
    auto pin = std::make_unique<LegacyPin>();
    // The name is copied before rec is moved from; after the move its string could be empty.
    pin->Name = rec.PinName;
    pin->Rec = std::move(rec);
    list.Pins.push_back(std::move(pin));
    return true;
}

}  // namespace

// Cuts a line at blanks and quotes. PIN 3 "A\"B" gives three fields: PIN and 3 as plain words, A"B
// as a text. A quote also ends a plain word, so ab"cd" gives two fields. A blank line succeeds
// with no fields. On false, for a text left open or a backslash at the line's end, the contents of
// fields are not to be used.
bool SplitLegacyLine(std::string_view line, std::vector<LegacyField>& fields) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    const std::size_t n = line.size();
    std::size_t i = 0;
    std::size_t count = 0;
    // Each run of plain characters is copied at once; only the escapes inside texts one by one.
    // The fields of the line before are written over, so that their room serves again.
    while (i < n) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        if (count == fields.size()) fields.emplace_back();
        LegacyField& field = fields[count++];
        field.Value.clear();
        std::size_t start = i;
        if (line[i] == '"') {
            field.IsText = true;
            start = ++i;
            for (;; ++i) {
                if (i >= n) return false;  // the text is not closed
                if (line[i] == '"') break;
                if (line[i] != '\\') continue;
                // Stores the run before the backslash and leaves the backslash out. The loop's own
                // step then passes the escaped character unexamined, so an escaped quote does not
                // close the text: a\"b is stored as the runs a and "b.
                field.Value.append(line.substr(start, i - start));
                if (++i >= n) return false;
                start = i;  // the escaped character starts the next run
            }
            field.Value.append(line.substr(start, i - start));
            ++i;
        } else {
            field.IsText = false;
            while (i < n && !blank(line[i]) && line[i] != '"') ++i;
            field.Value.assign(line.substr(start, i - start));
        }
    }
    // Drops what a longer line before left behind: after five fields, a line of two must not show
    // the old last three.
    fields.resize(count);
    return true;
}

std::optional<std::vector<LegacyField>> SplitLegacyLine(std::string_view line) {
    std::vector<LegacyField> fields;
    if (!SplitLegacyLine(line, fields)) return std::nullopt;
    return fields;
}

// The inverse of the splitting for one text field. Only quotes and backslashes are escaped; a line
// break passes through as it is, so the text must hold none if it is to stay on one line.
std::string QuoteLegacyText(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

// Builds a symbol from an entry's body, or gives null on the first fault. SYMBOL must come first
// and only once; after it, pins, pads, items and padstacks may come in any order.
std::unique_ptr<LegacySymbol> ParseLegacySymbol(const std::vector<std::string>& lines) {
    auto symbol = std::make_unique<LegacySymbol>();
    std::vector<LegacyField> fields;
    bool headSeen = false;
    LegacyPadStack* openPadStack = nullptr;
    for (const std::string& line : lines) {
        // An empty line counts as a fault here; the library reader drops blank lines before it
        // gathers a body.
        if (!SplitLegacyLine(line, fields) || fields.empty() || fields[0].IsText) return nullptr;
        const std::string& word = fields[0].Value;
        LegacyFieldReader in(fields, 1);
        if (word == "SYMBOL") {
            if (headSeen || !in.Number(symbol->Status) || !in.Number(symbol->SimCode) || !in.AtEnd())
                return nullptr;
            headSeen = true;
            continue;
        }
        if (!headSeen) return nullptr;
        if (word == "PIN" || word == "PAD") {
            // Pins and pads share one list in the order of their lines, and neither may stand
            // inside a padstack.
            if (openPadStack || symbol->Entries.size() >= kMaxCount) return nullptr;
            if (word == "PIN") {
                LegacyEntryRec rec;
                if (!in.Number(rec.EntryType) || !in.Number(rec.Status) || !in.Number(rec.X) ||
                    !in.Number(rec.Y) || !in.Text(rec.Name) || !in.Number(rec.PaShiftX) ||
                    !in.Number(rec.PaShiftY) || !in.Number(rec.PaAngle) || !in.Number(rec.SwapLevel) ||
                    !in.Text(rec.SimName) || !in.AtEnd())
                    return nullptr;
                symbol->Entries.emplace_back(std::move(rec));
            } else {
                LegacyPadEntryRec rec;
                if (!in.Number(rec.EntryType) || !in.Number(rec.Status) || !in.Number(rec.X) ||
                    !in.Number(rec.Y) || !in.Number(rec.Rotation) || !in.Number(rec.PadStackKey) ||
                    !in.AtEnd())
                    return nullptr;
                symbol->Entries.emplace_back(rec);
            }
        } else if (word == "ITEM" || word == "TEXT") {
            LegacyItemRec rec;
            if (!ReadLegacyItem(in, rec, word == "TEXT")) return nullptr;
            // Between PADSTACK and ENDPADSTACK, items are shapes of that padstack; elsewhere they
            // belong to the symbol.
            if (!AddItem(openPadStack ? openPadStack->Shapes : symbol->Items, std::move(rec))) return nullptr;
        } else if (word == "PADSTACK") {
            Id16 key = 0;
            auto padstack = std::make_unique<LegacyPadStack>();
            LegacyPadStackRec& rec = padstack->Rec;
            // Padstacks do not nest, and a key must be non-zero and new within the symbol.
            if (openPadStack || !in.Number(key) || key == 0 || symbol->PadStacks.contains(key) ||
                !in.Number(rec.Status) || !in.Number(rec.HoleDiameter) || !in.Number(rec.HoleCategory) ||
                !in.AtEnd())
                return nullptr;
            padstack->Status = rec.Status;
            // Taken before ownership moves into the map; the padstack itself stays where it is, so
            // the pointer holds until ENDPADSTACK.
            openPadStack = padstack.get();
            symbol->PadStacks[key] = std::move(padstack);
        } else if (word == "ENDPADSTACK") {
            if (!openPadStack || !in.AtEnd()) return nullptr;
            openPadStack = nullptr;
        } else {
            return nullptr;
        }
    }
    // Catches a body without any lines and a padstack that was never ended.
    if (!headSeen || openPadStack) return nullptr;
    return symbol;
}

// Builds a device from an entry's body, with DEVICE first and only once. A GPIN line belongs to
// the GROUP line last seen, so the order of lines carries meaning; SUPPLY lines may stand anywhere
// after the head.
std::unique_ptr<LegacyDevice> ParseLegacyDevice(const std::vector<std::string>& lines) {
    auto device = std::make_unique<LegacyDevice>();
    std::vector<LegacyField> fields;
    bool headSeen = false;
    for (const std::string& line : lines) {
        if (!SplitLegacyLine(line, fields) || fields.empty() || fields[0].IsText) return nullptr;
        const std::string& word = fields[0].Value;
        LegacyFieldReader in(fields, 1);
        if (word == "DEVICE") {
            if (headSeen || !in.Number(device->Status) || !in.Text(device->Name) ||
                !in.Text(device->Prefix) || !in.Text(device->PartText) || !in.AtEnd())
                return nullptr;
            headSeen = true;
        } else if (!headSeen) {
            return nullptr;
        } else if (word == "SUPPLY" || word == "GPIN") {
            LegacyPinRec rec;
            if (!in.Number(rec.PinNumber) || !in.Text(rec.PinName) || !in.AtEnd()) return nullptr;
            // Must come before the call below, which takes the last group and needs one to exist.
            if (word == "GPIN" && device->Groups.empty()) return nullptr;
            if (!AddPin(word == "SUPPLY" ? device->SupplyPins : device->Groups.back().Pins, std::move(rec)))
                return nullptr;
        } else if (word == "GROUP") {
            LegacyGroup group;
            if (device->Groups.size() >= kMaxCount || !in.Text(group.Rec.Name) ||
                !in.Text(group.Rec.SymbolName) || !in.Number(group.Rec.PinCount) || !in.AtEnd())
                return nullptr;
            device->Groups.push_back(std::move(group));
        } else {
            return nullptr;
        }
    }
    if (!headSeen) return nullptr;
    return device;
}

std::optional<std::vector<LegacyLibraryEntry>> ParseLegacyLibrary(std::string_view text,
                                                                  std::string_view tag) {
    std::vector<LegacyLibraryEntry> entries;
    std::vector<LegacyField> fields;
    std::vector<std::string> lines;
    bool formSeen = false;
    LegacyLibraryEntry* open = nullptr;
    std::size_t start = 0;
    // The bound includes text.size() so that a last line without a line break is read too. After a
    // final break this yields one empty line, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!SplitLegacyLine(line, fields)) return std::nullopt;
        if (fields.empty()) continue;
        const LegacyField& word = fields[0];
        if (!formSeen) {
            if (word.IsText || word.Value != kFormWord || fields.size() != 2 || !fields[1].IsText ||
                fields[1].Value != tag)
                return std::nullopt;
            formSeen = true;
        } else if (!open) {
            // An entry name must be quoted, non-empty and within the length limit. Names given
            // twice are accepted here.
            if (word.IsText || word.Value != "ENTRY" || fields.size() != 2 || !fields[1].IsText ||
                fields[1].Value.empty() || fields[1].Value.size() > kMaxLegacyText ||
                entries.size() >= kMaxCount)
                return std::nullopt;
            entries.push_back({fields[1].Value, nullptr, nullptr});
            // Points into the vector, which a further push could reallocate. No entry is added
            // while one is open, so the pointer stays valid until END clears it.
            open = &entries.back();
            lines.clear();
        } else if (!word.IsText && word.Value == "END" && fields.size() == 1) {
            if (tag == kPartLibraryTag)
                open->Device = ParseLegacyDevice(lines);
            else
                open->Symbol = ParseLegacySymbol(lines);
            // One parser ran, so one pointer must be set; both null means that the body was
            // faulty.
            if (!open->Device && !open->Symbol) return std::nullopt;
            open = nullptr;
        } else {
            lines.emplace_back(line);
        }
    }
    // Text that stops inside an entry fails, while a form line alone gives an empty list, which is
    // a valid library.
    if (!formSeen || open) return std::nullopt;
    return entries;
}

namespace {

void CopyItems(const LegacyItemList& from, LegacyItemList& to) {
    to.Items.reserve(from.Items.size());
    for (const auto& item : from.Items) {
        to.Items.push_back(std::make_unique<LegacyItem>(*item));
        // The whole item was copied, Self included; zero keeps the copy from passing for the
        // original.
        to.Items.back()->Self = 0;
    }
}

void CopyPins(const LegacyPinList& from, LegacyPinList& to) {
    to.Pins.reserve(from.Pins.size());
    for (const auto& pin : from.Pins) {
        to.Pins.push_back(std::make_unique<LegacyPin>(*pin));
        to.Pins.back()->Self = 0;
    }
}

}  // namespace

// Copies member by member, since the items and padstacks are held by unique pointers and cannot be
// copied as a whole. The copy shares nothing with the original, and Self is zero throughout.
std::unique_ptr<LegacySymbol> CopyLegacySymbol(const LegacySymbol& symbol) {
    auto copy = std::make_unique<LegacySymbol>();
    static_cast<LegacyObject&>(*copy) = symbol;
    copy->Self = 0;
    copy->SimCode = symbol.SimCode;
    copy->Entries = symbol.Entries;
    CopyItems(symbol.Items, copy->Items);
    for (const auto& [key, padstack] : symbol.PadStacks) {
        auto stack = std::make_unique<LegacyPadStack>();
        static_cast<LegacyObject&>(*stack) = *padstack;
        stack->Self = 0;
        stack->Rec = padstack->Rec;
        CopyItems(padstack->Shapes, stack->Shapes);
        copy->PadStacks.emplace(key, std::move(stack));
    }
    return copy;
}

std::unique_ptr<LegacyDevice> CopyLegacyDevice(const LegacyDevice& device) {
    auto copy = std::make_unique<LegacyDevice>();
    static_cast<LegacyObject&>(*copy) = device;
    copy->Self = 0;
    copy->Prefix = device.Prefix;
    copy->PartText = device.PartText;
    CopyPins(device.SupplyPins, copy->SupplyPins);
    // All groups are made first and then filled in place, as their pins need copying one by one.
    copy->Groups.resize(device.Groups.size());
    for (std::size_t g = 0; g < device.Groups.size(); ++g) {
        copy->Groups[g].Rec = device.Groups[g].Rec;
        CopyPins(device.Groups[g].Pins, copy->Groups[g].Pins);
    }
    return copy;
}

}  // namespace kvxkern16to32
