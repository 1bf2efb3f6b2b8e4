// Dragging a text item: moved, turned, sized by the mouse or given the current size.
#pragma once

#include "editor/engine/operation.h"
#include "editor/engine/operation_ports.h"

namespace editor::engine {

class TextDrag : public Operation {
  public:
    /// `state` is 23 (a copy) or 65 (the picked text).
    TextDrag(DragSite site, OpState state);
    [[nodiscard]] OpState State() const override { return state_; }
    [[nodiscard]] bool Track(TrackArgs& args) override;
    [[nodiscard]] Step Click(Point at) override;
    void Cancel() override;

  private:
    /// Changes the text by the pressed option; false for a snapped value that did not change.
    [[nodiscard]] bool Change(TrackArgs& args, std::optional<Point>& handle);

    DragSite site_;
    OpState state_;
};

}  // namespace editor::engine
