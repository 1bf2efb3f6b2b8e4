// The message file: Windows-1252 lines "id<TAB>text", "#" comments, blank lines skipped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace locale {

struct MessageFileError {
    std::int32_t Line = 0;
    std::string Text;
};

struct MessageFile {
    std::unordered_map<std::int32_t, std::string> Texts;
    /// Lines that were skipped, with the reason; the good lines are kept all the same.
    std::vector<MessageFileError> Errors;
    /// Set when the file itself could not be read; Texts is then empty.
    std::string ReadError;
};

/// Parses the bytes of a message file. Accepts LF, CR LF and CR line ends.
[[nodiscard]] MessageFile ParseMessageFile(std::string_view bytes);
[[nodiscard]] MessageFile ReadMessageFile(const std::filesystem::path& path);

}  // namespace locale
