/*
 * Turns the bytes of a message file into texts keyed by number, and collects a reason for each
 * line it rejects. ReadMessageFile fetches the bytes, or returns a result holding only ReadError;
 * ParseMessageFile cuts them into lines and ParseLine stores or reports each one, with ParseId
 * checking the number. One bad line doesn't stop the rest.
 */
#include "platform/locale/message_file.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "base/paths.h"
#include "base/regular_file.h"

namespace locale {
namespace {

// A message id is a plain decimal number, at most 32 bits; no sign, no blanks.
bool ParseId(std::string_view field, std::int32_t& id) {
    // Ten digits are enough for 2147483647 and can't overflow the 64-bit value; the range check
    // below then refuses 9999999999.
    if (field.empty() || field.size() > 10) return false;
    std::int64_t value = 0;
    const auto* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (ec != std::errc{} || ptr != end || value < 0 || value > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    id = static_cast<std::int32_t>(value);
    return true;
}

void ParseLine(std::string_view line, std::int32_t lineNumber, MessageFile& file) {
    if (line.empty() || line.front() == '#') return;
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) {
        file.Errors.push_back({lineNumber, "no tab between the id and the text"});
        return;
    }
    std::int32_t id = 0;
    if (!ParseId(line.substr(0, tab), id)) {
        file.Errors.push_back({lineNumber, "the id is not a number"});
        return;
    }
    const auto text = line.substr(tab + 1);
    // LocaleState::Find hands texts out as C strings, which would end at an embedded NUL.
    if (text.find('\0') != std::string_view::npos) {
        file.Errors.push_back({lineNumber, "the text holds a NUL byte"});
        return;
    }
    // Only a notice: the line is still applied, so 7 with "A" and later 7 with an empty text ends
    // without an entry.
    if (file.Texts.contains(id)) {
        file.Errors.push_back(
            {lineNumber, "the id " + std::to_string(id) + " is given twice; the later line holds"});
    }
    // An empty text would blank a caption; it means "no translation", as a missing line does.
    if (text.empty()) {
        file.Texts.erase(id);
        return;
    }
    file.Texts[id] = std::string(text);
}

}  // namespace

MessageFile ParseMessageFile(std::string_view bytes) {
    MessageFile file;
    std::int32_t lineNumber = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        // Blank and comment lines are counted too, so a reported number is the line's place in the
        // file.
        ParseLine(bytes.substr(start, end - start), ++lineNumber, file);
        start = end;
        // CR LF is one line end; taken as two, it would add a blank line to the count.
        if (start < bytes.size() && bytes[start] == '\r') {
            ++start;
            if (start < bytes.size() && bytes[start] == '\n') ++start;
        } else if (start < bytes.size()) {
            ++start;
        }
    }
    return file;
}

MessageFile ReadMessageFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto bytes = base::ReadRegularFile(path, error);
    if (!bytes) {
        MessageFile file;
        file.ReadError = "can't read the message file " + base::PathForMessage(path) + ": " + error.message();
        return file;
    }
    return ParseMessageFile(*bytes);
}

}  // namespace locale
