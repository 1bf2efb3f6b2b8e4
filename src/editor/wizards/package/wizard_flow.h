// The wizard's state between its pages and the rules for moving on, apart from any window: what
// the first page takes, what each Next checks, when the padstack dialog must come up, and what
// Cancel and Finish reset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/wizards/package/package_checks.h"
#include "editor/wizards/package/package_params.h"
#include "editor/wizards/package/pad_choice.h"

namespace editor::wizards {

enum class WizardField { None, PackageName, PinCount };

struct WizardState {
    std::string PackageName;
    PackageParams Params;
    PadTable Pads;
    bool PadGridBuilt = false;
    bool ExplicitPads = false;
    ParamMemory Memory;
    OutlineOffsets Offsets;
};

struct PageStep {
    bool Passed = false;
    std::int32_t Message = 0;               // shown when not 0
    WizardField Focus = WizardField::None;  // where the user must fill in, without a message
    bool PadstackDialog = false;            // the pads must be given a padstack first
};

/// The pin count and type of the first page, and a fresh pad table when either changed. A fresh
/// table holds no padstacks, so the pads page must be built again.
void TakeFirstPageValues(WizardState& state, std::int32_t pinCount, std::int32_t packageType);

/// Next on the first page.
[[nodiscard]] PageStep LeaveNamePage(WizardState& state);

/// Next on the dimensions page, after its fields were taken.
[[nodiscard]] PageStep LeaveDimensionsPage(const WizardState& state);

/// The padstack chosen or created for every pad when the pads page is first built; nothing when
/// the dialog was cancelled, which keeps the dimensions page.
[[nodiscard]] bool SetUpPadsGrid(WizardState& state, const std::optional<PadstackChoice>& choice);

/// What Cancel and Finish reset; the T.O values stay for the next run.
void ResetWizard(WizardState& state);

}  // namespace editor::wizards
