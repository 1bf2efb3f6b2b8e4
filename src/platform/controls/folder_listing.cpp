/*
 * Reads one folder from disk into sorted lists of paths. ListFolder gives the chain of parents and
 * the sub-folders, ListFiles the regular files whose names match. Trouble with the folder itself
 * ends up in an error code, while an entry whose type can't be read is simply left out.
 */
#include "platform/controls/folder_listing.h"

#include <algorithm>

#include "base/private_file.h"
#include "platform/controls/cp1252.h"
#include "platform/controls/wildcard.h"

namespace fs = std::filesystem;

namespace controls {

bool NameBefore(const fs::path& a, const fs::path& b) {
    return CompareNoCase(a.filename().string(), b.filename().string()) < 0;
}

FolderListing ListFolder(const fs::path& folder) {
    FolderListing listing;
    const fs::path absolute = fs::absolute(folder, listing.Error).lexically_normal();
    if (listing.Error) return listing;
    fs::directory_iterator it(absolute, listing.Error);
    if (listing.Error) return listing;
    // A failed increment turns the iterator into the end, so the loop stops and the error is
    // checked again after it.
    for (const fs::directory_iterator end; it != end; it.increment(listing.Error)) {
        std::error_code entryError;
        if (it->is_directory(entryError)) listing.Children.push_back(it->path());
    }
    if (listing.Error) return listing;
    std::sort(listing.Children.begin(), listing.Children.end(), NameBefore);
    // "/home/x" gives "/", "/home" and "/home/x".
    fs::path walk;
    for (const fs::path& part : absolute) {
        // "/home/x/" ends in an empty part, which would list the same folder twice.
        if (part.empty()) continue;
        walk /= part;
        listing.Parents.push_back(walk);
    }
    if (listing.Parents.empty()) listing.Parents.push_back(absolute.root_path());
    return listing;
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view patterns, std::error_code& error) {
    // What killed writers left would otherwise lie in the folder until a library there is opened.
    base::RemoveLeftovers(folder);
    std::vector<fs::path> files;
    fs::directory_iterator it(folder, error);
    if (error) return files;
    // When reading breaks off here, the files found so far are returned with the error set.
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        std::error_code entryError;
        if (it->is_regular_file(entryError) && MatchesPattern(it->path().filename().string(), patterns))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end(), NameBefore);
    return files;
}

}  // namespace controls
