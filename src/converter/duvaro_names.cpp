#include "converter/duvaro_names.h"

#include "base/text_1252.h"

namespace converter {

std::string SuggestedLibName(std::string_view inputFile, int libType) {
    const std::string_view ext = QWTInExt[static_cast<std::size_t>(libType)];
    if (inputFile.size() >= ext.size() &&
        base::UpperCase1252(inputFile.substr(inputFile.size() - ext.size())) == ext)
        return std::string(inputFile.substr(0, inputFile.size() - ext.size())) +
               std::string(QWTOutExt[static_cast<std::size_t>(libType)]);
    return std::string(inputFile);
}

std::optional<std::string> CheckQWTLibName(std::string_view typed, int libType) {
    const std::string_view name = base::TrimBlanks(typed);
    if (name.empty() || name.find_first_of("\\/") != std::string_view::npos) return std::nullopt;
    const std::string_view stem = name.substr(0, name.find('.'));
    if (stem.empty() || stem.size() > 8) return std::nullopt;
    return std::string(stem) + std::string(QWTOutExt[static_cast<std::size_t>(libType)]);
}

}  // namespace converter
