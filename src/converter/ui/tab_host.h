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

/// Lets the queued window events run once in the middle of a conversion, input among them: the
/// disabled tabs keep clicks and keys from acting, and a request to close the window reaches it
/// while the busy window can still refuse it.
void LetWindowEventsRun();

/// Lets every event queued so far run, also those the platform turns into window events on the way.
void SettleWindowEvents();

}  // namespace converter::ui
