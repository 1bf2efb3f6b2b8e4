// Files under small numbers, checks of folders and files, and the standard failure boxes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/regular_file.h"
#include "base/safe_write.h"
#include "common/message_boxes.h"

namespace common {

/// What the file routines and their messages share within one application.
struct FileState {
    /// The file in use, named by the line routines' failure messages.
    std::filesystem::path CurrentFile;
    /// The suite's program folder.
    std::string ServerDir;
    std::string ProgramTitle;
    std::string DialogTitle;
};

/// Opens, reads, writes and closes files under the lowest free number, reporting every failure
/// itself so that callers only test the result. Text written goes to a temporary file that
/// replaces the target only when it is closed whole.
class FileService {
  public:
    FileService(FileState& state, MessageBoxes& boxes) : state_(state), boxes_(boxes) {}
    ~FileService();
    FileService(const FileService&) = delete;
    FileService& operator=(const FileService&) = delete;

    [[nodiscard]] std::optional<int> OpenForInput(const std::filesystem::path& path);
    [[nodiscard]] std::optional<int> OpenForOutput(const std::filesystem::path& path);
    /// A file of fixed-length records for reading and writing, created when missing.
    [[nodiscard]] std::optional<int> OpenForRandom(const std::filesystem::path& path,
                                                   std::int32_t recordLength);
    /// Replaces the file by an empty one and opens it as OpenForRandom does.
    [[nodiscard]] std::optional<int> OpenNewRandom(const std::filesystem::path& path,
                                                   std::int32_t recordLength);

    /// The next line, ended by CR, CR LF or LF; nothing, with the read failure box, at the end.
    [[nodiscard]] std::optional<std::string> ReadTextLine(int number);
    /// True when a file open for reading has no more bytes, or the number is not open for reading.
    [[nodiscard]] bool AtEnd(int number);
    /// Writes the text and CR LF.
    [[nodiscard]] bool WriteTextLine(int number, std::string_view text);
    /// Record n (from 1) of a random file, or nothing past its end.
    [[nodiscard]] std::optional<std::string> GetRecord(int number, std::int32_t record);
    [[nodiscard]] bool PutRecord(int number, std::int32_t record, std::string_view bytes);

    /// Closes the number, and deletes the file when asked. A text file being written is put in
    /// place here; false, with the write failure box, when that fails, and a warning box when it is
    /// in place but its folder could not be synced. Deleting a text file being written drops the new
    /// text and leaves the file it was to replace untouched.
    bool CloseFile(bool deleteIt, int number, const std::filesystem::path& path);
    /// Closes every numbered file; text being written is kept.
    void CloseAllFiles();
    [[nodiscard]] bool IsOpen(int number) const { return files_.count(number) != 0; }

    /// True when the folder is there; otherwise the path box.
    bool CheckDir(const std::filesystem::path& path);
    /// True when the file is a regular one that can be opened for reading; no message.
    [[nodiscard]] static bool CheckFile(const std::filesystem::path& path);

    /// The read and write failure boxes, titled with the description of the failure's own error;
    /// a failure without a system error is titled with the program's title.
    void ShowReadError(std::string_view text, std::error_code error = {});
    void ShowWriteError(std::string_view text, std::error_code error = {});
    /// The warning box for a file written and in place whose folder could not be synced.
    void ShowNotDurable(std::string_view text);
    /// The numbered library error box; codes without a row show nothing.
    void ShowLibError(std::int32_t code, std::string_view text);

  private:
    struct OpenFile {
        base::InputFile Input;
        std::unique_ptr<base::SafeFile> Output;
        /// The descriptor of a random file, or -1.
        int Random = -1;
        std::int32_t RecordLength = 0;
        OpenFile() = default;
        OpenFile(const OpenFile&) = delete;
        OpenFile& operator=(const OpenFile&) = delete;
        ~OpenFile();
    };
    int FreeNumber() const;
    /// Takes `file` in under the first free number when it opened; otherwise shows the read or the
    /// write failure box for `path`, with the error of the open that just failed.
    std::optional<int> Keep(std::unique_ptr<OpenFile> file, bool opened, bool forReading,
                            const std::filesystem::path& path);
    [[nodiscard]] std::string ErrorTitle(std::error_code error) const;
    std::map<int, std::unique_ptr<OpenFile>> files_;
    FileState& state_;
    MessageBoxes& boxes_;
};

/// The dialog's file name with its default extension (given without the dot) in place of the
/// extension of the file's own name; the empty text, meaning no file, when the name has none.
/// A blank name stays as it is.
[[nodiscard]] std::string ApplyDefaultExt(std::string_view fileName, std::string_view defaultExt);

/// The text up to its first blank.
[[nodiscard]] std::string FirstWord(std::string_view text);
/// True when the part occurs in the text, with case; an empty part is in any non-empty text.
[[nodiscard]] bool ContainsText(std::string_view text, std::string_view part);
/// ServerDir from the folder the host gave, without outer blanks.
void GetServerPath(FileState& state, std::string_view severPathText);

}  // namespace common
