// What a tool is given: the ports, the symbol under edit and its picked object, the engine's
// variables, and the engine only as the starter of the operations a tool begins.
#pragma once

#include <memory>
#include <string_view>

#include "editor/engine/block_ops.h"
#include "editor/engine/engine_ports.h"
#include "editor/engine/engine_vars.h"
#include "editor/engine/operation.h"
#include "editor/engine/operation_ports.h"
#include "editor/engine/picked_access.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/editor_settings.h"
#include "editor/workspace/view_state.h"

namespace editor::engine {

class RefPointKeeper;

/// The editor's numbered message box, or the beep and the message line where no window can show it.
struct EditorMessages {
    EngineWindows* Windows;
    EnginePrompts& Prompts;
    EngineView& Screen;
    const LocalMessage& Local;
    void Show(int number, std::string_view defaultText, std::string_view id) const;
};

/// How a tool begins an operation, and the engine as the operations it begins see it.
class OperationStarter {
  public:
    virtual ~OperationStarter() = default;
    /// Begins an operation; the state is the operation's.
    virtual void Begin(std::unique_ptr<Operation> operation) = 0;
    /// Ends the running operation without its effect while it is still in `state`.
    virtual void EndIfIn(OpState state) = 0;
    [[nodiscard]] virtual PickedServices& Drags() = 0;
    [[nodiscard]] virtual BoxServices& Boxes() = 0;
    [[nodiscard]] virtual TextBlockServices& Texts() = 0;
    [[nodiscard]] virtual RenumberServices& Renumbers() = 0;
    [[nodiscard]] virtual WindowServices& Windowed() = 0;
};

/// What the tool of one click is given; it is made afresh for each click.
struct ToolSite {
    OperationPorts Ports;
    EditSession& Session;
    /// The view's state, whose marker slots show the reference points.
    ViewState& View;
    /// The layer, colour, sizes and padstack of new objects.
    ItemAttributes& Attributes;
    EngineVars& Vars;
    PickedAccess& Picked;
    /// The windows the tools open; without them those tools do nothing.
    EngineWindows* Windows;
    OperationStarter& Start;

    [[nodiscard]] bool Editing(EditKindValue kind) const {
        return Session.EditKind == static_cast<std::int32_t>(kind);
    }
    [[nodiscard]] EditorMessages Messages() const {
        return {Windows, Ports.Prompts, Ports.Screen, Ports.Local};
    }
    /// The reference points, as the keeper that sets, clears and shows them.
    [[nodiscard]] RefPointKeeper Refs() const;
    /// The picked object and what its drags use.
    [[nodiscard]] DragSite Drag() const { return {Ports, Start.Drags(), Picked.Object(), Session, Vars}; }
    /// Lets go of the options a new function starts without.
    void ReleaseOptions() const;
    /// Spans a box in `state` from the snapped point.
    void StartBox(Point at, OpState state) const;
};

/// Lets go of every option of the selected function.
void ReleaseOptions(ToolRibbon& ribbon);
/// The size entry new texts take: character width, height and line width.
[[nodiscard]] kernel::TextSizeRec CurrentTextSize(const EditorSettings& settings);
/// The layer popup at the last mouse pixel for a layout item: true when a layer was chosen, now
/// the layer of new items. A symbol's layer byte is its colour, so a schematic never asks.
[[nodiscard]] bool AskItemLayer(EngineWindows* windows, bool schematic, PointD pixel,
                                ItemAttributes& attributes, std::string_view caption);

}  // namespace editor::engine
