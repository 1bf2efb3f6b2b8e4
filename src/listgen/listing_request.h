// What a listing run is asked to do, and what it needs from the window around it.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace listgen {

enum class ListKind { Parts = 0, Symbols = 1, Packages = 2 };

/// A localised text: the default and its message id give the text to show or write.
using LocalText = std::function<std::string(std::string_view defaultText, int id)>;

struct LibraryChoice {
    std::string Name;
    bool Selected = false;
};

struct ListingRequest {
    ListKind Kind = ListKind::Parts;
    /// The four format boxes. Parts: package, groups, symbols, library check. Symbols: code,
    /// used-in list, library name. Packages: used-in list, library name.
    std::array<bool, 4> OptionChecked{};
    bool SimCodeColumn = false;
    bool UsedInColumn = false;
    bool ListAllFiles = true;
    /// Parts, symbols and packages folders.
    std::array<std::filesystem::path, 3> LibFolders;
    /// The library files of the listed kind, in the order the file list shows them.
    std::vector<LibraryChoice> Files;
    std::vector<std::string> PartLibFiles;
    std::vector<std::string> SymbolLibFiles;
    std::vector<std::string> PackageLibFiles;

    [[nodiscard]] bool Listed(const LibraryChoice& file) const { return ListAllFiles || file.Selected; }
};

struct RunHooks {
    /// Lets pending window events run; a Cancel click is served there.
    std::function<void()> PumpEvents;
    std::function<bool()> StopRequested;
    std::function<void(const std::string&)> Caption;
    /// The progress bar's value, 0 to 100.
    std::function<void(int)> ShowProgress;
    LocalText Local;
};

/// Names looked up as texts or as views of them alike.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;

/// The entry names of a symbol or package library. Libraries that cannot be opened hold nothing.
class LibraryLookup {
  public:
    virtual ~LibraryLookup() = default;
    [[nodiscard]] virtual const NameSet& Names(const std::filesystem::path& library) = 0;
};

}  // namespace listgen
