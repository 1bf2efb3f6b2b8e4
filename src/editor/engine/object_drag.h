// Dragging an item, entry, pad or pin-text marker: a new object, a copy or the picked object.
#pragma once

#include "editor/engine/operation.h"
#include "editor/engine/operation_ports.h"

namespace editor::engine {

class ObjectDrag : public Operation {
  public:
    /// `state` is 21 (a new object), 23 (a copy) or 25 (the picked object).
    ObjectDrag(DragSite site, OpState state);
    [[nodiscard]] OpState State() const override { return state_; }
    [[nodiscard]] bool Track(TrackArgs& args) override;
    [[nodiscard]] Step Click(Point at) override;
    void Cancel() override;
    [[nodiscard]] std::unique_ptr<Operation> Next() override;

  private:
    [[nodiscard]] Point Reference() const;
    [[nodiscard]] double Angle() const;
    [[nodiscard]] bool Turns() const;
    /// Turns the object to `a` degrees; false when a snapped angle did not change.
    [[nodiscard]] bool Turn(TrackArgs& args, Point ref, double& a, std::optional<Point>& handle);
    [[nodiscard]] bool Move(TrackArgs& args);
    void Draw(const TrackArgs& args, const std::optional<Point>& handle);
    [[nodiscard]] std::string ReadoutText(double angle) const;

    DragSite site_;
    OpState state_;
    Point click_;
};

}  // namespace editor::engine
