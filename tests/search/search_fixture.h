// Libraries written through our kernel and a scan port that records what the scans report.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/configuration.h"
#include "search/library_scan.h"

namespace search::testing {

struct FixturePart {
    std::string Name;
    /// Package name, then optionally a blank and the information strings joined by byte 128.
    std::string Text;
    /// Group name and symbol, per group; each group gets the pins 1 to PinsPerGroup.
    std::vector<std::pair<std::string, std::string>> Groups;
    int PinsPerGroup = 1;
};

struct FixtureSymbol {
    std::string Name;
    std::int32_t SimCode = 0;
    /// The simulator text item ("code,model,variant"); none when empty.
    std::string SimText;
};

void WritePartLibrary(const std::filesystem::path& path, const std::vector<FixturePart>& parts);
void WriteSymbolLibrary(const std::filesystem::path& path, const std::vector<FixtureSymbol>& symbols);

/// A part text: the package, and the information strings joined by byte 128.
std::string PartText(const std::string& package, const std::vector<std::string>& info);

/// A fresh folder for the running test.
std::filesystem::path FreshFolder(const std::string& name);
void WriteText(const std::filesystem::path& path, const std::string& text);

class RecordingPort : public ScanPort {
  public:
    bool Yield() override {
        ++Yields;
        return CancelAfterYields >= 0 && Yields > CancelAfterYields && Yields <= CancelUntilYields;
    }
    void MissingLibrary(const std::string& path) override { Missing.push_back(path); }
    void UnreadableLibrary(const std::string& path) override { Unreadable.push_back(path); }
    void Progress(const std::string& text) override { Progresses.push_back(text); }
    int Yields = 0;
    /// Cancels from this many yields on; -1 never.
    int CancelAfterYields = -1;
    /// ... up to this many.
    int CancelUntilYields = 1 << 30;
    std::vector<std::string> Missing, Unreadable;
    std::vector<std::string> Progresses;
};

/// A configuration whose library folder is `folder`, with the three search sequences.
common::Configuration ConfigFor(const std::filesystem::path& folder, const std::vector<std::string>& parts,
                                const std::vector<std::string>& symbols = {},
                                const std::vector<std::string>& packages = {});

/// The names of the hits, trimmed, in the order found.
std::vector<std::string> HitNames(const ResultCollector& results);

}  // namespace search::testing
