/*
 * Writes a padstack dialog's result into pad records and works out pad rotations in whole degrees.
 * AssignChoice filters out cancelled and empty choices, limits the pad range to the table and
 * calls StorePadChoice for each pad left.
 */
#include "editor/wizards/package/pad_choice.h"

#include <algorithm>
#include <cmath>

#include "editor/wizards/package/package_layout.h"

namespace editor::wizards {
namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void StorePadChoice(const PadstackChoice& choice, std::int32_t rotation, WizardPadRec& pad) {
    pad.PadstackRef = choice.ChosenPadstackRef;
    pad.PadstackLibrary = choice.ChosenPadstackLibrary;
    pad.HoleDiameter = choice.ChosenHoleDiameter;
    pad.HoleCategory = choice.ChosenHoleCategory;
    pad.PadAirgap = choice.ChosenAirgap;
    pad.HrfItems = choice.ChosenHrfItems;
    pad.LayerRows = choice.ChosenLayerRows;
    pad.PadstackKind = choice.ChosenPadstackKind;
    pad.SeparateSizes = choice.ChosenSeparateSizes;
    pad.PadRotation = rotation;
    if (pad.PadstackKind == kExplicitPadstack) pad.PadstackRef.clear();
    // The row count tells which of the two layer tables the choice filled. The X and Y table
    // supplies only the first 16 slots.
    if (choice.ChosenLayerRows > kXYLayerRows) {
        pad.PadLayers = choice.ChosenLayers;
    } else {
        std::copy_n(choice.ChosenLayersXY.begin(), kXYLayerRows, pad.PadLayers.begin());
    }
    for (WizardLayerShape& shape : pad.PadLayers) shape.ShapeName = Trimmed(shape.ShapeName);
}

bool AssignChoice(const PadstackChoice& choice, bool cancelled, bool explicitChoice, PadTable& pads,
                  std::int32_t first, std::int32_t last) {
    if (cancelled) return false;
    if (!explicitChoice && Trimmed(choice.ChosenPadstackName).empty()) return false;
    // Element 0 is no pad, so a table of 11 elements turns a request for 0 to 50 into pads 1 to
    // 10. An empty table gives top = -1 and changes nothing.
    const std::int32_t top = static_cast<std::int32_t>(pads.size()) - 1;
    first = std::max(first, 1);
    last = std::min(last, top);
    if (first > last) return false;
    // Each pad's own rotation is passed back in, so a new padstack does not turn it.
    for (std::int32_t i = first; i <= last; ++i) StorePadChoice(choice, pads[i].PadRotation, pads[i]);
    return true;
}

void SetToRotations(PadTable& pads, std::int32_t pinCount, double padAngleStep) {
    // Rounded before multiplying: a step of 51.43 becomes 51 and pad 3 stands at 102.
    const std::int64_t step = RoundWhole(padAngleStep);
    for (std::int32_t i = 1; i <= pinCount; ++i)
        pads[i].PadRotation = static_cast<std::int32_t>((i - 1) * step);
}

std::int32_t ReadPadRotation(double typed, bool& accepted) {
    // The range is tested before rounding, so 0.7 is refused although it would round to 1.
    accepted = std::isfinite(typed) && typed >= 1 && typed <= 360;
    return accepted ? static_cast<std::int32_t>(RoundWhole(typed)) : 0;
}

}  // namespace editor::wizards
