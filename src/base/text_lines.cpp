#include "base/text_lines.h"

namespace base {

bool LineSplitter::Next(std::string& line) {
    if (pos_ >= text_.size()) return false;
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
    if (end == text_.size()) {
        line.assign(text_.substr(pos_));
        pos_ = text_.size();
        return true;
    }
    line.assign(text_.substr(pos_, end - pos_));
    pos_ = end + 1;
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return true;
}

std::optional<std::string> ReadLine(std::istream& in) {
    std::string line;
    bool any = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        any = true;
        if (c == '\n') return line;
        if (c == '\r') {
            if (in.peek() == '\n') in.get();
            return line;
        }
        line += static_cast<char>(c);
    }
    if (!any) return std::nullopt;
    in.clear(in.rdstate() & ~std::ios::failbit);
    return line;
}

}  // namespace base
