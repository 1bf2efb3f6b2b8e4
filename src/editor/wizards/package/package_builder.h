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

/// The editor's settings that a generation changes for the edit that follows: the pad tool and
/// the new items find them as the generated package left them.
struct EditorLinks {
    /// 1 from the package's creation on: the padstack dialog offers its padstacks for pads.
    std::int32_t& PadstackSelectMode;
    /// The padstack new pads take: the last pad's, once every pad has its padstack (the edit of
    /// the package then begins on pad 1's).
    kernel::Key& CurPadstackKey;
    /// The current layer of the current board side, from which new items take their layer byte
    /// (the layer with 0x60): layer 0 once the outline is drawn.
    std::int32_t& CurrentLayer;
};

struct PackageBuildRequest {
    std::string_view Name;
    const PackageParams& Params;
    PadTable& Pads;
    OutlineStyle Style;
    kernel::TextSizeRec TextSize;
    OutlineOffsets& Offsets;
    EditorLinks Editor;
};

struct PackageBuildResult {
    kernel::SymbolId Id = 0;  // 0: nothing was left in the design
    Extent Frame;             // of items and pads together
};

/// Builds the package under its name. Every failure is shown through `prompts` and leaves neither
/// the package nor the padstack work symbol behind; what it changed of the editor's settings by
/// then stays.
[[nodiscard]] PackageBuildResult GeneratePackage(EditorPrompts& prompts, const PackageBuildRequest& request);

/// The frame of the package's items and pads, as the preview fits it.
[[nodiscard]] Extent FramePackage(kernel::SymbolId package);

}  // namespace editor::wizards
