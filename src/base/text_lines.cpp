#include "base/text_lines.h"

#include <system_error>
#include <utility>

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

namespace {

std::optional<std::string> ReadLineFrom(std::istream& in) {
    // Straight from the stream's buffer, past one check of the stream: a check for every character,
    // as get() makes, costs more than the reading.
    const std::istream::sentry ready(in, true);
    if (!ready) return std::nullopt;
    std::streambuf& buffer = *in.rdbuf();
    constexpr int kEnd = std::char_traits<char>::eof();
    int c = buffer.sbumpc();
    if (c == kEnd) {
        in.setstate(std::ios::eofbit | std::ios::failbit);
        return std::nullopt;
    }
    // The characters gather in a few bytes here and go into the line a block at a time.
    std::string line;
    char block[128];
    std::size_t held = 0;
    for (; c != kEnd && c != '\n' && c != '\r'; c = buffer.sbumpc()) {
        if (held == sizeof block) line.append(block, std::exchange(held, 0));
        block[held++] = static_cast<char>(c);
    }
    line.append(block, held);
    if (c == kEnd) in.setstate(std::ios::eofbit);
    if (c == '\r' && buffer.sgetc() == '\n') buffer.sbumpc();
    return line;
}

}  // namespace

std::optional<std::string> ReadLine(std::istream& in) {
    // The stream's buffer is read directly, so a broken read that it throws is no stream's to catch:
    // it is the bad state here, as a stream's own reads would make it.
    try {
        return ReadLineFrom(in);
    } catch (const std::system_error&) {
        in.setstate(std::ios::badbit);
        return std::nullopt;
    }
}

}  // namespace base
