// The listing file on disk. A write, flush or close that fails closes the file and removes it when
// this run made it; a file that was there before is never removed.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "listgen/list_lines.h"

namespace listgen {

class ListingFile final : public LineSink {
  public:
    explicit ListingFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~ListingFile() override;
    ListingFile(const ListingFile&) = delete;
    ListingFile& operator=(const ListingFile&) = delete;

    /// Creates the file, or empties it when it exists.
    [[nodiscard]] bool Open();
    [[nodiscard]] bool WriteLine(std::string_view line) override;
    /// Flushes and closes, keeping the file; false, with the file removed when this run made it,
    /// when the data did not reach the disk.
    [[nodiscard]] bool Close();

    [[nodiscard]] bool IsOpen() const { return file_ != nullptr; }
    [[nodiscard]] bool Failed() const { return failed_; }
    /// The system's error number of the failure, 0 when there was none.
    [[nodiscard]] int Error() const { return error_; }
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

  private:
    void Abandon();

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool madeByThisRun_ = false;
    bool failed_ = false;
    int error_ = 0;
};

}  // namespace listgen
