// What every tab of the conversion manager needs of its window.
#pragma once

#include <algorithm>
#include <cstdint>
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

/// When a run that reports every step of its work should draw or let the window's events run: an
/// interval into the run, or at once the first time outside one, then a few times a second however
/// fast the steps come. A person sees no more than that, and a pass of the events or a drawing for
/// every step of thousands costs the run far more than its work.
class DisplayPace {
  public:
    /// Milliseconds.
    static constexpr std::int64_t kInterval = 200;

    /// A run begins: the first time falls an interval after now, so that a run over sooner draws
    /// nothing but its end, which the window draws anyway.
    void Begin() {
        *this = DisplayPace();
        started_ = true;
        next_ = Now() + kInterval;
    }

    /// True when the interval has passed since the last time it said true, or it never did. The
    /// clock is read every step while steps are slow, and every few steps once they come faster:
    /// at most `kMostStride`, and only while that many take far less than the interval.
    bool Due() {
        if (--untilRead_ > 0) return false;
        const std::int64_t now = Now();
        stride_ = read_ && now - lastRead_ < kInterval / 10 ? std::min(2 * stride_, kMostStride) : 1;
        read_ = true;
        lastRead_ = now;
        untilRead_ = stride_;
        return Due(now);
    }
    bool Due(std::int64_t now) {
        if (started_ && now < next_) return false;
        started_ = true;
        next_ = now + kInterval;
        return true;
    }

    /// The system's coarse monotonic clock in milliseconds: its few milliseconds of grain are far
    /// below the interval.
    static std::int64_t Now();

  private:
    static constexpr int kMostStride = 32;
    bool started_ = false;
    std::int64_t next_ = 0;
    bool read_ = false;
    std::int64_t lastRead_ = 0;
    int stride_ = 1;
    int untilRead_ = 1;
};

/// Lets every event queued so far run, also those the platform turns into window events on the way.
void SettleWindowEvents();

}  // namespace converter::ui
