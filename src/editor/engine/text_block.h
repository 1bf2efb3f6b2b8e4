// A new text block following the mouse as a frame, turned by the options, placed by the click.
#pragma once

#include <string>

#include "editor/engine/creation.h"
#include "editor/engine/operation.h"
#include "editor/engine/operation_ports.h"
#include "editor/engine/text_lines.h"

namespace editor::engine {

class TextBlockPlacing : public Operation {
  public:
    /// `text` is the accepted text, `size` what it measured at the current text size; the block
    /// starts at the point tracked last.
    TextBlockPlacing(OperationPorts ports, TextBlockServices& engine, const ItemAttributes& attributes,
                     Point origin, std::string text, TextBlockSize size);
    [[nodiscard]] OpState State() const override { return OpState::PlaceTextBlock; }
    [[nodiscard]] bool Track(TrackArgs& args) override;
    [[nodiscard]] Step Click(Point at) override;
    void Cancel() override;

    [[nodiscard]] Point Origin() const { return origin_; }
    [[nodiscard]] double Angle() const { return angle_; }

  private:
    /// Moves or turns the block; false when a snapped value did not change.
    [[nodiscard]] bool Change(TrackArgs& args, std::optional<Point>& handle);

    OperationPorts ports_;
    TextBlockServices& engine_;
    const ItemAttributes& attributes_;
    std::string text_;
    TextBlockSize size_;
    Point origin_;
    double angle_ = 0.0;
};

}  // namespace editor::engine
