// The fixed-pitch stroke font. Each byte's glyph is a set of strokes in cell units: (0, 0) is the
// lower left corner of its cell and (1, 1) the upper right; every glyph is centred in its cell and
// stays inside it, descenders included.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/kernel/render/affine.h"

namespace kernel::impl {

using Stroke = std::vector<Vec>;
using Glyph = std::vector<Stroke>;

class StrokeFont {
  public:
    /// Reads the font from the program folder or the system's font folder; without one, every
    /// printable byte is a box.
    StrokeFont();
    /// Reads the glyphs of printable ASCII from font data in the stroke file format.
    explicit StrokeFont(std::string_view data);

    const Glyph& Of(unsigned char byte) const { return glyphs_[byte]; }
    bool Loaded() const { return loaded_; }

    /// Where the font file is looked for, in order.
    static std::vector<std::filesystem::path> SearchPaths();

    /// The font as a vector font file: every byte's glyph, points on a grid of 1/4096 of the cell.
    [[nodiscard]] std::vector<std::byte> ToVectorFile() const;
    /// The font of a vector font file; nothing when the bytes are not a whole, sound one.
    [[nodiscard]] static std::optional<StrokeFont> FromVectorFile(std::span<const std::byte> bytes);

  private:
    explicit StrokeFont(std::array<Glyph, 256> glyphs) : glyphs_(std::move(glyphs)), loaded_(true) {}
    void Build(std::string_view data);
    std::array<Glyph, 256> glyphs_;
    bool loaded_ = false;
};

}  // namespace kernel::impl
