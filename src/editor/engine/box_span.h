// Spanning a box: for a block copy or move, a deletion or change inside it, a zoom or a screen copy.
#pragma once

#include "editor/engine/engine_vars.h"
#include "editor/engine/operation.h"
#include "editor/engine/operation_ports.h"

namespace editor::engine {

class BoxSpan : public Operation {
  public:
    /// `state` is 24 (block copy), 27 (block move), 29 (change inside) or 99 (zoom or screen copy).
    BoxSpan(OperationPorts ports, BoxServices& engine, EngineVars& vars, OpState state)
        : ports_(ports), engine_(engine), vars_(vars), state_(state) {}
    [[nodiscard]] OpState State() const override { return state_; }
    [[nodiscard]] bool Track(TrackArgs& args) override;
    [[nodiscard]] Step Click(Point at) override;
    void Cancel() override;
    [[nodiscard]] std::unique_ptr<Operation> Next() override;

  private:
    OperationPorts ports_;
    BoxServices& engine_;
    EngineVars& vars_;
    OpState state_;
};

}  // namespace editor::engine
