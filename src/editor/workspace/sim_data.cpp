/*
 * Checks entry names against the pins of the simulation model that a code selects, and works out
 * names for renumbering. CheckSimNames reports what it finds as bits and flags the names to clear;
 * applying them is left to the caller. It works on copies, so the lists passed in stay as they
 * were.
 */
#include "editor/workspace/sim_data.h"

#include <algorithm>

#include "base/text_1252.h"
#include "editor/workspace/comma_tokens.h"

namespace editor {
namespace {

// The first model with the code wins. The pointer refers into `models` and lives no longer than
// that list.
const common::SimModelRec* FindModel(std::span<const common::SimModelRec> models, std::int32_t code) {
    const auto it = std::find_if(models.begin(), models.end(),
                                 [code](const common::SimModelRec& m) { return m.Code == code; });
    return it == models.end() ? nullptr : &*it;
}

std::vector<std::string> PinNames(const common::SimModelRec& model) {
    if (model.Items.empty()) return {};
    CommaList list = ParseCommaTokens(model.Items);
    // Pin names start at the second token; the first is not one of them.
    return {list.CommaTokens.begin() + 1, list.CommaTokens.end()};
}

}  // namespace

SimCheck CheckSimNames(std::int32_t simCode, std::span<const std::string> simNames,
                       std::span<const common::SimModelRec> models) {
    SimCheck check;
    check.Clear.assign(simNames.size(), false);
    std::vector<std::string> pins;
    bool coded = false;
    // No code gives kSimCodeMissing alone, which Incomplete() does not count. A code without a
    // model gives both code bits, 8 + 4 = 12, which it does.
    if (simCode != 0) {
        check.Result |= kSimCodePresent;
        if (const common::SimModelRec* model = FindModel(models, simCode)) {
            coded = true;
            pins = PinNames(*model);
        } else {
            check.Result |= kSimCodeMissing;
        }
    } else {
        check.Result |= kSimCodeMissing;
    }
    // Clearing takes effect at once, so later entries compare against names already cleared.
    std::vector<std::string> names(simNames.begin(), simNames.end());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = base::TrimBlanks(names[i]);
        // Without a model no name is a pin, so every entry is flagged, one with an empty name
        // included.
        const bool isPin = coded && std::find(pins.begin(), pins.end(), name) != pins.end();
        bool clear = !isPin;
        if (!isPin) {
            check.Result |= kSimNameNotAPin;
        } else {
            // With pin A and names "A", "A", the first finds the second and is cleared; the second
            // then meets an empty name and stays.
            for (std::size_t k = 0; k < names.size() && !clear; ++k) clear = k != i && names[k] == name;
            if (clear) check.Result |= kSimNameTwice;
        }
        if (clear) {
            names[i].clear();
            check.Clear[i] = true;
        }
    }
    return check;
}

std::string RenumberedName(std::string_view name, std::int32_t number) {
    const std::string_view trimmed = base::TrimBlanks(name);
    // The empty test must come first, as the next one reads the first character. For number 5, "
    // 12 " becomes "5", while "012" stays because it starts with 0.
    const bool plain = trimmed.empty() || (trimmed[0] >= '1' && trimmed[0] <= '9' &&
                                           std::all_of(trimmed.begin(), trimmed.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; }));
    return plain ? std::to_string(number) : std::string(trimmed);
}

}  // namespace editor
