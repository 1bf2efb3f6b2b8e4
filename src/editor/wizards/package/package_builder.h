// Puts a generated package into the design database: the symbol, its pads with their padstacks,
// its outline and its texts. A package that cannot be built whole is deleted again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/wizards/package/generate_package.h"
#include "editor/wizards/package/preview_fit.h"
#include "editor/workspace/editor_prompts.h"
#include "kernel/records.h"
#include "kernel/types.h"

namespace editor::wizards {

struct PackageBuildRequest {
    std::string_view Name;
    const PackageParams& Params;
    PadTable& Pads;
    OutlineStyle Style;
    kernel::TextSizeRec TextSize;
    OutlineOffsets& Offsets;
};

struct PackageBuildResult {
    kernel::SymbolId Id = 0;  // 0: nothing was left in the design
    Extent Frame;             // of items and pads together
    std::int32_t LastPadstackKey = 0;
};

/// Builds the package under its name. Every failure is shown through `prompts` and leaves neither
/// the package nor the padstack work symbol behind.
[[nodiscard]] PackageBuildResult GeneratePackage(EditorPrompts& prompts, const PackageBuildRequest& request);

/// The frame of the package's items and pads, as the preview fits it.
[[nodiscard]] Extent FramePackage(kernel::SymbolId package);

}  // namespace editor::wizards
