// The scans over the libraries of a search sequence, reading the library files directly. Each
// walks the libraries in sequence order and the entries in directory order, stops at the result
// limit or at Cancel with a note, and gives back its hits.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/configuration.h"
#include "search/name_pattern.h"
#include "search/search_results.h"

namespace search {

/// What a scan asks of the window it runs in.
class ScanPort {
  public:
    virtual ~ScanPort() = default;
    /// Lets pending window events run; true once the user has cancelled the search.
    virtual bool Yield() = 0;
    /// A library of the sequence that cannot be opened ("Library File: ... not found"); the path
    /// comes as code-page text, as the box shows it.
    virtual void MissingLibrary(const std::string& path) = 0;
    /// A library of the sequence that is there but can't be read, such as one cut short ("Can't
    /// open library: ..."); the path as for MissingLibrary.
    virtual void UnreadableLibrary(const std::string& path) = 0;
    virtual void Progress(const std::string& text) = 0;
};

enum class SearchKind : int { Parts = 0, Symbols = 1, Packages = 2 };

struct ScanScope {
    const common::Configuration& Config;
    ScanPort& Port;
};

struct ScanOutcome {
    ResultCollector Results;
    /// " (Not all Libs Scanned!)" once the scan stopped early.
    std::string Note;
    /// The search could not start (its reference library is missing): nothing to show.
    bool Aborted = false;
};

/// The text of a library's path as the scans name it and a picked hit carries it.
[[nodiscard]] std::string LibraryPathText(const common::Configuration& config, std::string_view library);
/// The library a package sequence entry names: STD.LAY is read as STD.PACKAGE.
[[nodiscard]] std::string PackageLibraryName(std::string_view entry);
/// Each information string followed by one blank.
[[nodiscard]] std::string RemarksOf(std::string_view partData);

[[nodiscard]] ScanOutcome SearchByName(const ScanScope& scope, SearchKind kind, const NamePattern& pattern,
                                       bool matchCase);
/// `field`: 1 full name, 2 external index code, 3 simulation reference.
[[nodiscard]] ScanOutcome SearchPartInfo(const ScanScope& scope, int field, const NamePattern& pattern,
                                         bool matchCase);
/// The parts whose groups use one of the symbols (usage kind 0) or whose package is one of the
/// names (usage kind 1); a part is listed once for each name it matches.
[[nodiscard]] ScanOutcome SearchPartUsage(const ScanScope& scope, int usageKind,
                                          const std::vector<std::string>& names);
/// The parts with the pinout and gating of the named part in the library at that path.
[[nodiscard]] ScanOutcome SearchAliases(const ScanScope& scope, std::string_view partName,
                                        std::string_view libraryPath);
/// The symbols whose stored mixed-mode simulation code is the code; nothing scanned for code 0.
[[nodiscard]] ScanOutcome SearchSimCode(const ScanScope& scope, std::int32_t code);
/// The symbols whose simulator text item names the element (letter case and outer blanks aside).
/// Each candidate is loaded under the work id -30 and deleted again.
[[nodiscard]] ScanOutcome SearchSimElement(const ScanScope& scope, std::string_view code,
                                           std::string_view model, std::string_view variant);

}  // namespace search
