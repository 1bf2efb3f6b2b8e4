// What a padstack dialog chose, copied into the records of the pads it was chosen for, and the
// rotations of the pads page.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/wizards/package/package_params.h"

namespace editor::wizards {

/// The result of the padstack selection or creation dialog.
struct PadstackChoice {
    std::string ChosenPadstackName;
    std::string ChosenPadstackRef;
    std::string ChosenPadstackLibrary;
    std::int32_t ChosenPadstackKind = kExplicitPadstack;
    std::int32_t ChosenHoleDiameter = 0;
    std::int32_t ChosenHoleCategory = 0;
    std::int32_t ChosenAirgap = 0;
    std::int32_t ChosenHrfItems = 0;
    std::int32_t ChosenLayerRows = 0;
    std::int32_t ChosenSeparateSizes = 0;
    std::array<WizardLayerShape, kLayerSlots> ChosenLayers{};    // one size a layer
    std::array<WizardLayerShape, kLayerSlots> ChosenLayersXY{};  // X and Y sizes
};

/// The layer grid of a padstack with one size a layer has more than 16 rows.
inline constexpr std::int32_t kXYLayerRows = 16;

/// Copies the choice into a pad, the library path whole. An explicit choice clears any reference
/// an earlier library choice left, so that the pad is built from its description.
void StorePadChoice(const PadstackChoice& choice, std::int32_t rotation, WizardPadRec& pad);

/// Gives the choice to pads first..last, unless the dialog was cancelled or chose nothing; true
/// when the pads changed.
bool AssignChoice(const PadstackChoice& choice, bool cancelled, bool explicitChoice, PadTable& pads,
                  std::int32_t first, std::int32_t last);

/// Rotations 0, step, 2 x step ... of a T.O package, the step in whole degrees.
void SetToRotations(PadTable& pads, std::int32_t pinCount, double padAngleStep);

/// The rotation typed in the pads page: 1 to 360 degrees, rounded; anything else becomes 0 and is
/// refused (a beep), which `accepted` reports.
[[nodiscard]] std::int32_t ReadPadRotation(double typed, bool& accepted);

}  // namespace editor::wizards
