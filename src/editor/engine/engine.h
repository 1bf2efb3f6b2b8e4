// The editing engine: the life of an operation from the click that starts it to the common end.
// It owns the operation under way and the engine's variables, finds the tool of the selected
// function, and lends the tools and operations the narrow services they use.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/engine/block_ops.h"
#include "editor/engine/engine_ports.h"
#include "editor/engine/engine_vars.h"
#include "editor/engine/input_controller.h"
#include "editor/engine/operation.h"
#include "editor/engine/operation_ports.h"
#include "editor/engine/picked_access.h"
#include "editor/engine/readouts.h"
#include "editor/engine/tool_function.h"
#include "editor/engine/tool_site.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/editor_messages.h"
#include "editor/workspace/editor_settings.h"
#include "editor/workspace/operation_state.h"
#include "editor/workspace/picked_object.h"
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

class Engine : public OperationControl,
               public OperationStarter,
               public BlockServices,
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

    void StartOperation(Point at) override;
    void ContinueOperation(Point at) override;
    void TrackRubberBand(bool free, Point at) override;
    /// Ends at once, without the operation's effect: the window is closing.
    void Abort();
    /// The windows the tools open; without them those tools do nothing.
    void SetWindows(EngineWindows& windows) { windows_ = &windows; }
    [[nodiscard]] EngineWindows* Windows() const override { return windows_; }

    [[nodiscard]] OpState State() const override { return static_cast<OpState>(ctx_.Operation.OpState); }
    [[nodiscard]] bool RestartPending() const override { return ctx_.Operation.OpRepeatPending != 0; }
    void SetRestartPending(bool pending) { ctx_.Operation.OpRepeatPending = pending ? 1 : 0; }
    [[nodiscard]] EngineVars& Vars() { return vars_; }
    [[nodiscard]] const EngineVars& Vars() const { return vars_; }
    /// What the mouse and the keys drive.
    [[nodiscard]] InputSite Input();

    void SetRefPoint(Point at, int mode, int index);
    void ClearRefPoints(bool all) override;
    void ToggleRefPoint(int source) override;

    // What the tools begin operations with.
    void Begin(std::unique_ptr<Operation> operation) override;
    void EndIfIn(OpState state) override;
    [[nodiscard]] PickedServices& Drags() override { return *this; }
    [[nodiscard]] BoxServices& Boxes() override { return *this; }
    [[nodiscard]] TextBlockServices& Texts() override { return *this; }
    [[nodiscard]] RenumberServices& Renumbers() override { return *this; }
    [[nodiscard]] WindowServices& Windowed() override { return *this; }

    // What the operations take from the engine.
    [[nodiscard]] bool SnapPoint(Point& at) override;
    [[nodiscard]] bool SnapTurn(double& degrees) override;
    [[nodiscard]] bool ReadPicked(std::int32_t index, std::int32_t kind, Point at) override {
        return picked_.Read(index, kind, at);
    }
    void ComputeGrips(Point at) override { picked_.ComputeGrips(at); }
    void WritePicked() override { picked_.Write(); }
    void ShowPicked() override { picked_.Show(); }
    void DeletePicked() override { picked_.Delete(); }
    [[nodiscard]] ReadoutContext Readout() const override;
    [[nodiscard]] std::int32_t Symbol() const override { return picked_.Symbol(); }
    void ReleaseOptions() override { engine::ReleaseOptions(ctx_.Ribbon); }
    [[nodiscard]] kernel::TextSizeRec CurrentTextSize() const override {
        return engine::CurrentTextSize(ctx_.Settings);
    }
    void FinishItemEdit() override;
    void EditorMessage(int number, std::string_view defaultText, std::string_view id) override;
    [[nodiscard]] bool LayerActive(std::int32_t layerByte) const override;
    [[nodiscard]] bool AskItemLayer(std::string_view caption) override;
    bool DeleteBoxedEntries(const std::function<bool(std::int32_t)>& marked) override;
    [[nodiscard]] BlockSite Block() override;

  private:
    void SetState(OpState state) { ctx_.Operation.OpState = static_cast<std::int32_t>(state); }
    [[nodiscard]] bool Schematic() const { return picked_.Schematic(); }
    /// The ports the operations draw and ask through.
    [[nodiscard]] OperationPorts Ports();
    /// What the tool of a click is given.
    [[nodiscard]] ToolSite Site();
    /// The tool of the selected function at the click, once a pending reference point was taken.
    void RunToolFunction(Point at);
    void CommonEnd();
    /// Shows every regular object again and clears the scratch marks; nothing an operation did
    /// may leave an object hidden.
    void RestoreMarks();

    EngineContext ctx_;
    EngineVars vars_;
    PickedAccess picked_{ctx_.Session, ctx_.View, ctx_.Picked, vars_};
    std::unique_ptr<Operation> op_;
    EngineWindows* windows_ = nullptr;
};

}  // namespace editor::engine
