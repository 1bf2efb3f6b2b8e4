// Items of a generated symbol, built in 64 bits and refused when they leave the world.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/wizards/symbol/symbol_sink.h"
#include "kernel/records.h"

namespace editor::wizard {

/// Coordinates beyond this are outside the drawing.
inline constexpr std::int64_t kWorldLimit = 220000000;

[[nodiscard]] constexpr bool InWorld(std::int64_t v) {
    return v >= -kWorldLimit && v <= kWorldLimit;
}

/// Halves to even; for the half pitches and eighths of the layouts.
[[nodiscard]] std::int64_t RoundHalf(double value);

/// Writes items and entries through a sink and remembers the first failure; later writes are skipped.
class ItemBuilder {
  public:
    explicit ItemBuilder(SymbolSink& sink) : sink_(sink) {}

    void Line(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy, std::int32_t width,
              std::uint8_t flags = 0);
    void Circle(std::int64_t x, std::int64_t y, std::int64_t r, std::int32_t width, std::uint8_t flags = 0);
    void Arc(std::int64_t x, std::int64_t y, std::int64_t r, std::int32_t start, std::int32_t sweep,
             std::int32_t width);
    void Rectangle(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, std::int32_t width);
    void Triangle(std::int64_t x, std::int64_t y, std::int64_t p1, std::int64_t p2, std::int64_t p3,
                  std::int64_t p4, std::uint8_t flags);
    /// Text of one size; `stat` and `layer` tell pin names from the two placeholders.
    void Text(std::int64_t x, std::int64_t y, std::int32_t angle, const kernel::TextSizeRec& size,
              std::int32_t stat, std::uint8_t layer, std::string_view text);
    /// Appends an entry at (0, 0): its number, 0 once anything failed.
    std::int32_t NewEntry(const wizard::NewEntry& entry);
    void Place(std::int32_t n, std::int64_t x, std::int64_t y, std::int32_t shiftX, std::int32_t shiftY,
               std::int32_t angle);
    /// Appends and places an entry: its number, 0 once anything failed.
    std::int32_t Entry(const wizard::NewEntry& entry, std::int64_t x, std::int64_t y, std::int32_t shiftX,
                       std::int32_t shiftY, std::int32_t angle);

    [[nodiscard]] GenerateResult Result() const { return result_; }
    [[nodiscard]] bool Ok() const { return result_ == GenerateResult::Done; }
    void Fail(GenerateResult why) {
        if (Ok()) result_ = why;
    }
    /// Checks values that become 32-bit fields; false (and failed) when one leaves the world.
    bool Fits(std::initializer_list<std::int64_t> values);

  private:
    void Add(kernel::ItemRec& item, std::string_view text);

    SymbolSink& sink_;
    GenerateResult result_ = GenerateResult::Done;
};

}  // namespace editor::wizard
