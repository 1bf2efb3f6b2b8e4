// The editing engine: the life of an operation from the click that starts it to the common end.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/engine/block_ops.h"
#include "editor/engine/engine_ports.h"
#include "editor/engine/engine_vars.h"
#include "editor/engine/operation.h"
#include "editor/engine/operation_ports.h"
#include "editor/engine/readouts.h"
#include "editor/engine/tool_function.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/editor_messages.h"
#include "editor/workspace/editor_settings.h"
#include "editor/workspace/operation_state.h"
#include "editor/workspace/picked_object.h"
#include "editor/workspace/picking.h"
#include "editor/workspace/view_state.h"

namespace editor::engine {

struct EngineContext {
    EditSession& Session;
    const EditorSettings& Settings;
    PickedObject& Picked;
    ViewState& View;
    ItemAttributes& Attributes;
    EngineView& Screen;
    ToolRibbon& Ribbon;
    EnginePrompts& Prompts;
    LocalMessage Local;
    /// The operation under way, as the window sees it; the engine keeps it nowhere else.
    OperationState& Operation;
};

class Engine : public BlockServices,
               public BoxServices,
               public PickedServices,
               public TextBlockServices,
               public RenumberServices,
               public WindowServices {
  public:
    explicit Engine(EngineContext context);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The work of a left click while no operation runs.
    void StartOperation(Point at);
    /// The click that continues the running operation; also its end once it was cancelled.
    void ContinueOperation(Point at);
    /// One tracking step at the point; `free` skips snapping.
    void TrackRubberBand(bool free, Point at);
    /// Ends at once, without the operation's effect: the window is closing.
    void Abort();
    /// The windows the tools open; without them those tools do nothing.
    void SetWindows(EngineWindows& windows) { windows_ = &windows; }
    [[nodiscard]] EngineWindows* Windows() const override { return windows_; }

    [[nodiscard]] OpState State() const { return static_cast<OpState>(ctx_.Operation.OpState); }
    /// A click ended the operation asking for the next one to start at the same point.
    [[nodiscard]] bool RestartPending() const { return ctx_.Operation.OpRepeatPending != 0; }
    void SetRestartPending(bool pending) { ctx_.Operation.OpRepeatPending = pending ? 1 : 0; }
    [[nodiscard]] EngineVars& Vars() { return vars_; }
    [[nodiscard]] const EngineVars& Vars() const { return vars_; }
    [[nodiscard]] EngineContext& Context() { return ctx_; }

    /// Begins an operation; the state is the operation's.
    void EnterOpState(std::unique_ptr<Operation> operation);

    /// Snaps to the grid; true when the point is the one taken last.
    [[nodiscard]] bool SnapPoint(Point& at) override;
    [[nodiscard]] bool SnapTurn(double& degrees) override;

    /// Reads object `index` of `kind` (0 for an item) into the picked buffers, with its grips at `at`.
    [[nodiscard]] bool ReadPicked(std::int32_t index, std::int32_t kind, Point at) override;
    void ComputeGrips(Point at) override;
    /// Writes the picked object back into the symbol.
    void WritePicked() override;
    /// Marks the picked object shown again, as every write-back clears the mark.
    void ShowPicked() override;
    /// Removes the picked object, a new one or a copy, from its array.
    void DeletePicked() override;

    void SetRefPoint(Point at, int mode, int index);
    void ClearRefPoints(bool all);
    void ToggleRefPoint(int source);

    [[nodiscard]] ReadoutContext Readout() const override;
    [[nodiscard]] bool Schematic() const { return ctx_.Session.EditDomain == kDomainSchematic; }
    [[nodiscard]] std::int32_t Symbol() const override { return ctx_.Session.CurSymbolId; }
    void ReleaseOptions() override;
    /// The ports the operations draw and ask through.
    [[nodiscard]] OperationPorts Ports();
    /// The picked object and what its drags use.
    [[nodiscard]] DragSite Drag();

    /// The size entry new texts take: character width, height and line width.
    [[nodiscard]] kernel::TextSizeRec CurrentTextSize() const override;
    /// Ends the properties edit: entry names follow their numbers again and the window closes.
    void FinishItemEdit() override;
    /// A numbered message box, or the beep and the message line where no window can show it.
    void EditorMessage(int number, std::string_view defaultText, std::string_view id) override;
    /// Whether the picked entry may go; with `ask` the user is told why not, or may allow it.
    [[nodiscard]] bool ConfirmEntryDelete(bool ask);
    /// Deletes the entries `marked` names by number, where allowed, keeping entry 1's position
    /// when `KeepDatum` asks it; true when any went.
    bool DeleteEntries(const std::function<bool(std::int32_t)>& marked);
    /// Whether the boxes of the block routines see items of this layer.
    [[nodiscard]] bool LayerActive(std::int32_t layerByte) const override;
    /// The layer popup for changing layers: true when a layer was chosen, now the current one.
    [[nodiscard]] bool AskItemLayer(std::string_view caption) override;
    bool DeleteBoxedEntries(const std::function<bool(std::int32_t)>& marked) override;
    /// The symbol under edit and the box last spanned, for the block routines.
    [[nodiscard]] BlockSite Block() override;

  private:
    void SetState(OpState state) { ctx_.Operation.OpState = static_cast<std::int32_t>(state); }
    void RunToolFunction(Point at);
    void RefPointTool(Point at);
    void AddTool(Point at);
    void CopyTool(Point at);
    void MoveTool(Point at);
    void ChangeTool(Point at);
    void DeleteTool(Point at);
    void AttributeTool(Point at);
    void DeleteAll();
    void RenumberTool();
    void TextBlockTool();
    void EditItemsAsText(Point at);
    void AddTypedObjects(const TypedObjects& typed, bool hrf);
    void EditTextTool(Point at);
    void PropertiesTool();
    void EndItemEdit();
    void HoleTool();
    void PackagePadstackTool(Point at);
    /// The pad hit at the point, read into the picked buffers.
    [[nodiscard]] std::optional<std::int32_t> PadAt(Point at);
    /// Asks whether the pad gets the chosen padstack; on Yes it does, once `take` gave one.
    void OfferPadstack(std::int32_t pad, const std::function<std::optional<std::int32_t>()>& take);
    /// Pinout texts of all entries shown or hidden, or the entry attributes window for an entry.
    void EntryTool(Point at);
    /// Linear or circular step and repeat of the picked object, as the copy options ask.
    void StepRepeatTool();
    void StepRepeatLinear(double steps, double stepX, double stepY);
    void StepRepeatCircular(double steps, PointD centre, double angleStep);
    /// Adds one copy of the picked object; false when the symbol refused it.
    [[nodiscard]] bool AddPickedCopy();
    [[nodiscard]] std::optional<Pick> PickAt(Point at) const;
    void StartBox(Point at, OpState state);
    [[nodiscard]] bool AddNewObject(const NewObject& made, bool hrf);
    void CommonEnd();
    /// Shows every regular object again and clears the scratch marks; nothing an operation did
    /// may leave an object hidden.
    void RestoreMarks();
    [[nodiscard]] std::optional<Point> TypedPoint(std::string_view prompt);

    EngineContext ctx_;
    EngineVars vars_;
    std::unique_ptr<Operation> op_;
    EngineWindows* windows_ = nullptr;
};

}  // namespace editor::engine
