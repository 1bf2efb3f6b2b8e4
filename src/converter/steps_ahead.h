// The steps of a run made on a thread of their own a few ahead of their use, for a run whose every
// step has a half that shares nothing with the rest.
#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace converter {

/// Makes steps 0 to count - 1 in order, through `make`, at most kAhead ahead of the one in use; the
/// room of each step is used again kAhead steps later. `make` runs on the worker and must touch
/// nothing the user of the steps touches meanwhile. What it throws reaches the user at the step it
/// was thrown for. A half that waits for the other is woken once there is work for several steps,
/// not for every one, so that the two seldom wait on each other. When the system gives no thread,
/// each step is made as it is asked for.
template <class Step, std::size_t kAhead = 64>
class StepsAhead {
  public:
    using Make = std::function<void(std::size_t number, Step& step)>;

    StepsAhead(std::size_t count, Make make) : count_(count), make_(std::move(make)) {
        try {
            thread_ = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            inline_ = true;
        }
    }
    /// Stops the worker after the step it is making, and waits for it.
    ~StepsAhead() {
        if (!thread_.joinable()) return;
        {
            const std::scoped_lock lock(mutex_);
            stopped_ = true;
        }
        roomMade_.notify_one();
        thread_.join();
    }
    StepsAhead(const StepsAhead&) = delete;
    StepsAhead& operator=(const StepsAhead&) = delete;

    /// The next step, once made; it stays good until the next call.
    const Step& Next() {
        if (inline_) {
            if (taken_ == count_) throw std::logic_error("a run past its steps");
            make_(taken_++, steps_[0]);
            return steps_[0];
        }
        std::unique_lock lock(mutex_);
        if (holding_) {
            ++taken_;
            if (workerWaits_ && made_ - taken_ <= kAhead / 2) roomMade_.notify_one();
        }
        if (made_ == taken_ && !ended_) {
            userWaits_ = true;
            stepMade_.wait(lock, [&] { return made_ > taken_ || ended_; });
            userWaits_ = false;
        }
        holding_ = made_ > taken_;
        if (!holding_) std::rethrow_exception(failure_);
        return steps_[taken_ % kAhead];
    }

  private:
    void Run() {
        try {
            for (std::size_t number = 0; number < count_; ++number) {
                std::size_t at = 0;
                {
                    std::unique_lock lock(mutex_);
                    if (made_ - taken_ == kAhead) {
                        workerWaits_ = true;
                        roomMade_.wait(lock, [&] { return stopped_ || made_ - taken_ <= kAhead / 2; });
                        workerWaits_ = false;
                    }
                    if (stopped_) break;
                    at = made_ % kAhead;
                }
                make_(number, steps_[at]);
                const std::scoped_lock lock(mutex_);
                ++made_;
                if (userWaits_) stepMade_.notify_one();
            }
        } catch (...) {
            const std::scoped_lock lock(mutex_);
            failure_ = std::current_exception();
        }
        const std::scoped_lock lock(mutex_);
        ended_ = true;
        if (!failure_) failure_ = std::make_exception_ptr(std::logic_error("a run past its steps"));
        stepMade_.notify_one();
    }

    const std::size_t count_;
    const Make make_;
    std::array<Step, kAhead> steps_;
    std::mutex mutex_;
    std::condition_variable stepMade_, roomMade_;
    // Guarded by mutex_. Steps made_ % kAhead on are the worker's to write while fewer than kAhead
    // wait; the one at taken_ % kAhead is the user's while it holds it.
    std::size_t made_ = 0;
    std::size_t taken_ = 0;
    bool holding_ = false;
    bool userWaits_ = false;
    bool workerWaits_ = false;
    bool stopped_ = false;
    bool ended_ = false;
    std::exception_ptr failure_;
    bool inline_ = false;
    std::thread thread_;
};

}  // namespace converter
