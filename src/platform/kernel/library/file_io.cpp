/*
 * Wraps POSIX file calls and can make the ones that change the disk fail on demand. Writes,
 * copies, syncs and placings of private files ask Next, mostly through Faulty, which counts the
 * call and tells whether it runs, faults or comes after a simulated death; making, discarding and
 * unlinking only check dead_ and are not counted. Descriptors passed to CloseLater go to one
 * Closer thread, which empties its queue before the destructor's join returns.
 */
#include "platform/kernel/library/file_io.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "base/folder_sync.h"
#include "base/regular_file.h"

namespace kernel::impl {

/// Closes the files given to it on a thread of its own, in their order, every one before its end.
class FileIo::Closer {
  public:
    /// Throws std::system_error when no thread can be made.
    Closer() {
        // The thread takes no signal: those a program handles go to its own threads.
        sigset_t all, old;
        sigfillset(&all);
        // A thread inherits its maker's mask, so everything is blocked first and the old mask
        // restored on both ways out.
        pthread_sigmask(SIG_SETMASK, &all, &old);
        try {
            thread_ = std::thread([this] { Run(); });
        } catch (...) {
            pthread_sigmask(SIG_SETMASK, &old, nullptr);
            throw;
        }
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
    }
    ~Closer() {
        {
            const std::lock_guard lock(mutex_);
            // Set under the mutex, or Run could test its condition, miss the change and sleep
            // through the notify.
            ending_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Closer(const Closer&) = delete;
    Closer& operator=(const Closer&) = delete;

    void Close(int fd) {
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back(fd);
        }
        wake_.notify_one();
    }

  private:
    void Run() {
        std::vector<int> closing;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
            // An empty queue here means ending_ is set, so descriptors queued before the end are
            // closed first.
            if (waiting_.empty()) return;
            // The whole queue is taken at once so that slow closes run without the mutex and
            // callers of Close do not wait for them.
            closing.swap(waiting_);
            lock.unlock();
            for (const int fd : closing) ::close(fd);
            closing.clear();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<int> waiting_;
    bool ending_ = false;
    std::thread thread_;
};

// Defaulted here, since deleting the Closer needs its complete type, which the header lacks.
FileIo::FileIo() = default;

FileIo::~FileIo() = default;

FileIo::FileIo(FileIo&&) noexcept = default;

FileIo& FileIo::operator=(FileIo&&) noexcept = default;

void FileIo::FailAt(std::int64_t n, FaultKind kind, bool crash) {
    // Counts from the calls already made: after 5 changes, n = 1 sets 6, the very next one.
    failAt_ = changes_ + n;
    kind_ = kind;
    crash_ = crash;
    persist_ = false;
    dead_ = false;
}

void FileIo::FailFrom(std::int64_t n, FaultKind kind) {
    FailAt(n, kind, false);
    persist_ = true;
}

namespace {
constexpr std::int64_t kPage = 4096;

bool Untearable(std::size_t size, std::int64_t offset) {
    // Eight bytes at 4088 end at 4095, inside page 0; at 4089 they reach 4096 and may tear.
    return size <= kAtomicWrite && offset / kPage == (offset + std::int64_t(size) - 1) / kPage;
}
}  // namespace

FileIo::Fate FileIo::Next() {
    if (dead_) return Fate::Dead;
    ++changes_;
    // A failAt_ of 0 means no fault is set; without persist_ only the call numbered failAt_
    // faults.
    if (failAt_ == 0 || changes_ < failAt_ || (!persist_ && changes_ != failAt_)) return Fate::Run;
    // The crashing call itself still returns Fault, so that it can tear; Dead begins with the
    // next.
    dead_ = crash_;
    return Fate::Fault;
}

int FileIo::OpenRegular(const std::filesystem::path& path, int flags) {
    std::error_code error;
    return base::OpenRegularFile(path, flags, error);
}

void FileIo::Close(int fd) {
    if (fd >= 0) ::close(fd);
}

void FileIo::CloseLater(int fd) {
    if (fd < 0) return;
    // The lock would otherwise last until the thread gets round to the close.
    Unlock(fd);
    if (!closer_) {
        try {
            closer_ = std::make_unique<Closer>();
        } catch (const std::system_error&) {
            ::close(fd);
            return;
        }
    }
    closer_->Close(fd);
}

bool FileIo::ReadAt(int fd, std::span<std::byte> out, std::int64_t offset) {
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::pread(fd, out.data() + done, out.size() - done, offset + std::int64_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

bool FileIo::WriteAt(int fd, std::span<const std::byte> data, std::int64_t offset) {
    std::size_t done = 0;
    while (done < data.size()) {
        std::size_t want = data.size() - done;
        bool fail = false;
        const Fate fate = Next();
        if (fate == Fate::Dead) return false;  // nothing more reaches the disk
        if (fate == Fate::Fault) {
            if (kind_ == FaultKind::Error || Untearable(data.size(), offset)) return false;
            want = want / 2;
            // A Short fault normally lets the loop go on: of 100 bytes 50 land and the next pass
            // writes the rest. Under persist_ the passes put down 50, 25, 12, 6, 3, 2 and 1, then
            // half of the last byte is 0 and the write must fail, or the loop would never end.
            fail = kind_ == FaultKind::NoSpace || dead_ || (persist_ && want == 0);
        }
        ssize_t n = want == 0 ? 0 : ::pwrite(fd, data.data() + done, want, offset + std::int64_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (n == 0 && want > 0)) return false;
        done += std::size_t(n);
        if (fail) return false;
    }
    return true;
}

bool FileIo::CopyRange(int from, std::int64_t fromAt, int to, std::int64_t toAt, std::int64_t bytes) {
    constexpr std::size_t kChunk = std::size_t(1) << 20;
    loff_t in = fromAt, out = toAt;
    const loff_t stop = fromAt + bytes;
    while (in < stop) {
        // Counted per pass, and a fault of whatever kind stops before this chunk; the fallback's
        // WriteAt counts again.
        if (Faulty()) return false;
        const auto want = std::size_t(std::min<std::int64_t>(stop - in, std::int64_t(kChunk)));
        // The call moves in and out on itself, so success needs no bookkeeping; 0 means the source
        // ended before stop.
        const ssize_t n = ::copy_file_range(from, &in, to, &out, want, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n > 0) continue;
        if (n == 0 || (errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL))
            return false;
        // Where the system cannot copy between these files, the bytes pass through here.
        std::vector<std::byte> buffer(want);
        if (!ReadAt(from, buffer, in) || !WriteAt(to, buffer, out)) return false;
        in += loff_t(want), out += loff_t(want);
    }
    return true;
}

bool FileIo::Sync(int fd) {
    return !Faulty() && ::fsync(fd) == 0;
}

bool FileIo::SyncFolder(const std::filesystem::path& folder) {
    return !Faulty() && base::SyncFolder(folder);
}

base::PrivateFile FileIo::MakePrivate(const std::filesystem::path& name, std::optional<mode_t> mode,
                                      bool named) {
    if (dead_) return {};
    return named ? base::PrivateFile::MakeNamed(name, mode) : base::PrivateFile::Make(name, mode, true);
}

bool FileIo::LinkPrivate(base::PrivateFile& file, const std::filesystem::path& to) {
    return !Faulty() && file.Link(to);
}

bool FileIo::ReplaceWithPrivate(base::PrivateFile& file, const std::filesystem::path& to,
                                const std::filesystem::path& transit) {
    return !Faulty() && file.Replace(to, transit);
}

bool FileIo::ReplacePrivate(base::PrivateFile& file, const std::filesystem::path& name,
                            const std::filesystem::path& transit) {
    return !Faulty() && file.ReplacePrivate(name, transit);
}

void FileIo::DiscardPrivate(base::PrivateFile& file) {
    // After a simulated death the file stays, as a killed process would leave it.
    if (!dead_) file.Discard();
}

void FileIo::Unlink(const std::filesystem::path& path) {
    if (!dead_) ::unlink(path.c_str());
}

bool FileIo::LockExclusive(int fd) {
    int r;
    do r = ::flock(fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

bool FileIo::TryLockExclusive(int fd) {
    int r;
    // With LOCK_NB a lock held elsewhere fails with EWOULDBLOCK, not EINTR, so the loop ends and
    // gives false.
    do r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

void FileIo::Unlock(int fd) {
    ::flock(fd, LOCK_UN);
}

std::int64_t FileIo::Size(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? std::int64_t(st.st_size) : -1;
}

void FileIo::RemoveLeftovers(const std::filesystem::path& folder) {
    if (!dead_) base::RemoveLeftovers(folder, &leftovers_);
}

}  // namespace kernel::impl
