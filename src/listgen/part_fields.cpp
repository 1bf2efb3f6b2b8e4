#include "listgen/part_fields.h"

#include "listgen/list_text.h"

namespace listgen {
namespace {

constexpr unsigned char kLastSkipped = 45;  // "-": pieces starting with it or below are no fields
constexpr char kEscape = '\x7f';
constexpr char kInfoSeparator = '\x80';
constexpr std::size_t kMarkerMax = 5;
constexpr std::size_t kNameWidth = 15;

bool IsMarker(std::string_view raw, std::string_view marker) {
    return raw.size() <= kMarkerMax && raw.starts_with(marker);
}

std::string_view Unescaped(std::string_view raw) {
    if (!raw.empty() && raw.front() == kEscape) raw.remove_prefix(1);
    return TrimBlanks(raw);
}

}  // namespace

std::string PartFields::PackageName() const {
    return FitText(FirstWord(PackageField), kNameWidth);
}

std::vector<std::string> PartFields::Descriptions() const {
    std::vector<std::string> fields;
    if (!PackageFound) return fields;
    const std::string_view text = TrimBlanks(PackageField);
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) return fields;
    std::string_view rest = text.substr(blank + 1);
    for (;;) {
        const auto cut = rest.find(kInfoSeparator);
        fields.emplace_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return fields;
}

PartFields ReadPartFields(std::string_view data) {
    PartFields part;
    std::string previous;
    bool havePrevious = false;
    std::size_t pos = 0;
    for (auto nul = data.find('\0'); nul != std::string_view::npos; nul = data.find('\0', pos)) {
        const std::string_view raw = TrimBlanks(data.substr(pos, nul - pos));
        pos = nul + 1;
        if (raw.empty() || static_cast<unsigned char>(raw.front()) <= kLastSkipped) continue;
        // Markers are tested as stored, before the escape is dropped.
        if (part.PackageFound && IsMarker(raw, "AP")) {
            part.GroupSymbols.push_back(FitText(previous, kNameWidth));
        } else if (!part.PackageFound && IsMarker(raw, "AS") && havePrevious) {
            part.PackageFound = true;
            part.PackageField = previous;
        }
        previous = Unescaped(raw);
        havePrevious = true;
    }
    return part;
}

}  // namespace listgen
