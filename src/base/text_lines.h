// Lines of text that may end at CR, CR LF or LF; we write CR LF.
#pragma once

#include <string>
#include <string_view>

namespace base {

inline constexpr std::string_view kLineEnd = "\r\n";

/// Walks the lines of a text in memory.
class LineSplitter {
  public:
    explicit LineSplitter(std::string_view text) : text_(text) {}
    /// The next line without its end; false once the text is used up. A last line without an end
    /// counts; an end at the very end of the text gives no further empty line.
    bool Next(std::string& line);
    /// The same as a view into the text, which must outlive it.
    bool Next(std::string_view& line);

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace base
