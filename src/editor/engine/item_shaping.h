// Shaping an item at its free point: the next point of a new item, or a grip of a picked one.
#pragma once

#include "editor/engine/operation.h"
#include "editor/engine/operation_ports.h"

namespace editor::engine {

class ItemShaping : public Operation {
  public:
    /// `state` is 22 (a new item) or 26 (the picked item, which is prepared for shaping here).
    ItemShaping(DragSite site, OpState state);
    [[nodiscard]] OpState State() const override { return state_; }
    [[nodiscard]] bool Track(TrackArgs& args) override;
    [[nodiscard]] Step Click(Point at) override;
    void Cancel() override;

  private:
    void Draw(const TrackArgs& args);

    DragSite site_;
    OpState state_;
};

}  // namespace editor::engine
