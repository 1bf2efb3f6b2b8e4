// What every tab of the conversion manager needs of its window.
#pragma once

#include <functional>

namespace converter::ui {

struct TabHost {
    /// Marks the window busy and disables its tabs; false while it already is.
    std::function<bool()> BeginConversion;
    std::function<void()> EndConversion;
    std::function<void()> Help;
    std::function<void()> Close;
};

}  // namespace converter::ui
