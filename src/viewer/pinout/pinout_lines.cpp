/*
 * Joins the caller's label, name and detail texts into single display lines, adding no blank after
 * the label.
 */
#include "viewer/pinout/pinout_lines.h"

namespace viewer::pinout {

std::string PartLine(std::string_view label, std::string_view partName, const common::PartInfoList& info) {
    std::string line(label);
    line += partName;
    // Information strings count from 1, so Count() itself is a valid index.
    for (int i = 1; i <= info.Count(); ++i) {
        line += ' ';
        line += info.Info(i);
    }
    return line;
}

std::string SymbolLine(std::string_view label, std::string_view symbolName, std::string_view simCode) {
    std::string line(label);
    line += symbolName;
    line += ' ';
    line += simCode;
    return line;
}

}  // namespace viewer::pinout
