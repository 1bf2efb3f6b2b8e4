// Dragging a boxed block to its new place, turned, mirrored or scaled on the way.
#pragma once

#include "editor/engine/block_transform.h"
#include "editor/engine/engine_vars.h"
#include "editor/engine/operation.h"
#include "editor/engine/operation_ports.h"

namespace editor::engine {

class BlockDrag : public Operation {
  public:
    /// `state` is 28 (block move) or 30 (block copy).
    BlockDrag(OperationPorts ports, BoxServices& engine, const EngineVars& vars, OpState state);
    [[nodiscard]] OpState State() const override { return state_; }
    [[nodiscard]] bool Track(TrackArgs& args) override;
    [[nodiscard]] Step Click(Point at) override;
    void Cancel() override;

    [[nodiscard]] const BlockTransform& Transform() const { return transform_; }

  private:
    /// Asks the scale factor; false when the answer was refused.
    void AskScale();
    [[nodiscard]] bool Place(TrackArgs& args, std::optional<Point>& handle);
    void Draw(const std::optional<Point>& handle);

    OperationPorts ports_;
    BoxServices& engine_;
    const EngineVars& vars_;
    OpState state_;
    BlockTransform transform_;
    Point centre_;
    double cornerAngle_ = 0.0;
};

}  // namespace editor::engine
