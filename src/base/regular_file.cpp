/*
 * Turns a path into a descriptor only when it leads to a regular file, then reads the file whole
 * or as a stream. Every open by path here goes through OpenRegularFile, which leaves its caller a
 * descriptor to close. InputFile hands that descriptor to its Buffer, which owns it from then on
 * and reads blocks of up to 64 KiB. ReadLine takes lines from the same get area that the ordinary
 * stream operations use through underflow, so both advance one position. Adopt must reset that
 * area and the line-end choice whenever the descriptor changes.
 */
#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace base {

std::error_code NotRegularError(bool isFolder) {
    // The generic category lets callers compare the result with std::errc values such as
    // is_a_directory.
    return {isFolder ? EISDIR : ENODEV, std::generic_category()};
}

int OpenRegularFile(const std::filesystem::path& path, int flags, std::error_code& error) {
    int fd;
    // O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY keeps a terminal
    // from becoming the controlling one. The mode 0666 counts only when `flags` creates the file.
    do fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = {errno, std::generic_category()};
        return -1;
    }
    // The descriptor is examined, not the path, so the answer concerns the very file that was
    // opened even if the name is replaced meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // errno is taken before the close below, which may change it.
        error = {errno, std::generic_category()};
    } else if (!S_ISREG(info.st_mode)) {
        error = NotRegularError(S_ISDIR(info.st_mode));
    } else if (const int mode = ::fcntl(fd, F_GETFL);
               mode < 0 || ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK) != 0) {
        error = {errno, std::generic_category()};
    } else {
        error.clear();
        return fd;
    }
    ::close(fd);
    return -1;
}

bool IsReadableRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    const int fd = OpenRegularFile(path, O_RDONLY, error);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::optional<std::string> ReadOpenFile(int fd, std::error_code& error, std::size_t limit) {
    const std::error_code tooBig{EFBIG, std::generic_category()};
    std::string bytes;
    struct stat info {};
    error.clear();
    if (::fstat(fd, &info) != 0) {
        error = {errno, std::generic_category()};
        return std::nullopt;
    }
    // Refused before any room is allocated. A size equal to the limit passes: with a limit of 100,
    // 100 bytes are read and 101 refused.
    if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        error = tooBig;
        return std::nullopt;
    }
    // Read straight into the text, with room for a byte more than the file's size so that the
    // read that finds its end needs no more room; a file that grows while it is read is given room
    // as it grows, and held to the same limit.
    constexpr std::size_t kLeastGrowth = 64 * 1024;
    std::size_t have = 0;
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    while (true) {
        // Growth at least doubles the room once 64 KiB are held: 11 full bytes become 65,547, and
        // 200,000 become 400,000.
        if (have == bytes.size()) bytes.resize(have + std::max(have, kLeastGrowth));
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = {errno, std::generic_category()};
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
        // Checked again after each read, since the file may give more than the size fstat
        // reported.
        if (have > limit) {
            error = tooBig;
            break;
        }
    }
    // A failure midway drops the bytes already read, so a caller never gets part of a file as the
    // whole.
    if (error) return std::nullopt;
    bytes.resize(have);
    return bytes;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::error_code& error,
                                           std::size_t limit) {
    const int fd = OpenRegularFile(path, O_RDONLY, error);
    if (fd < 0) return std::nullopt;
    auto bytes = ReadOpenFile(fd, error, limit);
    ::close(fd);
    return bytes;
}

// The base is constructed before buffer_, but it only stores the pointer and reads nothing through
// it yet.
InputFile::InputFile() : std::istream(&buffer_) {}

InputFile::InputFile(const std::filesystem::path& path) : InputFile() {
    Open(path);
}

InputFile::~InputFile() = default;

bool InputFile::Open(const std::filesystem::path& path) {
    // The new file is opened before Adopt closes the old one. A refusal hands over -1, so the old
    // file is closed then too.
    buffer_.Adopt(OpenRegularFile(path, O_RDONLY, error_));
    // clear() replaces the whole state, so an end or failure met in the former file does not
    // stick.
    clear(IsOpen() ? std::ios::goodbit : std::ios::failbit);
    return IsOpen();
}

bool InputFile::ReadLine(std::string& line) {
    line.clear();
    // After a last line without an end, eofbit is already set, so the next call stops here.
    if (!good()) {
        setstate(std::ios::failbit);
        return false;
    }
    bool ended = false;
    try {
        if (!buffer_.TakeLine(line, ended)) {
            setstate(std::ios::eofbit | std::ios::failbit);
            return false;
        }
    } catch (const std::system_error&) {
        // TakeLine is called directly, not through an istream operation, so its throw has to be
        // turned into the bad state here.
        setstate(std::ios::badbit);
        return false;
    }
    if (!ended) setstate(std::ios::eofbit);
    return true;
}

std::optional<std::string> ReadLine(InputFile& in) {
    std::string line;
    if (!in.ReadLine(line)) return std::nullopt;
    return line;
}

bool InputFile::Buffer::TakeLine(std::string& line, bool& ended) {
    // A block of the file at a time: the line's characters are found and taken together.
    bool any = false;
    while (gptr() < egptr() || underflow() != traits_type::eof()) {
        any = true;
        char* const from = gptr();
        char* const end = egptr();
        // Decided once per adopted file, at the first block TakeLine sees, and kept for all its
        // later lines. The rest of the file is scanned only when this block holds no LF.
        if (ends_ == LineEnds::Unknown)
            ends_ =
                std::memchr(from, '\n', std::size_t(end - from)) || LfFollows() ? LineEnds::Lf : LineEnds::Cr;
        const char mark = ends_ == LineEnds::Lf ? '\n' : '\r';
        char* const stop = static_cast<char*>(std::memchr(from, mark, std::size_t(end - from)));
        line.append(from, stop ? stop : end);
        if (!stop) {
            // Marks the block as used up, so that the loop condition fetches the next one and the
            // line goes on there.
            setg(eback(), end, end);
            continue;
        }
        setg(eback(), stop + 1, end);
        // The CR of a CR LF may have ended the block before.
        if (mark == '\n' && line.ends_with('\r')) line.pop_back();
        ended = true;
        return true;
    }
    // The file ended without an LF: a final "ab\r" gives "ab". With Cr ends the mark was already
    // taken above.
    if (ends_ == LineEnds::Lf && line.ends_with('\r')) line.pop_back();
    return any;
}

bool InputFile::Buffer::LfFollows() const {
    // The descriptor stands just past the buffered block, which the caller has searched already.
    // pread takes its own offset and so leaves that position alone.
    off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0) return false;
    std::array<char, 64 * 1024> block;
    for (;;) {
        const ssize_t n = ::pread(fd_, block.data(), block.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        if (std::memchr(block.data(), '\n', std::size_t(n))) return true;
        at += n;
    }
}

InputFile::Buffer::~Buffer() {
    Adopt(-1);
}

void InputFile::Buffer::Adopt(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    ends_ = LineEnds::Unknown;
    // Drops what is buffered of the former file, which would otherwise be read as the start of the
    // new one.
    setg(nullptr, nullptr, nullptr);
}

InputFile::Buffer::int_type InputFile::Buffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (fd_ < 0) return traits_type::eof();
    ssize_t n;
    do n = ::read(fd_, bytes_.data(), bytes_.size());
    while (n < 0 && errno == EINTR);
    // The stream turns a throw into its bad state, which tells a broken read from the end.
    if (n < 0) throw std::system_error(errno, std::generic_category());
    if (n == 0) return traits_type::eof();
    setg(bytes_.data(), bytes_.data(), bytes_.data() + n);
    return traits_type::to_int_type(*gptr());
}

InputFile::Buffer::pos_type InputFile::Buffer::seekoff(off_type off, std::ios_base::seekdir dir,
                                                       std::ios_base::openmode which) {
    if (fd_ < 0 || (which & std::ios_base::in) == 0) return pos_type(off_type(-1));
    // The bytes already buffered are ahead of the descriptor's own position.
    const off_type ahead = egptr() - gptr();
    // With 100 bytes read and 30 of them taken, 70 are ahead; a move of 0 becomes -70 and lands on
    // 30, where the reader stands.
    if (dir == std::ios_base::cur) off -= ahead;
    const int whence = dir == std::ios_base::beg ? SEEK_SET : dir == std::ios_base::cur ? SEEK_CUR : SEEK_END;
    const off_t at = ::lseek(fd_, static_cast<off_t>(off), whence);
    if (at < 0) return pos_type(off_type(-1));
    // The buffered bytes no longer match the descriptor's position. Even a tellg drops them, and
    // the next read fetches them again.
    setg(nullptr, nullptr, nullptr);
    return pos_type(off_type(at));
}

InputFile::Buffer::pos_type InputFile::Buffer::seekpos(pos_type pos, std::ios_base::openmode which) {
    return seekoff(off_type(pos), std::ios_base::beg, which);
}

}  // namespace base
