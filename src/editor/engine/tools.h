// The tools: what a click on the view does while no operation runs, one function of the tool
// ribbon each, found by the function in one table.
#pragma once

#include <functional>

#include "editor/engine/tool_site.h"

namespace editor::engine {

using Tool = void (*)(const ToolSite& site, Point at);

/// The tool of a ribbon function, or null where the function has none.
[[nodiscard]] Tool ToolOf(int function);

void RefPointTool(const ToolSite& site, Point at);
/// A new object of the pressed shape, a text block, or objects typed as item text.
void AddTool(const ToolSite& site, Point at);
/// A copy of the picked object that follows the mouse, step and repeat, or a box to copy.
void CopyTool(const ToolSite& site, Point at);
void MoveTool(const ToolSite& site, Point at);
/// Shaping of the picked item, or its properties window.
void ChangeTool(const ToolSite& site, Point at);
void DeleteTool(const ToolSite& site, Point at);
/// The pressed attribute options applied to the picked item, or a box to apply them to.
void AttributeTool(const ToolSite& site, Point at);
void RenumberTool(const ToolSite& site, Point at);
/// The picked text written again in the text block window.
void EditTextTool(const ToolSite& site, Point at);
/// The hole attributes of the padstack under edit.
void HoleTool(const ToolSite& site, Point at);
/// Entry tools for a symbol, the pad's padstack for a package, saving for a padstack.
void EntryFunctionTool(const ToolSite& site, Point at);

/// The text block window for a new block, placed by the mouse once accepted.
void TextBlockTool(const ToolSite& site);
/// The default object written as item text, and what was typed there added.
void ItemTextTool(const ToolSite& site, Point at);
/// Linear or circular step and repeat of the picked object, as the copy options ask.
void StepRepeatTool(const ToolSite& site);

/// Ends the properties edit: entry names follow their numbers again and the window closes.
void FinishItemEdit(EngineVars& vars, const PickedAccess& picked, EngineWindows* windows, EngineView& screen);

/// Deleting entries and pads: the last one always stays, and while components use the symbol the
/// ones it had when its edit began stay too, as a netlist may refer to them.
class EntryDeletion {
  public:
    EntryDeletion(const EditSession& session, PickedAccess& picked, EditorMessages messages, bool& keepDatum)
        : session_(session), picked_(picked), messages_(messages), keepDatum_(keepDatum) {}

    /// Whether the picked entry may go; with `ask` the user is told why not, or may allow it.
    [[nodiscard]] bool Confirm(bool ask);
    /// Deletes the entries `marked` names by number, where allowed, keeping entry 1's position
    /// when `keepDatum` asks it; true when any went.
    bool Delete(const std::function<bool(std::int32_t)>& marked);

  private:
    const EditSession& session_;
    PickedAccess& picked_;
    EditorMessages messages_;
    bool& keepDatum_;
};

}  // namespace editor::engine
