#include <algorithm>
#include <cctype>

#include "base/leftovers.h"
#include "base/regular_file.h"
#include "platform/kernel/store/design_file.h"

namespace kernel::impl {

namespace {

// The temporary name under which earlier versions wrote `name`: "." + name + "." + six characters
// of mkstemp.
bool IsOldTemporaryOf(const std::string& candidate, const std::string& name) {
    constexpr std::size_t kSuffix = 6;
    if (candidate.size() != name.size() + 2 + kSuffix || candidate[0] != '.' ||
        candidate.compare(1, name.size(), name) != 0 || candidate[name.size() + 1] != '.')
        return false;
    return std::all_of(candidate.end() - kSuffix, candidate.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

void RemoveOldTemporaries(const std::filesystem::path& design) {
    const std::string name = design.filename().string();
    std::error_code error;
    for (std::filesystem::directory_iterator it(design.has_parent_path() ? design.parent_path() : ".", error),
         end;
         !error && it != end; it.increment(error)) {
        if (IsOldTemporaryOf(it->path().filename().string(), name)) base::RemoveUnlockedFile(it->path());
    }
}

std::optional<std::vector<std::byte>> ReadWholeFile(const std::filesystem::path& path, std::size_t limit) {
    std::error_code error;
    const auto text = base::ReadRegularFile(path, error, limit);
    if (!text) return std::nullopt;
    const auto* first = reinterpret_cast<const std::byte*>(text->data());
    return std::vector<std::byte>(first, first + text->size());
}

}  // namespace kernel::impl
