/*
 * Moves the wizard's state from page to page and decides whether a step may pass. The first page's
 * values size the pad table, the two Leave functions check them, and `SetUpPadsGrid` fills the
 * table once a padstack is chosen. `PadGridBuilt` links them: a changed table or tracked parameter
 * clears it, and while it is clear, leaving the dimensions page asks for the padstack dialog.
 */
#include "editor/wizards/package/wizard_flow.h"

#include <algorithm>

#include "editor/wizards/package/pad_sides.h"

namespace editor::wizards {

void TakeFirstPageValues(WizardState& state, std::int32_t pinCount, std::int32_t packageType) {
    // Pads are indexed from 1 and slot 0 is spare, so 8 pins need 9 records. A negative count is
    // taken as 0 and leaves one record.
    const bool changed = pinCount != state.Params.PinCount || packageType != state.Params.PackageType ||
                         state.Pads.size() != static_cast<std::size_t>(std::max(pinCount, 0)) + 1;
    state.Params.PinCount = pinCount;
    state.Params.PackageType = packageType;
    if (!changed) return;
    state.Pads.assign(static_cast<std::size_t>(std::max(pinCount, 0)) + 1, WizardPadRec{});
    state.PadGridBuilt = false;
}

PageStep LeaveNamePage(WizardState& state) {
    state.PackageName = KeptPackageName(state.PackageName);
    if (state.PackageName.empty()) return {false, 0, WizardField::PackageName, false};
    if (state.Params.PinCount < 1) return {false, 0, WizardField::PinCount, false};
    if (const auto message = CheckFirstPagePins(state.Params.PackageType, state.Params.PinCount))
        return {false, *message, WizardField::None, false};
    // Reached only after every check has passed, so a refused page does not alter the remembered
    // parameters.
    if (!state.Memory.TrackParamChanges(state.PackageName, state.Params.PackageType, state.Params.PinCount))
        state.PadGridBuilt = false;
    return {true, 0, WizardField::None, false};
}

PageStep LeaveDimensionsPage(const WizardState& state) {
    std::optional<std::int32_t> message;
    if (state.Params.PackageType == kPinGridArray)
        message = CheckBottomRowPins(state.Params.PinCount, state.Params.BottomRowPins);
    if (state.Params.PackageType == kToSeries) message = CheckTOPackage(state.Params);
    if (message) return {false, *message, WizardField::None, false};
    // The default step: not passed, with neither message nor field to focus.
    if (state.Params.PinCount == 0) return {};
    return {true, 0, WizardField::None, !state.PadGridBuilt};
}

bool SetUpPadsGrid(WizardState& state, const std::optional<PadstackChoice>& choice) {
    if (!choice) return false;
    const std::int32_t n = state.Params.PinCount;
    if (!AssignChoice(*choice, false, state.ExplicitPads, state.Pads, 1, n)) return false;
    // Cleared for every pad first; only the T.O type then gets rotations of its own.
    for (std::int32_t i = 1; i <= n; ++i) state.Pads[static_cast<std::size_t>(i)].PadRotation = 0;
    AssignPlccSides(state.Params, state.Pads);
    if (state.Params.PackageType == kToSeries) SetToRotations(state.Pads, n, state.Params.PadAngleStep);
    state.PadGridBuilt = true;
    return true;
}

void ResetWizard(WizardState& state) {
    const PackageParams kept = state.Params;
    state.Params = {};
    state.Params.CaseDiameter = kept.CaseDiameter;
    state.Params.PadCircleRadius = kept.PadCircleRadius;
    state.Params.PadAngleStep = kept.PadAngleStep;
    state.PackageName.clear();
    state.Pads.clear();
    state.PadGridBuilt = false;
    state.ExplicitPads = false;
    state.Memory = {};
}

}  // namespace editor::wizards
