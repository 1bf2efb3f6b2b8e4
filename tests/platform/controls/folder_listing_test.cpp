/*
 * Checks the two listings behind the folder controls: ListFolder gives the chain of parents and
 * the subfolders of a path, ListFiles the files that match a pattern. Failures come back through
 * Ok or an error code. ListFiles also deletes leftovers of interrupted writes, so it can change
 * the folder it reads.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/controls/folder_listing.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace controls {
namespace {

TEST(FolderListing, ShowsParentsFromTheRootAndChildrenInOrder) {
    support::TempFolder root;
    for (const char* name : {"beta", "Alpha", "gamma"}) fs::create_directory(root.Path() / name);
    // A file must not appear among the children, which are folders only.
    std::ofstream(root.Path() / "file.lib") << "x";
    const FolderListing listing = ListFolder(root.Path());
    ASSERT_TRUE(listing.Ok());
    EXPECT_EQ(listing.Parents.front(), fs::path("/"));
    EXPECT_EQ(listing.Parents.back(), root.Path());
    ASSERT_EQ(listing.Children.size(), 3u);
    EXPECT_EQ(listing.Children[0].filename(), "Alpha");
    EXPECT_EQ(listing.Children[2].filename(), "gamma");
}

TEST(FolderListing, TheRootIsItsOwnOnlyParent) {
    const FolderListing listing = ListFolder("/");
    ASSERT_TRUE(listing.Ok());
    EXPECT_EQ(listing.Parents, (std::vector<fs::path>{"/"}));
}

TEST(FolderListing, AnUnreadableFolderFails) {
    EXPECT_FALSE(ListFolder("/no/such/folder/here").Ok());
    std::error_code error;
    EXPECT_TRUE(ListFiles("/no/such/folder/here", "*", error).empty());
    EXPECT_TRUE(error);
}

TEST(FolderListing, FilesMatchThePatternAndSortIgnoringCase) {
    support::TempFolder root;
    for (const char* name : {"b.LIB", "a.lib", "C.lib", "d.txt"}) std::ofstream(root.Path() / name) << "x";
    // The name fits the pattern, but a folder is not a file and stays out.
    fs::create_directory(root.Path() / "e.lib");
    std::error_code error;
    const auto files = ListFiles(root.Path(), "*.lib", error);
    ASSERT_FALSE(error);
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(file.filename().string());
    // By byte order C.lib would come first, as capitals sort before small letters.
    EXPECT_EQ(names, (std::vector<std::string>{"a.lib", "b.LIB", "C.lib"}));
}

TEST(FolderListing, AListingRemovesWhatKilledWritersLeftThere) {
    support::TempFolder root;
    // Neither leftover matches *.lib, yet both must go: the clean-up does not depend on the
    // pattern.
    for (const char* name : {"NEW.PART.new~12", "NEW.PART.batch~12", "a.lib"})
        std::ofstream(root.Path() / name) << "x";
    std::error_code error;
    EXPECT_EQ(ListFiles(root.Path(), "*.lib", error).size(), 1u);
    EXPECT_FALSE(fs::exists(root.Path() / "NEW.PART.new~12"));
    EXPECT_FALSE(fs::exists(root.Path() / "NEW.PART.batch~12"));
}

}  // namespace
}  // namespace controls
