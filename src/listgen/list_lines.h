// The lines of a listing: columns joined by TAB and ended by CR LF, written to a sink. Columns
// keep their text between lines, so a line may reuse what the previous one set.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace listgen {

/// How a run goes on: the numbers are those that the run's steps pass back to each other.
enum class RunStatus { Done = 0, WriteFailed = 1, Stopped = 2, ReadFailed = 3 };

/// Where the lines go. After a failed write the sink takes no more, and drops what it was given.
class LineSink {
  public:
    virtual ~LineSink() = default;
    [[nodiscard]] virtual bool WriteLine(std::string_view line) = 0;
};

class ListLines {
  public:
    static constexpr std::size_t kMaxColumns = 100;

    ListLines(LineSink& sink, std::function<bool()> stopRequested)
        : sink_(sink), stopRequested_(std::move(stopRequested)) {}

    void Set(std::size_t column, std::string text) { columns_.at(column) = std::move(text); }
    /// Writes columns 1 to n; Stopped, without writing, once a stop is requested.
    [[nodiscard]] RunStatus WriteListLine(std::size_t n);
    /// Sets column 1 and writes it alone.
    [[nodiscard]] RunStatus WriteOne(std::string text);

  private:
    LineSink& sink_;
    std::function<bool()> stopRequested_;
    std::array<std::string, kMaxColumns + 1> columns_{};
    std::string line_;
};

}  // namespace listgen
