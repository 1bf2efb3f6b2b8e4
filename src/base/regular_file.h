// Opening the files a user or another file names. A pipe, a device, a socket or a folder under
// such a name is refused at once: opened without blocking and looked at before a byte is read, so
// that nothing can hang a window on a name that merely looks like a file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <system_error>

namespace base {

/// The error with which anything but a regular file is refused: EISDIR for a folder, ENODEV for a
/// pipe, device or socket.
[[nodiscard]] std::error_code NotRegularError(bool isFolder);

/// Opens the regular file at `path` with `flags` (O_RDONLY, O_RDWR, with O_CREAT a new file as the
/// umask allows) and returns its descriptor, which blocks again as any other. Anything else gives -1
/// and `error`, also when the name is missing.
[[nodiscard]] int OpenRegularFile(const std::filesystem::path& path, int flags, std::error_code& error);

/// True when the name is a regular file that can be opened for reading.
[[nodiscard]] bool IsReadableRegularFile(const std::filesystem::path& path);

/// The whole of a regular file; nothing, with `error`, when it cannot be opened or read. A file of
/// more than `limit` bytes, by the size of what was opened or by what it gives, is refused with EFBIG.
[[nodiscard]] std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                                         std::error_code& error,
                                                         std::size_t limit = SIZE_MAX);

/// The rest of the open file `fd`, held to `limit` as ReadRegularFile does; the descriptor stays open.
[[nodiscard]] std::optional<std::string> ReadOpenFile(int fd, std::error_code& error,
                                                      std::size_t limit = SIZE_MAX);

/// A regular file read as a stream; it fails at once, with `Error()`, where OpenRegularFile refuses.
class InputFile : public std::istream {
  public:
    InputFile();
    explicit InputFile(const std::filesystem::path& path);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    /// Closes what was open and opens `path`; false, with the stream failed, when refused.
    bool Open(const std::filesystem::path& path);
    [[nodiscard]] bool IsOpen() const { return buffer_.Fd() >= 0; }
    [[nodiscard]] std::error_code Error() const { return error_; }
    /// The next line without its end (CR LF or LF, or CR in a file without LF, as text_lines.h says) into
    /// `line`, whose room is kept from line to line; false, with the stream failed, at the end or on a broken
    /// read (bad then).
    bool ReadLine(std::string& line);

  private:
    class Buffer : public std::streambuf {
      public:
        ~Buffer() override;
        void Adopt(int fd);
        [[nodiscard]] int Fd() const { return fd_; }
        /// Takes the characters up to the next line end, and the end; false when none is left.
        /// Throws as underflow does on a broken read.
        bool TakeLine(std::string& line, bool& ended);

      protected:
        int_type underflow() override;
        pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
        pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

      private:
        enum class LineEnds { Unknown, Lf, Cr };
        /// Whether an LF lies anywhere past what was read; the position stays.
        [[nodiscard]] bool LfFollows() const;
        int fd_ = -1;
        LineEnds ends_ = LineEnds::Unknown;
        std::array<char, 64 * 1024> bytes_{};
    };
    Buffer buffer_;
    std::error_code error_;
};

/// The next line of the file without its end, as InputFile::ReadLine gives it; nothing at the end or
/// on a broken read.
[[nodiscard]] std::optional<std::string> ReadLine(InputFile& in);

}  // namespace base
