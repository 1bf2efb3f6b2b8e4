// The package frame of a pinout window: the grid of the part's pins with the group and entry
// each is given to, and the buttons that delete an assignment and step through the groups.
#pragma once

#include <QGroupBox>
#include <array>
#include <cstdint>
#include <string_view>

#include "common/pinout_assignment.h"
#include "common/pinout_prompts.h"

class QPushButton;

namespace controls {
class Grid;
}

namespace common::ui {

class PinoutPinFrame : public QGroupBox {
    Q_OBJECT
  public:
    PinoutPinFrame(common::PinoutPrompts& prompts, QWidget* parent);

    /// Sizes the grid for the part's pins, with its heading as row 0; `groupHeader` is the
    /// default text of the group column's heading.
    void SetUp(std::int32_t pinCount, std::string_view groupHeader);
    /// Shows the rows of a group, names the package and its pin count in the caption, and makes
    /// `row` the current one.
    void Fill(const common::PinGridRows& rows, std::string_view packageName, std::int32_t pinCount,
              std::int32_t row);
    /// Makes `row` the current one and selects it across.
    void SelectGridRow(std::int32_t row);
    [[nodiscard]] std::int32_t CurrentRow() const;
    [[nodiscard]] std::int32_t TopRow() const;
    void SetTopRow(std::int32_t top);
    /// Scrolls `row` into view when it is not among the rows shown from `top`; else shows from `top`.
    void ScrollFrom(std::int32_t top, std::int32_t row);
    /// Scrolls `row` into view when it is not shown.
    void ScrollTo(std::int32_t row) { ScrollFrom(TopRow(), row); }
    /// Delete and the group buttons wait while an entry waits for its pin.
    void SetPickingEnabled(bool on);

  signals:
    /// A row was clicked, or Enter pressed on the current one.
    void RowChosen(std::int32_t row);
    void DeleteClicked();
    /// Next Group (+1) or Prev.Group (-1).
    void GroupStepped(std::int32_t step);

  private:
    common::PinoutPrompts& prompts_;
    controls::Grid* F_Pins = nullptr;
    QPushButton* F_Delete = nullptr;
    std::array<QPushButton*, 2> F_NextGroup{};
};

}  // namespace common::ui
