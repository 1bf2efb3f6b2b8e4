#include "converter/duvaro_file.h"

#include <iterator>
#include <system_error>

#include "base/paths.h"
#include "base/regular_file.h"
#include "converter/conv_errors.h"

namespace converter {
namespace {

// Far above any library; a larger file is no DUVARO library and is refused, not read into memory.
constexpr std::uintmax_t kMaxFile = std::uintmax_t{1} << 30;

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
    base::InputFile in(path);
    const std::streamoff size = in.seekg(0, std::ios::end).tellg();
    if (!in || size < 0 || static_cast<std::uintmax_t>(size) > kMaxFile || !in.seekg(0)) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    if (size > 0 && !in.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return text;
}

}  // namespace

std::optional<DuvaroFile> DuvaroFile::Open(common::MessageBoxes& boxes, const std::filesystem::path& path) {
    auto text = ReadAll(path);
    if (!text) {
        ShowConvError(boxes, 55, base::PathForMessage(path));
        return std::nullopt;
    }
    return DuvaroFile(std::move(*text));
}

DuvaroFile::DuvaroFile(std::string text)
    : text_(std::make_unique<const std::string>(std::move(text))), lines_(*text_) {
    atEnd_ = !lines_.Next(pending_);
}

bool DuvaroFile::Next(std::string_view& line) {
    if (atEnd_) return false;
    line = pending_;
    atEnd_ = !lines_.Next(pending_);
    return true;
}

}  // namespace converter
