#include "common/command_lists.h"

#include "base/number_reading.h"
#include "base/text_1252.h"
#include "common/separated_list.h"

namespace common {
namespace {

const std::string kEmpty;

void SplitInto(TokenList& list, std::string_view text, char separator) {
    auto add = [&list](std::string_view field) {
        list.TokenText.emplace_back(field);
        list.TokenValue.push_back(static_cast<float>(ValText(field)));
    };
    const std::size_t length = text.size();
    std::size_t p = 0;  // positions from 0 here
    while (true) {
        if (p < length && text[p] == '"' && p + 1 < length) {
            const std::size_t q = text.find('"', p + 1);
            // An unclosed quote takes the rest of the text as its field, and the parse ends.
            if (q == std::string_view::npos) {
                add(text.substr(p + 1));
                return;
            }
            add(text.substr(p + 1, q - p - 1));
            p = q + 2;  // the byte after the closing quote is skipped, whatever it is
            if (p >= length) return;
            continue;
        }
        const std::size_t s = text.find(separator, p);
        if (s == std::string_view::npos) break;
        add(text.substr(p, s - p));
        p = s + 1;
        if (p >= length) break;
    }
    add(p < length ? text.substr(p) : std::string_view());
}

TokenList UnpackWith(std::string_view text, char separator) {
    TokenList list;
    SplitInto(list, text, separator);
    list.TokenValue[0] = static_cast<float>(list.Count());
    return list;
}

bool IsMarker(std::string_view piece, std::string_view marker) {
    return piece.size() <= 5 && piece.substr(0, 2) == marker;
}

std::string_view FirstWordOf(std::string_view text) {
    return text.substr(0, text.find(' '));
}

// Reader rule 1: a field may carry one leading 0x7F that protects what follows from the filter.
std::string_view TakeField(std::string_view piece) {
    if (!piece.empty() && piece.front() == '\x7F') piece = base::TrimBlanks(piece.substr(1));
    return piece;
}

}  // namespace

double ValText(std::string_view text) {
    if (text.empty()) return 0.0;
    if (text.find(',') == std::string_view::npos) return base::ReadLeadingNumber(text).value_or(0.0);
    std::string copy(text);
    if (const auto comma = copy.find(','); comma != std::string::npos) copy[comma] = '.';
    return base::ReadLeadingNumber(copy).value_or(0.0);
}

const std::string& TokenList::Text(int i) const {
    return i >= 0 && i < static_cast<int>(TokenText.size()) ? TokenText[static_cast<std::size_t>(i)] : kEmpty;
}

float TokenList::Value(int i) const {
    return i >= 0 && i < static_cast<int>(TokenValue.size()) ? TokenValue[static_cast<std::size_t>(i)] : 0.0f;
}

const std::string& PartInfoList::Info(int i) const {
    return i >= 0 && i < static_cast<int>(PartInfo.size()) ? PartInfo[static_cast<std::size_t>(i)] : kEmpty;
}

TokenList UnpackList(std::string_view text) {
    return UnpackWith(text, ',');
}
TokenList UnpackBarList(std::string_view text) {
    return UnpackWith(text, '|');
}

PartInfoList SplitPartInfo(std::string_view partText) {
    PartInfoList info;
    const std::string_view trimmed = base::TrimBlanks(partText);
    const auto blank = trimmed.find(' ');
    if (blank == std::string_view::npos) return info;
    ForEachSeparated(trimmed.substr(blank + 1), kInfoSeparator, [&info](std::string_view piece) {
        info.PartInfo.emplace_back(piece);
        info.PartInfoValues.push_back(static_cast<float>(ValText(piece)));
    });
    info.PartInfoValues[0] = static_cast<float>(info.Count());
    return info;
}

std::string JoinPartInfo(const PartInfoList& info) {
    if (info.Count() < 1) return {};
    std::string text = " ";
    for (int i = 1; i <= info.Count(); ++i) {
        if (i > 1) text += kInfoSeparator;
        text += info.Info(i);
    }
    return text;
}

PartRecord ParsePartRecord(std::string_view data) {
    PartRecord record;
    std::size_t start = 0;
    for (std::size_t end = data.find('\0'); end != std::string_view::npos; end = data.find('\0', start)) {
        const std::string_view piece = base::TrimBlanks(data.substr(start, end - start));
        start = end + 1;
        if (piece.empty() || static_cast<unsigned char>(piece.front()) <= 45) continue;
        const std::string& previous = record.TokenText.back();
        if (record.MarkerFound && IsMarker(piece, "AP")) {
            record.RecAPFields.emplace_back(TakeField(base::TrimBlanks(previous)));
        } else if (!record.MarkerFound && IsMarker(piece, "AS") && record.TokenText.size() > 1) {
            const std::string_view field = TakeField(base::TrimBlanks(previous));
            record.Info = SplitPartInfo(field);
            record.RecASField = std::string(FirstWordOf(field));
            record.MarkerFound = true;
        }
        record.TokenText.emplace_back(piece);
    }
    return record;
}

}  // namespace common
