/*
 * Derives output library names from a chosen input file or from typed text, using the extension
 * tables. The library type indexes those tables unchecked, so callers must pass 0 to 2.
 */
#include "converter/duvaro_names.h"

#include <algorithm>

#include "base/text_1252.h"

namespace converter {

std::string SuggestedLibName(std::string_view inputFile, int libType) {
    const std::string_view ext = QWTInExt[static_cast<std::size_t>(libType)];
    // The size test comes first, as the subtraction would wrap for a shorter name. For type 2,
    // "lib.tsl" becomes "lib.PACKAGE".
    if (inputFile.size() >= ext.size() &&
        base::UpperCase1252(inputFile.substr(inputFile.size() - ext.size())) == ext)
        return std::string(inputFile.substr(0, inputFile.size() - ext.size())) +
               std::string(QWTOutExt[static_cast<std::size_t>(libType)]);
    return std::string(inputFile);
}

std::optional<std::string> CheckQWTLibName(std::string_view typed, int libType) {
    const std::string_view name = base::TrimBlanks(typed);
    if (name.empty() || name.find_first_of("\\/") != std::string_view::npos) return std::nullopt;
    // Without a dot the whole name is the stem. For type 0, "parts.v2.tdv" gives "parts.PART";
    // ".tdv" leaves an empty stem and is refused.
    const std::string_view stem = name.substr(0, name.find('.'));
    // Characters, not bytes: a UTF-8 continuation byte starts none.
    const auto characters = std::count_if(
        stem.begin(), stem.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    if (stem.empty() || characters > 8) return std::nullopt;
    return std::string(stem) + std::string(QWTOutExt[static_cast<std::size_t>(libType)]);
}

}  // namespace converter
