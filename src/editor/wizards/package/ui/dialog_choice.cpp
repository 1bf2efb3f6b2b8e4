/*
 * Translates the results of the two padstack dialogs into one PadstackChoice. A selection carries
 * a name, reference and library; a creation carries the hole, air gap and layer table instead and
 * is marked explicit. Both return nothing when cancelled, so the caller has no choice to copy.
 */
#include "editor/wizards/package/ui/dialog_choice.h"

#include <algorithm>

namespace editor::wizards::ui {
namespace {

// The dialog's shape names as the explicit padstack builder reads them.
std::string ShapeName(const std::string& shape) {
    // The match is exact, and a name other than these two becomes a rectangle.
    if (shape == "Round") return "ROUND";
    if (shape == "Line") return "LINE";
    return "RECT";
}

}  // namespace

std::optional<PadstackChoice> ChoiceFromSelection(const dialogs::ui::PadstackSelectResult& result) {
    if (result.Cancelled || result.PadstackChoiceCancelled != 0 || result.PadstackChoiceName.empty())
        return std::nullopt;
    PadstackChoice choice;
    choice.ChosenPadstackName = result.PadstackChoiceName;
    choice.ChosenPadstackRef = result.PadstackChoiceText;
    choice.ChosenPadstackLibrary = result.PadstackChoiceLibrary;
    // A source other than kSymbolPadstack counts as a library.
    choice.ChosenPadstackKind =
        result.PadstackChoiceSource == kSymbolPadstack ? kSymbolPadstack : kLibraryPadstack;
    choice.ChosenHoleDiameter = result.PadstackChoiceHole;
    choice.ChosenHoleCategory = result.PadstackChoiceHoleCat;
    return choice;
}

std::optional<PadstackChoice> ChoiceFromCreation(const dialogs::ui::PadstackCreateResult& result) {
    if (result.Cancelled) return std::nullopt;
    const dialogs::PadstackSpec& spec = result.Spec;
    PadstackChoice choice;
    choice.ChosenPadstackKind = kExplicitPadstack;
    // A surface pad has no hole, so its hole and, below, its Hrf choice are forced to 0 whatever
    // the spec holds.
    choice.ChosenHoleDiameter = result.Smd ? 0 : spec.Hole;
    choice.ChosenHoleCategory = result.HoleCategory;
    choice.ChosenAirgap = spec.Airgap;
    choice.ChosenHrfItems = !result.Smd && spec.MakeHrf ? 1 : 0;
    choice.ChosenSeparateSizes = result.Smd ? 1 : 0;
    // Rows beyond kLayerSlots are dropped, and ChosenLayerRows counts only those copied.
    const std::size_t rows = std::min<std::size_t>(spec.Rows.size(), kLayerSlots);
    choice.ChosenLayerRows = static_cast<std::int32_t>(rows);
    auto& layers = result.Smd ? choice.ChosenLayersXY : choice.ChosenLayers;
    for (std::size_t i = 0; i < rows; ++i) {
        const dialogs::PadstackRow& row = spec.Rows[i];
        // A through-hole row uses X for both sizes: X 60 and Y 80 give 60 by 60.
        layers[i] = {ShapeName(row.Shape), row.X, result.Smd ? row.Y : row.X};
    }
    return choice;
}

}  // namespace editor::wizards::ui
