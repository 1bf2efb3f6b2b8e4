/*
 * Finds the handler that a click runs for a ribbon function number, through a table filled at
 * compile time.
 */
#include "editor/engine/tools.h"

#include <array>

#include "editor/engine/tool_function.h"

namespace editor::engine {
namespace {

// Slots that no line assigns stay null, so callers of ToolOf must test the result before calling
// it. The size follows kEntryFunction.
constexpr std::array<Tool, kEntryFunction + 1> kTools = [] {
    std::array<Tool, kEntryFunction + 1> tools{};
    tools[kRefPointsFunction] = &RefPointTool;
    tools[kAddFunction] = &AddTool;
    tools[kCopyFunction] = &CopyTool;
    tools[kMoveFunction] = &MoveTool;
    tools[kChangeFunction] = &ChangeTool;
    tools[kDeleteFunction] = &DeleteTool;
    tools[kAttributesFunction] = &AttributeTool;
    tools[kRenumberFunction] = &RenumberTool;
    tools[kEditTextFunction] = &EditTextTool;
    tools[kHoleFunction] = &HoleTool;
    tools[kEntryFunction] = &EntryFunctionTool;
    return tools;
}();

}  // namespace

Tool ToolOf(int function) {
    // Checked before the cast, as a negative number would turn into a huge index.
    if (function < 0 || function >= static_cast<int>(kTools.size())) return nullptr;
    return kTools[static_cast<std::size_t>(function)];
}

}  // namespace editor::engine
