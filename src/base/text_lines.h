// Lines of text end at CR LF or LF; we write CR LF. A text that holds no LF at all ends its lines at
// CR, as older tools wrote them. In any other a lone CR is a character of its line, which a value
// refuses as it refuses a NUL, so that it can neither cut a line short nor shift the numbers of the
// lines after it; only a CR at the very end of the text still ends its last line.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace base {

inline constexpr std::string_view kLineEnd = "\r\n";

/// What a lone CR is in a text that holds an LF.
enum class LoneCr {
    Character,
    /// A line end as well, for settings files, whose values refuse nothing.
    EndsLine,
};

/// Walks the lines of a text in memory.
class LineSplitter {
  public:
    explicit LineSplitter(std::string_view text, LoneCr loneCr = LoneCr::Character)
        : text_(text), crEnds_(loneCr == LoneCr::EndsLine || text.find('\n') == text.npos) {}
    /// The next line without its end; false once the text is used up. A last line without an end
    /// counts; an end at the very end of the text gives no further empty line.
    bool Next(std::string& line);
    /// The same as a view into the text, which must outlive it.
    bool Next(std::string_view& line) {
        if (AtEnd()) return false;
        if (crEnds_) return NextEndedByCr(line);
        const char* start = text_.data() + pos_;
        const std::size_t rest = text_.size() - pos_;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', rest));
        std::size_t length = lf == nullptr ? rest : static_cast<std::size_t>(lf - start);
        pos_ += length + 1;
        if (length > 0 && start[length - 1] == '\r') --length;
        line = std::string_view(start, length);
        return true;
    }
    /// True when no line is left.
    [[nodiscard]] bool AtEnd() const { return pos_ >= text_.size(); }

  private:
    bool NextEndedByCr(std::string_view& line);

    std::string_view text_;
    bool crEnds_;
    std::size_t pos_ = 0;
};

}  // namespace base
