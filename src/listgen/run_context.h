// The state one listing run hands between its steps.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "listgen/list_lines.h"
#include "listgen/listing_request.h"

namespace listgen {

/// Percent done, shown on the bar only when its whole value changes.
class ProgressMeter {
  public:
    explicit ProgressMeter(std::function<void(int)> show) : show_(std::move(show)) {}

    void Start() {
        progress_ = 0;
        Show(1);
    }
    void SetStep(float step) { step_ = step; }
    /// Adds one step; `atLeastOne` keeps the bar from reading 0 once work has begun.
    void Advance(bool atLeastOne) {
        progress_ += step_;
        if (atLeastOne && progress_ < 1) progress_ = 1;
        if (progress_ > 100) progress_ = 100;
        const int value = static_cast<int>(std::nearbyint(progress_));
        if (value != bar_) Show(value);
    }

  private:
    void Show(int value) {
        bar_ = value;
        if (show_) show_(value);
    }
    std::function<void(int)> show_;
    float progress_ = 0;
    float step_ = 0;
    int bar_ = 0;
};

struct RunContext {
    const ListingRequest& Request;
    const RunHooks& Hooks;
    ListLines& Lines;
    LibraryLookup& Lookup;
    ProgressMeter Progress;
    /// The library file that could not be read, when the run ends with ReadFailed.
    std::filesystem::path FailedFile;

    RunContext(const ListingRequest& request, const RunHooks& hooks, ListLines& lines, LibraryLookup& lookup)
        : Request(request), Hooks(hooks), Lines(lines), Lookup(lookup), Progress(hooks.ShowProgress) {}

    [[nodiscard]] std::string Text(std::string_view defaultText, int id) const {
        return Hooks.Local ? Hooks.Local(defaultText, id) : std::string{defaultText};
    }
    void Caption(const std::string& text) const {
        if (Hooks.Caption) Hooks.Caption(text);
    }
    void Pump() const {
        if (Hooks.PumpEvents) Hooks.PumpEvents();
    }
    [[nodiscard]] bool StopRequested() const { return Hooks.StopRequested && Hooks.StopRequested(); }
    /// Serves the window's messages inside a long step, so that a Cancel click ends it there.
    [[nodiscard]] RunStatus ServeStop() const {
        Pump();
        return StopRequested() ? RunStatus::Stopped : RunStatus::Done;
    }
    [[nodiscard]] bool Option(std::size_t i) const { return Request.OptionChecked.at(i); }
    [[nodiscard]] RunStatus ReadFailed(std::filesystem::path file) {
        FailedFile = std::move(file);
        return RunStatus::ReadFailed;
    }
};

/// Stops the calling step on any status but Done.
#define LISTGEN_TRY(expr)                                                                 \
    do {                                                                                  \
        if (const RunStatus status_ = (expr); status_ != RunStatus::Done) return status_; \
    } while (false)

}  // namespace listgen
