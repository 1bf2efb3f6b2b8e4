#include "converter/duvaro_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "base/paths.h"
#include "converter/conv_errors.h"

namespace converter {
namespace {

// Far above any library; a larger file is no DUVARO library and is refused, not read into memory.
constexpr std::uintmax_t kMaxFile = std::uintmax_t{1} << 30;

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFile) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    if (size > 0 && !in.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return text;
}

}  // namespace

std::optional<DuvaroFile> DuvaroFile::Open(common::MessageBoxes& boxes, const std::filesystem::path& path) {
    auto text = ReadAll(path);
    if (!text) {
        ShowConvError(boxes, 55, base::PathText(path));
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
