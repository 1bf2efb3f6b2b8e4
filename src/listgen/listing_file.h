// The listing file on disk. The lines go to a temporary file beside it, which takes the listing's
// name only once it is whole on disk: a run that fails leaves the file that was there as it was.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/safe_write.h"
#include "listgen/list_lines.h"

namespace listgen {

class ListingFile final : public LineSink {
  public:
    explicit ListingFile(std::filesystem::path path);
    ~ListingFile() override;
    ListingFile(const ListingFile&) = delete;
    ListingFile& operator=(const ListingFile&) = delete;

    /// Starts the listing; refuses a path that names anything but a regular file (a pipe, a device,
    /// a folder), which could never be replaced or would never return.
    [[nodiscard]] bool Open();
    [[nodiscard]] bool WriteLine(std::string_view line) override;
    /// Puts the lines written in place of the file at the path; false, with that file as it was,
    /// when they did not reach the disk.
    [[nodiscard]] bool Close();
    /// False after a close that put the lines in place but could not sync the file's folder.
    [[nodiscard]] bool Durable() const { return durable_; }
    /// Drops the lines written; the file at the path stays as it was.
    void Discard();

    [[nodiscard]] bool IsOpen() const { return file_ != nullptr; }
    [[nodiscard]] bool Failed() const { return failed_; }
    /// The system's error number of the failure, 0 when there was none.
    [[nodiscard]] int Error() const { return error_; }
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

  private:
    bool Flush();
    void Fail(int error);

    std::filesystem::path path_;
    std::unique_ptr<base::SafeFile> file_;
    std::string buffer_;
    bool failed_ = false;
    bool durable_ = true;
    int error_ = 0;
};

}  // namespace listgen
