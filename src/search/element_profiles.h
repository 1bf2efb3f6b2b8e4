// The simulator's element profiles (elements.spc): its circuit elements with their pins, and the
// simulator text item of a symbol that names one of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/types.h"
#include "search/sim_element.h"

namespace common {
class FileService;
struct FileState;
}  // namespace common

namespace search {

struct ElementProfileRec {
    std::string Code;
    std::string Description;
    std::string Model;
    std::string Variant;
    std::int32_t PinCount = 0;
    std::int32_t FirstPin = 0;
    std::int32_t ParamCount = 0;
};

struct ElementPinRec {
    std::int32_t Number = 0;
    std::string Name;
};

/// Both tables from 1; element 0 stays empty. The pins of element k follow those of element k - 1.
struct ElementTables {
    std::vector<ElementProfileRec> ElementTable{ElementProfileRec{}};
    std::vector<ElementPinRec> ElementPinTable{ElementPinRec{}};
};

/// Shows message 120 with the offending line.
using InvalidLineReport = std::function<void(const std::string& line)>;

/// Reads the profile file. Nothing when it cannot be opened or read (the file service has said
/// so) or a line has too few fields (reported). An empty path reads as an empty profile.
[[nodiscard]] std::optional<ElementTables> ParseElementProfiles(common::FileService& files,
                                                                common::FileState& state,
                                                                const std::filesystem::path& path,
                                                                const InvalidLineReport& invalidLine);

/// The index of the first element whose trimmed code, model and variant equal the record's
/// exactly, filling the record's description and counts; 0 when none.
[[nodiscard]] int FindElementProfile(const ElementTables& tables, SimElementRec& record);
/// The element's pin names from 1, with number 0.
[[nodiscard]] SimPinList GetElementPins(const ElementTables& tables, int element);

/// Code, model and variant from the symbol's simulator text item (the first item with status bit
/// 0x20, a text "code,model,variant"); nothing when the symbol has none.
[[nodiscard]] std::optional<SimElementRec> ReadSimTextItem(kernel::SymbolId symbol);

}  // namespace search
