/*
 * Turns plain text into blocks of statements and stops at the first fault. ReadSource loads the
 * file and hands its text to ParseSource, which cuts it into lines, has SplitWords cut each line
 * into words and puts the statement under the block that is open. A fault comes back as text in
 * Error while the blocks read before it stay in Blocks, so a caller has to look at Error first.
 * ReadInt stands apart, for callers that need a word as a number.
 */
#include "platform/host/tools/sample_source.h"

#include <charconv>
#include <system_error>

#include "base/paths.h"
#include "base/regular_file.h"

namespace samples {
namespace {

std::string Where(std::string_view file, std::int32_t line) {
    return std::string(file) + ":" + std::to_string(line) + ": ";
}

}  // namespace

// A quote or "#" counts only where a word would begin: A#1 "B C" # x gives the words A#1 and B C,
// while AB"C D" gives AB"C and D". An empty pair of quotes gives an empty word. On false, `words`
// still holds what came before the open quote.
bool SplitWords(std::string_view line, std::vector<std::string>& words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            const auto close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            words.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            const auto end = line.find_first_of(" \t", i);
            words.emplace_back(
                line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
            i = end == std::string_view::npos ? line.size() : end;
        }
    }
    return true;
}

SourceFile ParseSource(std::string_view text, std::string_view fileName) {
    SourceFile file;
    Block* open = nullptr;
    std::int32_t lineNumber = 0;
    std::size_t start = 0;
    // Runs up to and including the text's size, so a last line without a newline is read too.
    // After a closing newline this gives one more, empty line, which has no words and is skipped.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        ++lineNumber;
        Statement statement{lineNumber, {}};
        if (!SplitWords(line, statement.Words)) {
            file.Error = Where(fileName, lineNumber) + "a quote is not closed";
            return file;
        }
        if (statement.Words.empty()) continue;
        if (statement.Words[0] == "END") {
            if (open == nullptr) {
                file.Error = Where(fileName, lineNumber) + "END without a block";
                return file;
            }
            open = nullptr;
        } else if (open != nullptr) {
            open->Body.push_back(std::move(statement));
        } else if (statement.Words.size() < 2) {
            file.Error = Where(fileName, lineNumber) + statement.Words[0] + " needs a name";
            return file;
        } else {
            file.Blocks.push_back({std::move(statement), {}});
            // The pointer into the vector stays good because a block is added only while none is
            // open; a push_back during an open block could move the blocks and leave it dangling.
            open = &file.Blocks.back();
        }
    }
    // Reports the line where the block opens, since the end of the text would not show which END
    // is absent.
    if (open != nullptr) file.Error = Where(fileName, open->Head.Line) + open->Head.Words[1] + " has no END";
    return file;
}

SourceFile ReadSource(const std::filesystem::path& path) {
    std::error_code error;
    const auto text = base::ReadRegularFile(path, error);
    if (!text) {
        SourceFile file;
        file.Error = base::PathForMessage(path) + ": can't read it: " + error.message();
        return file;
    }
    return ParseSource(*text, base::PathForMessage(path.filename()));
}

bool ReadInt(const std::string& word, std::int32_t low, std::int32_t high, std::int32_t& value) {
    std::int64_t parsed = 0;
    const auto* end = word.data() + word.size();
    // from_chars takes no leading blank or plus sign, and the check of `ptr` turns down trailing
    // characters: "12" passes, "+12" and "12x" don't. `value` is written only on success.
    const auto [ptr, ec] = std::from_chars(word.data(), end, parsed);
    if (ec != std::errc{} || ptr != end || parsed < low || parsed > high) return false;
    value = static_cast<std::int32_t>(parsed);
    return true;
}

}  // namespace samples
