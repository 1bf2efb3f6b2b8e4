#include "viewer/massupdate/template_format.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/text_1252.h"
#include "common/file_service.h"
#include "common/localisation.h"
#include "common/separated_list.h"

namespace massupdate {
namespace {

constexpr std::string_view kLibraryMark = "library:";
constexpr std::string_view kEmptyValue = "^";

constexpr common::Msg kHeaderLines[] = {
    {"/This is a facility to update Zuzud32 Part Library ", 1233},
    {"/The format for updation is as follows:", 1232},
    {"/Partname(space)Fullname|ExternalIndexCode|SimulationReferance", 1230},
    {"/Examples are: ", 1231},
};
constexpr common::Msg kSeparatorFault{"character 128, which separates the part's strings", 0};
constexpr common::Msg kControlFault{"a control character (NUL, CR or LF)", 0};

constexpr std::string_view kExampleLines[] = {
    "/5400 Quad 2I/P NAND Gate|SN5400P|@2NAND",
    "/TL031 Enhanced JFET OPAMP|TL031N|@TL031_30",
};

}  // namespace

TemplateLine ClassifyTemplateLine(std::string_view line) {
    if (line.empty()) return TemplateLine::Empty;
    if (line.front() == '/') return TemplateLine::Comment;
    if (line.starts_with(kLibraryMark)) return TemplateLine::Library;
    return TemplateLine::Part;
}

std::string LibraryLinePath(std::string_view line) {
    return std::string(base::TrimBlanks(line.substr(std::min(line.size(), kLibraryMark.size()))));
}

bool ParsePartLine(std::string_view line, PartLine& part) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return false;
    part.PartName = line.substr(0, blank);
    part.Values.clear();
    bool tooMany = false;
    common::ForEachSeparated(line.substr(blank + 1), '|', [&](std::string_view field) {
        tooMany = tooMany || part.Values.size() == 3;
        if (!tooMany) part.Values.push_back(base::TrimBlanks(field));
    });
    return !tooMany;
}

ValueFault FindValueFault(std::string_view value) {
    // One pass over the value for all four bytes, gathering what each of them is from a table; the
    // separator counts before a control character.
    constexpr std::uint8_t kSeparator = 1, kControl = 2;
    static constexpr auto kKinds = [] {
        std::array<std::uint8_t, 256> kinds{};
        kinds[std::uint8_t(common::kInfoSeparator)] = kSeparator;
        for (const char c : {'\0', '\r', '\n'}) kinds[std::uint8_t(c)] = kControl;
        return kinds;
    }();
    std::uint8_t found = 0;
    for (const char c : value) found |= kKinds[std::uint8_t(c)];
    return (found & kSeparator) ? ValueFault::Separator
           : (found & kControl) ? ValueFault::Control
                                : ValueFault::None;
}

ValueFault FindValueFault(std::span<const std::string_view> values) {
    for (const std::string_view value : values)
        if (const ValueFault fault = FindValueFault(value); fault != ValueFault::None) return fault;
    return ValueFault::None;
}

std::string ValueFaultText(ValueFault fault) {
    switch (fault) {
        case ValueFault::Separator:
            return common::GetLocalMessage(kSeparatorFault);
        case ValueFault::Control:
            return common::GetLocalMessage(kControlFault);
        case ValueFault::None:
            break;
    }
    return {};
}

bool MergePartText(std::string_view partText, std::span<const std::string_view> values, std::string& text) {
    if (FindValueFault(values) != ValueFault::None) return false;
    // The information strings as the part text holds them after its first word, each replaced,
    // emptied or kept as its value says, and then the values beyond them: one pass into the text.
    const std::string_view firstWord = partText.substr(0, partText.find(' '));
    text.assign(firstWord);
    text += ' ';
    std::size_t k = 0;
    bool allEmpty = true;
    const auto put = [&](std::string_view piece) {
        if (k < values.size() && values[k] == kEmptyValue)
            piece = {};
        else if (k < values.size() && !values[k].empty())
            piece = values[k];
        if (k++ > 0) text += common::kInfoSeparator;
        text += piece;
        allEmpty = allEmpty && base::TrimBlanks(piece).empty();
    };
    const std::string_view trimmed = base::TrimBlanks(partText);
    if (const std::size_t blank = trimmed.find(' '); blank != std::string_view::npos)
        common::ForEachSeparated(trimmed.substr(blank + 1), common::kInfoSeparator, put);
    while (k < values.size()) put({});
    if (allEmpty) text.resize(firstWord.size());
    return true;
}

std::optional<std::string> SetExtCode(std::string_view partText, std::string_view code) {
    if (FindValueFault(code) != ValueFault::None) return std::nullopt;
    common::PartInfoList info = common::SplitPartInfo(partText);
    while (info.Count() < 2) {
        info.PartInfo.emplace_back();
        info.PartInfoValues.push_back(0.0f);
    }
    info.PartInfo[2] = std::string(code);
    return common::FirstWord(partText) + common::JoinPartInfo(info);
}

std::string DefaultTemplateName(std::string_view libraryFileName) {
    // A name that starts with a dot has nothing before it, and ".txt" alone would be a hidden file
    // that the list of templates never shows: the first word between dots stands in for it.
    const auto fields = ParseSeparatedList(libraryFileName, '.');
    for (int i = 1; i <= fields.Count(); ++i)
        if (!fields.Text(i).empty()) return fields.Text(i) + ".txt";
    return "TEMPLATE.txt";
}

std::vector<std::string> TemplateHeader() {
    std::vector<std::string> header;
    for (const common::Msg& line : kHeaderLines) header.push_back(common::GetLocalMessage(line));
    for (std::string_view line : kExampleLines) header.emplace_back(line);
    return header;
}

std::string LibraryLine(std::string_view libraryPath) {
    return std::string(kLibraryMark) + std::string(libraryPath);
}

}  // namespace massupdate
