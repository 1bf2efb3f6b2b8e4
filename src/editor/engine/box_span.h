// Spanning a box: for a block copy or move, a deletion or change inside it, a zoom or a screen copy.
#pragma once

#include "editor/engine/engine.h"

namespace editor::engine {

class BoxSpan : public Operation {
  public:
    /// `state` is 24 (block copy), 27 (block move), 29 (change inside) or 99 (zoom or screen copy).
    BoxSpan(Engine& engine, OpState state) : engine_(engine), state_(state) {}
    [[nodiscard]] OpState State() const override { return state_; }
    [[nodiscard]] bool Track(TrackArgs& args) override;
    [[nodiscard]] Step Click(Point at) override;
    void Cancel() override;
    [[nodiscard]] std::unique_ptr<Operation> Next() override;

  private:
    Engine& engine_;
    OpState state_;
};

}  // namespace editor::engine
