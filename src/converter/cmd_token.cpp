/*
 * Cuts the next token off the front of the line and leaves the trimmed rest in the caller's
 * string, so that repeated calls walk the line.
 */
#include "converter/cmd_token.h"

#include "base/text_1252.h"

namespace converter {

std::optional<std::string> NextCmdToken(std::string& line) {
    line = std::string(base::TrimBlanks(line));
    std::string token;
    if (!line.empty() && line.front() == '"') {
        const auto close = line.find('"', 1);
        if (close == std::string::npos) return std::nullopt;
        token = line.substr(1, close - 1);
        line = line.substr(close + 1);
    } else {
        // From /I"a b" x the cut falls at the quote: /I comes now, a b next.
        const auto end = line.find_first_of(" \"");
        token = line.substr(0, end);
        line = end == std::string::npos ? std::string() : line.substr(end);
    }
    token = std::string(base::TrimBlanks(token));
    if (token.empty()) return std::nullopt;
    line = std::string(base::TrimBlanks(line));
    return token;
}

}  // namespace converter
