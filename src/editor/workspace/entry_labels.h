// The number labels and pin-text markers drawn beside the entries of the object under edit.
#pragma once

#include <cstdint>

#include "editor/workspace/editor_settings.h"
#include "kernel/types.h"

namespace editor {

enum class LabelKind { Numbers = 0, PinTextMarkers = 1 };

struct LabelStyle {
    std::int32_t EditDomain = 0;
    std::int32_t DrawMode = 0;
    std::int32_t DrawColor = 0;
    bool Monochrome = false;
};

/// Draws the labels of the entries matching `mask` into the open drawing context.
void DrawEntryLabels(kernel::SymbolId symbol, LabelKind kind, std::int32_t mask, const LabelStyle& style,
                     const EditorSettings& settings);

}  // namespace editor
