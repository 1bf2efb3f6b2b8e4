#include "common/file_service.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "base/paths.h"
#include "base/regular_file.h"
#include "base/text_1252.h"
#include "base/text_lines.h"
#include "common/lib_errors.h"

namespace common {
namespace {

constexpr Msg kPath{"Path: ", 991019};
constexpr Msg kNotAvailable{" not available", 99961};
constexpr Msg kCantRead{"Can't read file: ", 99365};
constexpr Msg kCantWrite{"Can't create/write to file: ", 99335};
constexpr Msg kErrorTitle{"Zuzud32 - ", 99607};

/// The error of the call that just failed; read at once, before anything else can set errno.
std::error_code CurrentError() {
    return {errno, std::generic_category()};
}

}  // namespace

FileService::~FileService() {
    CloseAllFiles();
}

int FileService::FreeNumber() const {
    int number = 1;
    for (const auto& [n, file] : files_) {
        if (n != number) break;
        ++number;
    }
    return number;
}

std::optional<int> FileService::Keep(std::unique_ptr<OpenFile> file, bool opened, bool forReading,
                                     const std::filesystem::path& path) {
    if (!opened) {
        const std::error_code error = CurrentError();
        if (forReading)
            ShowReadError(base::PathForMessage(path), error);
        else
            ShowWriteError(base::PathForMessage(path), error);
        return std::nullopt;
    }
    const int number = FreeNumber();
    files_[number] = std::move(file);
    return number;
}

std::optional<int> FileService::OpenForInput(const std::filesystem::path& path) {
    auto file = std::make_unique<OpenFile>();
    errno = 0;
    const bool opened = file->Input.Open(base::FindIgnoringCase(path).value_or(path));
    if (!opened) errno = file->Input.Error().value();
    return Keep(std::move(file), opened, true, path);
}

std::optional<int> FileService::OpenForOutput(const std::filesystem::path& path) {
    auto file = std::make_unique<OpenFile>();
    errno = 0;
    file->Output = std::make_unique<base::SafeFile>(base::PathForCreate(path));
    const bool opened = file->Output->Ok();
    return Keep(std::move(file), opened, false, path);
}

FileService::OpenFile::~OpenFile() {
    if (Random >= 0) ::close(Random);
}

std::optional<int> FileService::OpenForRandom(const std::filesystem::path& path, std::int32_t recordLength) {
    const std::filesystem::path real = base::PathForCreate(path);
    auto file = std::make_unique<OpenFile>();
    file->RecordLength = recordLength;
    errno = 0;
    if (recordLength > 0) {
        std::error_code error;
        file->Random = base::OpenRegularFile(real, O_RDWR | O_CREAT, error);
        errno = error.value();
    }
    const bool opened = file->Random >= 0;
    return Keep(std::move(file), opened, false, path);
}

std::optional<int> FileService::OpenNewRandom(const std::filesystem::path& path, std::int32_t recordLength) {
    const auto number = OpenForOutput(path);
    if (!number) return std::nullopt;
    CloseFile(true, *number, path);
    std::error_code ignored;
    std::filesystem::remove(base::PathForCreate(path), ignored);
    return OpenForRandom(path, recordLength);
}

std::optional<std::string> FileService::ReadTextLine(int number) {
    const auto it = files_.find(number);
    std::optional<std::string> line;
    // Reading past the end is no system error: the box must not name an earlier one.
    errno = 0;
    if (it != files_.end() && it->second->Input.IsOpen()) line = base::ReadLine(it->second->Input);
    if (!line) ShowReadError(base::PathForMessage(state_.CurrentFile), CurrentError());
    return line;
}

bool FileService::AtEnd(int number) {
    const auto it = files_.find(number);
    if (it == files_.end() || !it->second->Input.IsOpen()) return true;
    return it->second->Input.peek() == std::char_traits<char>::eof();
}

bool FileService::WriteTextLine(int number, std::string_view text) {
    const auto it = files_.find(number);
    errno = 0;
    const bool ok = it != files_.end() && it->second->Output && it->second->Output->Write(text) &&
                    it->second->Output->Write(base::kLineEnd);
    if (!ok) ShowWriteError(base::PathForMessage(state_.CurrentFile), CurrentError());
    return ok;
}

std::optional<std::string> FileService::GetRecord(int number, std::int32_t record) {
    const auto it = files_.find(number);
    if (it == files_.end() || it->second->Random < 0 || record < 1) return std::nullopt;
    OpenFile& file = *it->second;
    std::string bytes(static_cast<std::size_t>(file.RecordLength), '\0');
    const off_t at = static_cast<off_t>(record - 1) * file.RecordLength;
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n =
            ::pread(file.Random, bytes.data() + got, bytes.size() - got, at + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        got += static_cast<std::size_t>(n);
    }
    return bytes;
}

bool FileService::PutRecord(int number, std::int32_t record, std::string_view bytes) {
    const auto it = files_.find(number);
    if (it == files_.end() || it->second->Random < 0 || record < 1) return false;
    OpenFile& file = *it->second;
    errno = 0;
    std::string padded(bytes.substr(0, static_cast<std::size_t>(file.RecordLength)));
    padded.resize(static_cast<std::size_t>(file.RecordLength), '\0');
    const off_t at = static_cast<off_t>(record - 1) * file.RecordLength;
    std::size_t put = 0;
    while (put < padded.size()) {
        const ssize_t n =
            ::pwrite(file.Random, padded.data() + put, padded.size() - put, at + static_cast<off_t>(put));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        put += static_cast<std::size_t>(n);
    }
    if (put != padded.size()) {
        ShowWriteError(base::PathForMessage(state_.CurrentFile), CurrentError());
        return false;
    }
    return true;
}

bool FileService::CloseFile(bool deleteIt, int number, const std::filesystem::path& path) {
    const auto it = files_.find(number);
    bool ok = true;
    if (it != files_.end()) {
        std::unique_ptr<OpenFile> file = std::move(it->second);
        files_.erase(it);
        // A text file being written is committed unless it is to be deleted anyway.
        if (file->Output && !deleteIt) {
            errno = 0;
            ok = file->Output->Commit();
            if (!ok) {
                const std::error_code error = CurrentError();
                ShowWriteError(base::PathForMessage(path), error);
            } else if (!file->Output->Durable()) {
                ShowNotDurable(base::PathForMessage(path));
            }
        }
        if (file->Random >= 0) {
            ok = ::close(std::exchange(file->Random, -1)) == 0;
        }
        if (!ok) return false;
        // Deleting a text being written drops only the new text: the file it was to replace stays
        // as it was, for the write never finished.
        if (file->Output) return true;
    }
    if (deleteIt) {
        std::error_code ignored;
        if (const auto real = base::FindIgnoringCase(path)) std::filesystem::remove(*real, ignored);
    }
    return ok;
}

void FileService::CloseAllFiles() {
    while (!files_.empty()) (void)CloseFile(false, files_.begin()->first, {});
}

bool FileService::CheckDir(const std::filesystem::path& path) {
    std::error_code error;
    const auto real = base::FindIgnoringCase(path);
    if (real && std::filesystem::is_directory(*real, error)) return true;
    const std::string title =
        error ? error.message() : std::make_error_code(std::errc::no_such_file_or_directory).message();
    boxes_.Show(GetLocalMessage(kPath) + base::PathForMessage(path) + GetLocalMessage(kNotAvailable), title,
                kBoxExclamation + kBoxSystemModal);
    return false;
}

bool FileService::CheckFile(const std::filesystem::path& path) {
    const auto real = base::FindIgnoringCase(path);
    return real && base::IsReadableRegularFile(*real);
}

std::string FileService::ErrorTitle(std::error_code error) const {
    if (error) return error.message();
    return state_.ProgramTitle.empty() ? "Zuzud32" : state_.ProgramTitle;
}

void FileService::ShowReadError(std::string_view text, std::error_code error) {
    boxes_.Show(GetLocalMessage(kCantRead) + std::string(text), ErrorTitle(error), kBoxExclamation);
}

void FileService::ShowWriteError(std::string_view text, std::error_code error) {
    boxes_.Show(GetLocalMessage(kCantWrite) + std::string(text), ErrorTitle(error), kBoxExclamation);
}

void FileService::ShowNotDurable(std::string_view text) {
    constexpr Msg kNotDurable{base::kNotDurableText, 0};
    boxes_.Show(GetLocalMessage(kNotDurable) + std::string(text), ErrorTitle({}), kBoxExclamation);
}

void FileService::ShowLibError(std::int32_t code, std::string_view text) {
    const LibError* row = FindLibError(code);
    if (!row) return;
    const std::string shown = TextToDisplay(text);
    std::string message = GetLocalMessage(row->Prefix);
    if (row->TakesText) message += shown;
    if (row->Suffix.Id != 0) message += GetLocalMessage(row->Suffix);
    const std::string title =
        GetLocalMessage(kErrorTitle) + state_.ProgramTitle + " (" + state_.DialogTitle + ")";
    boxes_.Show(message, title, code == 22 ? kBoxSystemModal : kBoxExclamation + kBoxSystemModal);
}

std::string ApplyDefaultExt(std::string_view fileName, std::string_view defaultExt) {
    if (base::TrimBlanks(fileName).empty()) return std::string(fileName);
    const std::filesystem::path path{std::string(fileName)};
    const std::string name = path.filename().string();
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    return base::PathText(path.parent_path() / (name.substr(0, dot + 1) + std::string(defaultExt)));
}

std::string FirstWord(std::string_view text) {
    return std::string(text.substr(0, text.find(' ')));
}

bool ContainsText(std::string_view text, std::string_view part) {
    if (part.empty()) return !text.empty();
    return text.find(part) != std::string_view::npos;
}

void GetServerPath(FileState& state, std::string_view severPathText) {
    state.ServerDir = std::string(base::TrimBlanks(severPathText));
}

}  // namespace common
