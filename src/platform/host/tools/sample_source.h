// The source form of the sample libraries: plain text, one statement a line, read into blocks.
//
//   # a note
//   SYMBOL R SIMCODE 12        a block opens with its kind and name, then words of its own
//     RECT -60 -20 120 40      statements: a keyword and its words; "quoted words" may hold blanks
//   END
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace samples {

struct Statement {
    std::int32_t Line = 0;
    std::vector<std::string> Words;  // Words[0] is the keyword
};

struct Block {
    Statement Head;  // Head.Words[0] the kind, [1] the name
    std::vector<Statement> Body;
};

struct SourceFile {
    std::vector<Block> Blocks;
    std::string Error;  // "file:line: what", empty when the file is good
};

/// Splits a line into words at blanks and tabs; "..." is one word. False on an open quote.
bool SplitWords(std::string_view line, std::vector<std::string>& words);
[[nodiscard]] SourceFile ParseSource(std::string_view text, std::string_view fileName);
[[nodiscard]] SourceFile ReadSource(const std::filesystem::path& path);

/// A whole number of a statement, checked against its range; mil and degrees are scaled by the caller.
bool ReadInt(const std::string& word, std::int32_t low, std::int32_t high, std::int32_t& value);

}  // namespace samples
