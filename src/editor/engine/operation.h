// One operation under way: it follows the mouse, takes the next click, and undoes itself on cancel.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/engine/op_state.h"
#include "editor/engine/plane.h"

namespace editor::engine {

/// The arguments of one tracking step. With `Free` the point is neither snapped nor compared with
/// the last one, and the step always draws.
struct TrackArgs {
    bool Free = false;
    Point At;
};

class Operation {
  public:
    virtual ~Operation() = default;
    [[nodiscard]] virtual OpState State() const = 0;
    /// One step of the rubber band; true when it found the operation cancelled.
    [[nodiscard]] virtual bool Track(TrackArgs& args) = 0;
    /// The click that continues or ends the operation.
    [[nodiscard]] virtual Step Click(Point at) = 0;
    /// Ends without the operation's effect, putting back what it changed.
    virtual void Cancel() = 0;
    /// The operation that a click answered with `Step::Next` goes on with.
    [[nodiscard]] virtual std::unique_ptr<Operation> Next() { return nullptr; }
};

}  // namespace editor::engine
