// The states in which a window stays open beside the view: the entry attributes window (80) and
// the properties window (89). A click ends the state and runs the tool again on the new object,
// which keeps the window open for that object or closes it.
#pragma once

#include "editor/engine/operation.h"
#include "editor/engine/operation_ports.h"

namespace editor::engine {

class ModelessWindowOp : public Operation {
  public:
    ModelessWindowOp(ToolRibbon& ribbon, WindowServices& engine, OpState state)
        : ribbon_(ribbon), engine_(engine), state_(state) {}
    [[nodiscard]] OpState State() const override { return state_; }
    /// The operation ends once its window was closed, or by the cancel button.
    [[nodiscard]] bool Track(TrackArgs& args) override;
    [[nodiscard]] Step Click(Point at) override;
    /// Closes the window: nothing is left open without its state.
    void Cancel() override;

  private:
    [[nodiscard]] bool WindowShown() const;

    ToolRibbon& ribbon_;
    WindowServices& engine_;
    OpState state_;
};

}  // namespace editor::engine
