// What an operation reaches the window through, and what each kind of operation asks of the engine.
#pragma once

#include <string_view>

#include "editor/engine/block_ops.h"
#include "editor/engine/engine_ports.h"
#include "editor/engine/engine_vars.h"
#include "editor/engine/readouts.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/editor_messages.h"
#include "editor/workspace/editor_settings.h"
#include "editor/workspace/picked_object.h"
#include "editor/workspace/view_state.h"

namespace editor::engine {

/// The ribbon, the view, the prompts and the texts an operation draws and asks with.
struct OperationPorts {
    ToolRibbon& Ribbon;
    EngineView& Screen;
    EnginePrompts& Prompts;
    const ViewState& View;
    const EditorSettings& Settings;
    const LocalMessage& Local;
    bool Schematic = false;
};

/// Snapping to the grid, with the engine's memory of the point taken last.
class Snapping {
  public:
    virtual ~Snapping() = default;
    /// Snaps to the grid; true when the point is the one taken last.
    [[nodiscard]] virtual bool SnapPoint(Point& at) = 0;
    [[nodiscard]] virtual bool SnapTurn(double& degrees) = 0;
};

/// What spanning and dragging a box take from the engine beyond the ports.
class BoxServices : public Snapping {
  public:
    /// Lets go of the options a new function starts without.
    virtual void ReleaseOptions() = 0;
    /// The symbol under edit and the box last spanned, for the block routines.
    [[nodiscard]] virtual BlockSite Block() = 0;
};

/// What the drags and the shaping of the picked object take from the engine beyond the ports.
class PickedServices : public Snapping {
  public:
    [[nodiscard]] virtual std::int32_t Symbol() const = 0;
    [[nodiscard]] virtual ReadoutContext Readout() const = 0;
    virtual void ComputeGrips(Point at) = 0;
    /// Writes the picked object back into the symbol.
    virtual void WritePicked() = 0;
    /// Marks the picked object shown again, as every write-back clears the mark.
    virtual void ShowPicked() = 0;
    /// Removes the picked object, a new one or a copy, from its array.
    virtual void DeletePicked() = 0;
    virtual void ReleaseOptions() = 0;
};

/// What placing a text block takes from the engine beyond the ports.
class TextBlockServices : public Snapping {
  public:
    [[nodiscard]] virtual std::int32_t Symbol() const = 0;
    /// The size entry new texts take: character width, height and line width.
    [[nodiscard]] virtual kernel::TextSizeRec CurrentTextSize() const = 0;
};

/// What renumbering takes from the engine beyond the ports.
class RenumberServices {
  public:
    virtual ~RenumberServices() = default;
    [[nodiscard]] virtual std::int32_t Symbol() const = 0;
    /// Reads object `index` of `kind` (0 for an item) into the picked buffers, with its grips at `at`.
    [[nodiscard]] virtual bool ReadPicked(std::int32_t index, std::int32_t kind, Point at) = 0;
    virtual void EditorMessage(int number, std::string_view defaultText, std::string_view id) = 0;
    /// The windows the tools open, where there are any.
    [[nodiscard]] virtual EngineWindows* Windows() const = 0;
};

/// What the states with a window beside the view take from the engine.
class WindowServices {
  public:
    virtual ~WindowServices() = default;
    /// The windows the tools open, where there are any.
    [[nodiscard]] virtual EngineWindows* Windows() const = 0;
    /// Marks the picked object shown again, as every write-back clears the mark.
    virtual void ShowPicked() = 0;
    /// Ends the properties edit: entry names follow their numbers again and the window closes.
    virtual void FinishItemEdit() = 0;
};

/// The picked object, the session and the engine's variables a drag works on, with its ports.
struct DragSite {
    OperationPorts Ports;
    PickedServices& Engine;
    PickedObject& Picked;
    const EditSession& Session;
    EngineVars& Vars;
};

}  // namespace editor::engine
