// Builds the sample libraries and the sample design through the kernel's face from their sources.
#pragma once

#include <filesystem>
#include <string>

namespace samples {

struct BuildCounts {
    int Symbols = 0;
    int Packages = 0;
    int Padstacks = 0;
    int Parts = 0;
    int Components = 0;
};

/// Reads symbols.txt, padstacks.txt, packages.txt, parts.txt and design.txt in `source`, copies the
/// model tables (*.DLL) and writes SYMBOLS.SYMBOL, PADSTACK.PADSTACK, PACKAGES.PACKAGE, SAMPLE.PART
/// and SAMPLE.QPB into `output`. Needs a live kernel state. False and "file:line: what" on bad input.
bool BuildSamples(const std::filesystem::path& source, const std::filesystem::path& output,
                  BuildCounts& counts, std::string& error);

}  // namespace samples
