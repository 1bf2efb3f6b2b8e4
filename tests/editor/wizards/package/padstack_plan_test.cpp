/*
 * Checks how pads are grouped into padstacks before any is made. PlanPadstacks walks the table and
 * gives each pad a key and a mark saying whether it shares the padstack of the pad before it.
 * SourceOf decides where a pad's padstack comes from. The helpers build pads that are equal unless
 * a test changes a field, so each expected string shows the effect of that one difference.
 */
#include "editor/wizards/package/padstack_plan.h"

#include <gtest/gtest.h>

#include <string>

namespace editor::wizards {
namespace {

WizardPadRec Explicit(std::int32_t hole, std::int32_t size) {
    WizardPadRec pad;
    pad.HoleDiameter = hole;
    pad.LayerRows = 31;
    pad.PadLayers[0] = {"ROUND", size, size};
    return pad;
}

WizardPadRec Library(const std::string& ref, const std::string& library) {
    WizardPadRec pad;
    pad.PadstackKind = kLibraryPadstack;
    pad.PadstackRef = ref;
    pad.PadstackLibrary = library;
    return pad;
}

// Keys of pads 1..n as text.
std::string Keys(PadTable pads) {
    // A plus marks a new padstack and an equals sign a shared one, so "1+1=2+" would be two pads
    // on padstack 1 and a third on its own.
    std::string text;
    for (const PadstackUse& use : PlanPadstacks(pads, static_cast<std::int32_t>(pads.size()) - 1))
        text += std::to_string(use.Key) + (use.SharesPrevious ? "=" : "+");
    return text;
}

// In "1+2+3+" the third pad equals the first but still gets key 3, as the pad between them
// differs. Blanks and letter case in a shape name make no difference, so " round" matches "ROUND".
TEST(PadstackPlan, PadsShareOnlyAWholeEqualDescriptionOfThePadBefore) {
    WizardPadRec airgap = Explicit(80, 150);
    airgap.PadAirgap = 5;
    WizardPadRec hrf = Explicit(80, 150);
    hrf.HrfItems = 1;
    WizardPadRec sizeY = Explicit(80, 150);
    sizeY.SeparateSizes = 1;
    WizardPadRec sizeY2 = sizeY;
    sizeY2.PadLayers[0].SizeY = 99;
    WizardPadRec lowerCase = Explicit(80, 150);
    lowerCase.PadLayers[0].ShapeName = " round";
    const struct {
        const char* Name;
        PadTable Pads;
        const char* Keys;
    } cases[] = {
        {"equal explicit pads", {{}, Explicit(80, 150), Explicit(80, 150), lowerCase}, "1+1=1="},
        {"an air gap differs", {{}, Explicit(80, 150), airgap, Explicit(80, 150)}, "1+2+3+"},
        {"Hrf differs", {{}, Explicit(80, 150), hrf, Explicit(80, 150)}, "1+2+3+"},
        {"a separate Y size differs", {{}, sizeY, sizeY2}, "1+2+"},
        {"same reference, other library",
         {{}, Library("P1/lib", "a.lib"), Library("P1/lib", "b.lib")},
         "1+2+"},
        {"same library padstack", {{}, Library(" P1/lib ", "a.lib"), Library("P1/lib", "a.lib")}, "1+1="},
        {"explicit after a library pad", {{}, Library("P1/lib", "a.lib"), Explicit(0, 0)}, "1+2+"},
    };
    for (const auto& c : cases) EXPECT_EQ(Keys(c.Pads), c.Keys) << c.Name;
}

// The kind decides the source, not the presence of a reference, so text left from an earlier
// choice has no effect on an explicit pad.
TEST(PadstackPlan, StaleReferenceDoesNotOverrideAnExplicitPad) {
    WizardPadRec stale = Explicit(80, 150);
    stale.PadstackRef = "OLD/lib";
    EXPECT_EQ(SourceOf(stale), PadstackSource::Explicit);
    EXPECT_EQ(SourceOf(Library("P1/lib", "a.lib")), PadstackSource::Library);
    WizardPadRec symbol = Library("#1/Smb:DIP8", "");
    symbol.PadstackKind = kSymbolPadstack;
    EXPECT_EQ(SourceOf(symbol), PadstackSource::OtherPackage);
}

}  // namespace
}  // namespace editor::wizards
