/*
 * Checks how a list of places is put together from a home folder, a library folder and mount-table
 * text, and how a folder is matched to one of them. The mount table is passed in as a string, so
 * the results don't depend on the machine. PlaceOf returns an index, so its expected values follow
 * from the list's order: root, home, library folder, then volumes.
 */
#include "editor/dialogs/library_places.h"

#include <gtest/gtest.h>

namespace editor::dialogs {
namespace {

std::vector<std::string> Paths(const std::vector<LibraryPlace>& places) {
    std::vector<std::string> paths;
    for (const auto& place : places) paths.push_back(place.Path.string());
    return paths;
}

TEST(LibraryPlaces, RootHomeLibraryFolderAndMountedVolumes) {
    // A blank in a mount path is written as octal 040. The proc, tmpfs and /boot lines, the
    // repeated /mnt/libs and the malformed last line add no place.
    const char* mounts =
        "/dev/sda1 / ext4 rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "/dev/sdb1 /media/ann/USB\\040STICK vfat rw 0 0\n"
        "/dev/sdc1 /mnt/libs ext4 rw 0 0\n"
        "tmpfs /mnt/scratch tmpfs rw 0 0\n"
        "/dev/sdd1 /boot ext4 rw 0 0\n"
        "/dev/sde1 /run/media/ann/DISK ext4 rw 0 0\n"
        "/dev/sdc1 /mnt/libs ext4 rw 0 0\n"
        "broken\n";
    const auto places = LibraryPlaces("/home/ann", "/opt/zuz/LIB/", mounts);
    EXPECT_EQ(Paths(places),
              (std::vector<std::string>{"/", "/home/ann", "/opt/zuz/LIB", "/media/ann/USB STICK", "/mnt/libs",
                                        "/run/media/ann/DISK"}));
    EXPECT_EQ(places[1].Label, "~ /home/ann");
    EXPECT_EQ(PlaceOf(places, "/opt/zuz/LIB/"), 2U);
}

TEST(LibraryPlaces, EmptyOrRelativeOrRepeatedPlacesAreLeftOut) {
    EXPECT_EQ(Paths(LibraryPlaces("", "LIB", "")), std::vector<std::string>{"/"});
    EXPECT_EQ(Paths(LibraryPlaces("/home/ann", "/home/ann", "")),
              (std::vector<std::string>{"/", "/home/ann"}));
}

TEST(LibraryPlaces, AFolderBelongsToItsDeepestPlace) {
    const auto places = LibraryPlaces("/home/ann", "/home/ann/LIB", "/dev/sdb1 /media/usb vfat rw 0 0\n");
    struct Case {
        const char* Folder;
        std::size_t Place;
    };
    // Whole path components count, so LIBRARY falls under the home folder and not under LIB. The
    // last folder resolves to one beside home, which leaves it to root.
    for (const Case& c :
         {Case{"/home/ann/LIB/old", 2}, Case{"/home/ann/LIB", 2}, Case{"/home/ann/LIBRARY", 1},
          Case{"/media/usb/x", 3}, Case{"/etc", 0}, Case{"/home/ann/../bob", 0}})
        EXPECT_EQ(PlaceOf(places, c.Folder), c.Place) << c.Folder;
}

}  // namespace
}  // namespace editor::dialogs
