/*
 * Gathers listing lines in memory and passes them in blocks to a writer that replaces the target
 * only on commit. Open must succeed before lines are written; Close flushes the rest and commits,
 * while Discard drops everything uncommitted. The failure flag stays set and the first error
 * number is kept, so a Close after a failed write still returns false.
 */
#include "listgen/listing_file.h"

#include <cerrno>
#include <system_error>
#include <utility>

namespace listgen {
namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

// Through a link, the listing replaces the file the link names and the link stays.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code error;
    const auto resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path : resolved;
}

}  // namespace

ListingFile::ListingFile(std::filesystem::path path) : path_(std::move(path)) {}

ListingFile::~ListingFile() = default;  // an unclosed listing leaves no trace

bool ListingFile::Open() {
    const auto target = Resolved(path_);
    std::error_code error;
    const auto status = std::filesystem::status(target, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Fail(std::filesystem::is_directory(status) ? EISDIR : EINVAL);
        return false;
    }
    file_ = std::make_unique<base::SafeFile>(target);
    if (file_->Ok()) return true;
    Fail(file_->ErrorNumber());
    file_.reset();
    return false;
}

bool ListingFile::WriteLine(std::string_view line) {
    if (!file_) {
        failed_ = true;
        return false;
    }
    buffer_.append(line);
    return buffer_.size() < kBufferBytes || Flush();
}

bool ListingFile::Flush() {
    if (file_->Write(buffer_)) {
        buffer_.clear();
        return true;
    }
    // The error number is read before Discard, which destroys the object that holds it.
    Fail(file_->ErrorNumber());
    Discard();
    return false;
}

bool ListingFile::Close() {
    // With no file open, for instance after Discard, nothing is committed and the result only
    // tells whether an earlier step failed.
    if (!file_) return !failed_;
    if (!Flush()) return false;
    const bool committed = file_->Commit();
    if (!committed) Fail(file_->ErrorNumber());
    durable_ = file_->Durable();
    file_.reset();
    return committed;
}

void ListingFile::Discard() {
    file_.reset();
    buffer_.clear();
}

void ListingFile::Fail(int error) {
    failed_ = true;
    if (error_ == 0) error_ = error;
}

}  // namespace listgen
