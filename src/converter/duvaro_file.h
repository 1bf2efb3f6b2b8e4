// A DUVARO ASCII file read a line at a time. Lines end at CR, CR LF or LF.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/text_lines.h"
#include "common/message_boxes.h"

namespace converter {

class DuvaroFile {
  public:
    /// Reads the whole file; on failure shows message 55 with the path and gives nothing.
    static std::optional<DuvaroFile> Open(common::MessageBoxes& boxes, const std::filesystem::path& path);
    [[nodiscard]] bool AtEnd() const { return lines_.AtEnd(); }
    /// The next line without its end, a view into the file's text that lives as long as the reader;
    /// false past the end.
    bool Next(std::string_view& line) { return lines_.Next(line); }

  private:
    explicit DuvaroFile(std::string text);
    // On the heap, so that the lines' view survives a move of the reader.
    std::unique_ptr<const std::string> text_;
    base::LineSplitter lines_;
};

}  // namespace converter
