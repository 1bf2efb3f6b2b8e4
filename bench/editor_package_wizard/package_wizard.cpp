// Generating a pin grid array of 600 pads, the most the wizard takes, into the design and fitting
// it into the preview, against the same for a grid of 60 pads.
#include <cstdlib>
#include <string>

#include "editor/wizards/package/package_builder.h"
#include "harness.h"
#include "kernel/kernel.h"
#include "support/silent_prompts.h"

namespace {

// Builds one pin grid package from fixed parameters, frames it, fits it to a 640 by 480 preview
// and deletes it again. The harness times this whole path for a large and a small grid. A failed
// step aborts the process, so that a build that did nothing cannot pass as a fast one.
void GenerateAndPreview(std::int32_t pins, std::int32_t bottomRow) {
    using namespace editor::wizards;
    PackageParams params;
    params.PackageType = kPinGridArray;
    params.PinCount = pins;
    params.BottomRowPins = bottomRow;
    params.PadPitch = params.RowPitch = 254000;
    // The outline is a square as wide as the bottom row: 25 pins give 6350000, 8 pins give
    // 2032000.
    params.OutlineLength = params.OutlineWidth = bottomRow * 254000;
    WizardPadRec pad;
    pad.HoleDiameter = 80000;
    pad.HoleCategory = 1;
    pad.LayerRows = 31;
    pad.PadLayers[0] = pad.PadLayers[29] = {"ROUND", 150000, 150000};
    PadTable pads(static_cast<std::size_t>(pins) + 1, pad);
    OutlineOffsets offsets;
    support::SilentPrompts prompts;
    std::int32_t selectMode = 0;
    kernel::Key padstackKey = 0;
    std::int32_t currentLayer = 2;
    const PackageBuildResult built = GeneratePackage(prompts, {"PGA",
                                                               params,
                                                               pads,
                                                               {2540, 0},
                                                               {5000, 8000, 500},
                                                               offsets,
                                                               {selectMode, padstackKey, currentLayer}});
    if (built.Id == 0) std::abort();
    const PreviewFit fit = FitPackageView(FramePackage(built.Id), 640, 480);
    if (fit.ViewScale < 1) std::abort();
    // Comes after the fit, which still needs the symbol, and keeps packages from piling up in the
    // design from round to round.
    kernel::OM_Delete(kernel::DB_SymbMap(), built.Id);
}

}  // namespace

int main() {
    const kernel::KernelState state;
    if (kernel::DB_CreateDataBase("BENCH", "MAIN", "1") == 0) return 2;
    // Ten times the pads may take 15 times as long: linear growth passes, quadratic growth, near
    // 100, does not.
    return bench::Run(
        {"package-wizard", 15.0, [] { GenerateAndPreview(600, 25); }, [] { GenerateAndPreview(60, 8); }});
}
