#include "base/text_lines.h"

namespace base {

bool LineSplitter::Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    std::size_t end = crEnds_ ? text_.find_first_of("\r\n", pos_) : text_.find('\n', pos_);
    if (end == text_.npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    if (!crEnds_ && line.ends_with('\r')) line.remove_suffix(1);
    pos_ = end + 1;
    if (crEnds_ && end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n') ++pos_;
    return true;
}

bool LineSplitter::Next(std::string& line) {
    std::string_view view;
    if (!Next(view)) return false;
    line.assign(view);
    return true;
}

}  // namespace base
