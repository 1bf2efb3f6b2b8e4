#include "base/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "base/folder_sync.h"

namespace base {
namespace {

// Symbolic links followed before the name is taken for a loop.
constexpr int kMaxLinks = 40;
// Private names tried before a folder full of them is given up.
constexpr int kNameTries = 8;

/// The file that `path` names at the end of its links, also when the last of them leads nowhere yet.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    std::error_code error;
    for (int hops = 0; hops < kMaxLinks && std::filesystem::is_symlink(path, error); ++hops) {
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error) break;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

/// A name for the private file: the target's, the replacement mark and six letters or digits.
std::filesystem::path PrivateNameOf(const std::filesystem::path& target, std::mt19937_64& random) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = target.string() + std::string(kReplacementMark);
    for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

SafeFile::SafeFile(std::filesystem::path target) : target_(FollowLinks(std::move(target))) {
    std::error_code error;
    if (std::filesystem::is_symlink(target_, error)) {
        // Links that lead round in a loop: nothing is replaced, not even a link of them.
        errno = ELOOP;
        Fail("create");
        return;
    }
    RemoveLeftovers(FolderOf(target_));
    // The file being replaced keeps its permissions.
    struct stat info {};
    std::optional<mode_t> mode;
    if (::stat(target_.c_str(), &info) == 0) mode = info.st_mode & 07777;
    std::mt19937_64 random(std::random_device{}());
    for (int tries = 0; tries < kNameTries && !file_.Ok(); ++tries) {
        file_ = PrivateFile::Make(PrivateNameOf(target_, random), mode, false);
        if (file_.ErrorNumber() != EEXIST) break;
    }
    if (!file_.Ok()) {
        errno = file_.ErrorNumber();
        Fail("create");
    }
}

SafeFile::~SafeFile() {
    // Removed while still locked, so that no clean-up can mistake it for a leftover meanwhile.
    if (!committed_) file_.Discard();
}

void SafeFile::Fail(std::string_view what) {
    if (!error_.empty()) return;
    errorNumber_ = errno;
    error_ = std::string(what) + ": " + std::strerror(errorNumber_);
}

bool SafeFile::Write(std::string_view bytes) {
    if (!Ok()) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(file_.Fd(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail("write");
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool SafeFile::Commit() {
    if (!Ok()) return false;
    if (::fsync(file_.Fd()) != 0) {
        Fail("sync");
        return false;
    }
    // Put in place while the lock is held: until then the file is a replacement at work, not a
    // leftover. The sync has put the bytes on disk, so the close that follows has nothing to fail on.
    std::mt19937_64 random(std::random_device{}());
    if (!file_.Replace(target_, PrivateNameOf(target_, random))) {
        errno = file_.ErrorNumber();
        Fail("rename");
        return false;
    }
    committed_ = true;
    file_ = PrivateFile();
    // The file is in place whatever the folder's sync says; a crash before it may bring back the old.
    durable_ = SyncFolder(FolderOf(target_));
    return true;
}

bool WriteFileSafely(const std::filesystem::path& path, std::string_view content, std::string* error) {
    SafeFile file(path);
    file.Write(content);
    const bool ok = file.Commit();
    if (!ok && error) *error = file.Error();
    return ok;
}

}  // namespace base
