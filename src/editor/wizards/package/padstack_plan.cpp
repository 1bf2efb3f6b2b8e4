/*
 * Walks the pads in number order and decides for each whether it shares the padstack of the pad
 * before it or starts a new one. PlanPadstacks compares neighbours through SamePadstack, which
 * first matches the kinds given by SourceOf and then only the fields that count for that kind.
 * Equal pads with a different one between them therefore do not share.
 */
#include "editor/wizards/package/padstack_plan.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace editor::wizards {
namespace {

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Shape names match whatever their case or outer spaces, so " round" equals "ROUND".
std::string ShapeKey(std::string_view name) {
    std::string key = Trimmed(name);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}

// Compares all kLayerSlots slots, so a difference beyond LayerRows also separates two pads.
bool SameLayers(const WizardPadRec& a, const WizardPadRec& b) {
    for (int slot = 0; slot < kLayerSlots; ++slot) {
        const WizardLayerShape& x = a.PadLayers[slot];
        const WizardLayerShape& y = b.PadLayers[slot];
        if (ShapeKey(x.ShapeName) != ShapeKey(y.ShapeName) || x.SizeX != y.SizeX || x.SizeY != y.SizeY)
            return false;
    }
    return true;
}

}  // namespace

// A blank reference makes the pad explicit, whatever its PadstackKind says.
PadstackSource SourceOf(const WizardPadRec& pad) {
    if (Trimmed(pad.PadstackRef).empty()) return PadstackSource::Explicit;
    if (pad.PadstackKind == kLibraryPadstack) return PadstackSource::Library;
    if (pad.PadstackKind == kSymbolPadstack) return PadstackSource::OtherPackage;
    return PadstackSource::Explicit;
}

bool SamePadstack(const WizardPadRec& a, const WizardPadRec& b) {
    const PadstackSource source = SourceOf(a);
    if (source != SourceOf(b)) return false;
    if (source != PadstackSource::Explicit)
        return Trimmed(a.PadstackRef) == Trimmed(b.PadstackRef) &&
               Trimmed(a.PadstackLibrary) == Trimmed(b.PadstackLibrary);
    return a.HoleDiameter == b.HoleDiameter && a.HoleCategory == b.HoleCategory && a.HrfItems == b.HrfItems &&
           a.PadAirgap == b.PadAirgap && a.LayerRows == b.LayerRows && a.SeparateSizes == b.SeparateSizes &&
           SameLayers(a, b);
}

std::vector<PadstackUse> PlanPadstacks(PadTable& pads, std::int32_t pinCount) {
    std::vector<PadstackUse> uses;
    // A negative count would turn into a huge size here, hence the floor of 0.
    uses.reserve(static_cast<std::size_t>(std::max(pinCount, 0)));
    std::int32_t key = 0;
    for (std::int32_t i = 1; i <= pinCount; ++i) {
        pads[i].PadstackRef = Trimmed(pads[i].PadstackRef);
        PadstackUse use;
        use.Source = SourceOf(pads[i]);
        use.SharesPrevious = i > 1 && SamePadstack(pads[i - 1], pads[i]);
        // The key moves on only when sharing ends: if pads 1 to 3 are alike and 4 and 5 are alike,
        // the keys are 1, 1, 1, 4, 4.
        if (!use.SharesPrevious) key = i;
        use.Key = key;
        uses.push_back(use);
    }
    return uses;
}

}  // namespace editor::wizards
