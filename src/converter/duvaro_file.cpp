#include "converter/duvaro_file.h"

#include <system_error>

#include "base/paths.h"
#include "base/regular_file.h"
#include "converter/conv_errors.h"

namespace converter {
namespace {

// Far above any library; a larger file is no DUVARO library and is refused, not read into memory.
constexpr std::size_t kMaxFile = std::size_t{1} << 30;

}  // namespace

std::optional<DuvaroFile> DuvaroFile::Open(common::MessageBoxes& boxes, const std::filesystem::path& path) {
    std::error_code error;
    auto text = base::ReadRegularFile(path, error, kMaxFile);
    if (!text) {
        ShowConvError(boxes, 55, base::PathForMessage(path));
        return std::nullopt;
    }
    return DuvaroFile(std::move(*text));
}

DuvaroFile::DuvaroFile(std::string text)
    : text_(std::make_unique<const std::string>(std::move(text))), lines_(*text_) {}

}  // namespace converter
