#include "listgen/listing_file.h"

#include <cerrno>
#include <system_error>

namespace listgen {

ListingFile::~ListingFile() {
    if (file_) std::fclose(file_);
}

bool ListingFile::Open() {
    std::error_code error;
    madeByThisRun_ = !std::filesystem::exists(path_, error);
    file_ = std::fopen(path_.c_str(), "wb");
    failed_ = file_ == nullptr;
    if (failed_) error_ = errno;
    return !failed_;
}

bool ListingFile::WriteLine(std::string_view line) {
    if (!file_) {
        failed_ = true;
        return false;
    }
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size()) {
        error_ = errno;
        Abandon();
        return false;
    }
    return true;
}

bool ListingFile::Close() {
    if (!file_) return !failed_;
    const bool flushed = std::fflush(file_) == 0;
    if (!flushed) error_ = errno;
    const bool closed = std::fclose(file_) == 0;
    if (!closed && flushed) error_ = errno;
    file_ = nullptr;
    if (flushed && closed) return true;
    failed_ = true;
    if (madeByThisRun_) {
        std::error_code error;
        std::filesystem::remove(path_, error);
    }
    return false;
}

void ListingFile::Abandon() {
    std::fclose(file_);
    file_ = nullptr;
    failed_ = true;
    if (madeByThisRun_) {
        std::error_code error;
        std::filesystem::remove(path_, error);
    }
}

}  // namespace listgen
