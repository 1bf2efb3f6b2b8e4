// The simulation codes of symbols read straight from symbol library files, the listing of the
// symbols by code, the primitive list and a symbol's simulation data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/design_services.h"
#include "kernel/types.h"

namespace viewer {

/// The code stored in a symbol record: the little-endian number in the four bytes before the first
/// "AI". Nothing when the record has no "AI" with four bytes before it.
[[nodiscard]] std::optional<std::int32_t> ReadSimCode(std::string_view record);

/// A row of the code lists: sign, the magnitude right-aligned in six, two blanks and the name.
[[nodiscard]] std::string CodeRow(std::int32_t code, std::string_view name);

/// One code chosen for the listing, with the symbols found for it.
struct SimCodeSel {
    std::int32_t Code = 0;
    std::string Name;
    std::vector<std::string> Symbols;
    /// The library of each symbol, as code-page text like the rest of the listing.
    std::vector<std::string> Libraries;
};

/// The chosen codes as the code window lists them: rows sorted "+" before "-", then by magnitude.
[[nodiscard]] std::vector<SimCodeSel> SortedCodeChoices(const common::SimModelTable& models);

/// Adds the symbols of one library to the codes chosen; with `allCodes` a code met that was not
/// chosen is added as "unknown". An unreadable library adds nothing.
void ScanSymbolCodes(const std::filesystem::path& library, std::vector<SimCodeSel>& chosen, bool allCodes);

/// The block of one code, without the line break that ends the last line.
[[nodiscard]] std::string CodeBlock(const SimCodeSel& code);

/// The primitive list: the folder, the model files and one row a model.
[[nodiscard]] std::string PrimitiveList(std::string_view folder, std::span<const std::string> modelFiles,
                                        const common::SimModelTable& models);

/// The simulation data of a symbol of the design; empty when the kernel has no such symbol.
[[nodiscard]] std::string SymbolSimInfo(kernel::SymbolId symbol, std::string_view name,
                                        const common::SimModelTable& models);

/// What the library fix did to one library.
struct FixOutcome {
    std::int32_t Saved = 0;
    /// The error code and text that stopped the library, when one did.
    std::int32_t ErrorCode = 0;
    std::string ErrorText;
};

/// Rewrites every symbol of the library through the work id: each entry's pinout text offset less
/// its position, no simulation code and no simulation names.
[[nodiscard]] FixOutcome FixSymbolLibrary(const std::filesystem::path& library, kernel::SymbolId workId);

}  // namespace viewer
