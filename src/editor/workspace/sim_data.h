// The simulation data of a symbol and the names of its entries, judged without the kernel.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/design_services.h"

namespace editor {

enum SimCheckBits : std::int32_t {
    kSimNameNotAPin = 1,
    kSimNameTwice = 2,
    kSimCodeMissing = 4,
    kSimCodePresent = 8,
};

/// What one pass of the check finds, and which entries (by position in the given list) lose their
/// simulation name. Of two entries with the same valid name the earlier loses it.
struct SimCheck {
    std::int32_t Result = 0;
    std::vector<bool> Clear;

    /// The symbol has a code and something about it is wrong.
    [[nodiscard]] bool Incomplete() const {
        return (Result & kSimCodePresent) != 0 &&
               (Result & (kSimNameNotAPin | kSimNameTwice | kSimCodeMissing)) != 0;
    }
};

/// One pass over the entries' simulation names, changing nothing.
[[nodiscard]] SimCheck CheckSimNames(std::int32_t simCode, std::span<const std::string> simNames,
                                     std::span<const common::SimModelRec> models);

/// The name an entry keeps when entries are renumbered: a plain number ("12", or nothing) becomes the
/// entry's number; any other name ("A1", "012", "0") is kept without its outer blanks.
[[nodiscard]] std::string RenumberedName(std::string_view name, std::int32_t number);

}  // namespace editor
