/*
 * Builds the list of places from fixed folders and the mount table, and finds the place a folder
 * belongs to. Every candidate goes through `Add`, which normalises the path and drops repeats, so
 * paths can be compared component by component afterwards. The root is added first and so has
 * index 0, which `PlaceOf` relies on as its fallback.
 */
#include "editor/dialogs/library_places.h"

#include <algorithm>
#include <sstream>

namespace editor::dialogs {
namespace {

namespace fs = std::filesystem;

/// The mount table writes blanks, tabs and backslashes of a path as three octal digits.
std::string Unescape(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto digit = [&field](std::size_t at) { return field[at] >= '0' && field[at] <= '7'; };
        // The length test comes before the digit tests and keeps them inside the field. "\040"
        // gives 0 * 64 + 4 * 8 + 0 = 32, a blank; a backslash without three octal digits after it
        // is copied as it is.
        const bool octal =
            field[i] == '\\' && i + 3 < field.size() && digit(i + 1) && digit(i + 2) && digit(i + 3);
        if (octal) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// Compares whole path components, so "/media2" is not below "/media". A path counts as below
// itself.
bool IsBelow(const fs::path& path, const fs::path& folder) {
    const auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

bool IsVolume(const std::string& device, const fs::path& mountPoint) {
    if (device.rfind("/dev/", 0) != 0) return false;
    for (const char* root : {"/media", "/mnt", "/run/media"})
        if (IsBelow(mountPoint, root) && mountPoint != fs::path(root)) return true;
    return false;
}

void Add(std::vector<LibraryPlace>& places, std::string label, const fs::path& path) {
    if (path.empty() || !path.is_absolute()) return;
    fs::path clean = path.lexically_normal();
    // A trailing slash leaves an empty last component, which would defeat both the repeat test and
    // `IsBelow`. The root has no file name either, but must stay as it is.
    if (!clean.has_filename() && clean != clean.root_path()) clean = clean.parent_path();  // "LIB/"
    const auto same = [&clean](const LibraryPlace& place) { return place.Path == clean; };
    // The first label wins: a library folder equal to the home keeps the "~ " entry.
    if (std::any_of(places.begin(), places.end(), same)) return;
    places.push_back({std::move(label), clean});
}

}  // namespace

std::vector<LibraryPlace> LibraryPlaces(const fs::path& home, const fs::path& libraryFolder,
                                        std::string_view mountTable) {
    std::vector<LibraryPlace> places;
    Add(places, "/", "/");
    Add(places, "~ " + home.string(), home);
    Add(places, libraryFolder.string(), libraryFolder);
    std::istringstream lines{std::string(mountTable)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string device;
        std::string point;
        if (!(fields >> device >> point)) continue;
        // Unescaping has to wait until the line is split, since a decoded blank would end the
        // field early.
        const fs::path mountPoint = Unescape(point);
        if (IsVolume(device, mountPoint)) Add(places, mountPoint.string(), mountPoint);
    }
    return places;
}

std::size_t PlaceOf(const std::vector<LibraryPlace>& places, const fs::path& folder) {
    std::size_t best = 0;
    std::size_t bestDepth = 0;
    const fs::path clean = folder.lexically_normal();
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Depth counts components, the root being one: for "/media/usb/LIB" the place "/" has
        // depth 1 and "/media/usb" depth 3, so the latter wins. A relative folder matches no place
        // and yields 0, as does an empty list, where 0 is not a valid index.
        const auto depth =
            static_cast<std::size_t>(std::distance(places[i].Path.begin(), places[i].Path.end()));
        if (IsBelow(clean, places[i].Path) && depth > bestDepth) {
            best = i;
            bestDepth = depth;
        }
    }
    return best;
}

}  // namespace editor::dialogs
