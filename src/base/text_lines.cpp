#include "base/text_lines.h"

namespace base {

bool LineSplitter::Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
    line = text_.substr(pos_, end - pos_);
    if (end == text_.size()) {
        pos_ = text_.size();
        return true;
    }
    pos_ = end + 1;
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return true;
}

bool LineSplitter::Next(std::string& line) {
    std::string_view view;
    if (!Next(view)) return false;
    line.assign(view);
    return true;
}

std::optional<std::string> ReadLine(std::istream& in) {
    // Straight from the stream's buffer, past one check of the stream: a check for every character,
    // as get() makes, costs more than the reading.
    const std::istream::sentry ready(in, true);
    if (!ready) return std::nullopt;
    std::streambuf& buffer = *in.rdbuf();
    constexpr int kEnd = std::char_traits<char>::eof();
    std::string line;
    int c = buffer.sbumpc();
    if (c == kEnd) {
        in.setstate(std::ios::eofbit | std::ios::failbit);
        return std::nullopt;
    }
    for (; c != kEnd; c = buffer.sbumpc()) {
        if (c == '\n') return line;
        if (c == '\r') {
            if (buffer.sgetc() == '\n') buffer.sbumpc();
            return line;
        }
        line += static_cast<char>(c);
    }
    in.setstate(std::ios::eofbit);
    return line;
}

}  // namespace base
