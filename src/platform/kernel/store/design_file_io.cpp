#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>

#include "platform/kernel/store/design_file.h"

namespace kernel::impl {

namespace {

bool WriteAll(int fd, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(wrote));
    }
    return true;
}

// The temporary name of a write of `name`: "." + name + "." + six characters of mkstemp.
bool IsTemporaryOf(const std::string& candidate, const std::string& name) {
    constexpr std::size_t kSuffix = 6;
    if (candidate.size() != name.size() + 2 + kSuffix || candidate[0] != '.' ||
        candidate.compare(1, name.size(), name) != 0 || candidate[name.size() + 1] != '.')
        return false;
    return std::all_of(candidate.end() - kSuffix, candidate.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// A write killed between its temporary file and the rename leaves that file behind. The file has
// one writer at a time (the host's design lock), so whatever temporary of it lies there is a leftover.
void RemoveLeftovers(const std::filesystem::path& folder, const std::string& name) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
         !error && it != end; it.increment(error)) {
        if (IsTemporaryOf(it->path().filename().string(), name)) ::unlink(it->path().c_str());
    }
}

// Through a link, the file written is the one it names, and the link stays.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code error;
    const auto resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path : resolved;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& given, std::span<const std::byte> bytes,
                         bool* durable) {
    if (given.empty() || !given.has_filename()) return false;
    const std::filesystem::path path = Resolved(given);
    RemoveLeftovers(path.parent_path(), path.filename().string());
    std::string name = path.filename().string();
    name.insert(name.begin(), '.');
    name.append(".XXXXXX");
    std::string temp = (path.parent_path() / name).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // The new file keeps the permissions of the one it replaces.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    const auto mode =
        error || !std::filesystem::exists(status) ? 0644 : static_cast<int>(status.permissions()) & 07777;
    ::fchmod(fd, static_cast<mode_t>(mode));
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    const bool synced = SyncFolder(path.parent_path());
    if (durable) *durable = synced;
    return true;
}

std::optional<std::vector<std::byte>> ReadWholeFile(const std::filesystem::path& path, std::size_t limit) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > limit) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::size_t>(in.gcount()) != bytes.size() || in.peek() != std::char_traits<char>::eof())
        return std::nullopt;
    return bytes;
}

}  // namespace kernel::impl
