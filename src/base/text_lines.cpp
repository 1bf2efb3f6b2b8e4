/*
 * Finds line ends for texts where CR counts too; Next checks AtEnd beforehand.
 */
#include "base/text_lines.h"

namespace base {

bool LineSplitter::NextEndedByCr(std::string_view& line) {
    std::size_t end = text_.find_first_of("\r\n", pos_);
    if (end == text_.npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    // CR LF is one end: in "a\r\nb" pos_ goes to 3.
    if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n') ++pos_;
    return true;
}

bool LineSplitter::Next(std::string& line) {
    std::string_view view;
    if (!Next(view)) return false;
    line.assign(view);
    return true;
}

}  // namespace base
