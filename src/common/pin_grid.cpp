/*
 * Translates between entry numbers and grid names such as "B12". ParsePinGrid reads the column
 * count and row names, and PitchOf derives the grid spacing from the entry positions. The
 * PinGridNames constructor builds two lookup maps from these, which EntryOf uses to go from name
 * to position to entry. NameOf goes the other way by dividing an entry's offset by the pitch. Both
 * fall back to plain numbers when the grid gives no answer.
 */
#include "common/pin_grid.h"

#include <cmath>

#include "base/rounding.h"
#include "base/text_1252.h"
#include "common/command_lists.h"

namespace common {

std::optional<PinGrid> ParsePinGrid(std::string_view description) {
    const TokenList fields = UnpackList(description);
    if (fields.Count() < 3) return std::nullopt;
    const auto columns = base::RoundToInt32(fields.Value(2));
    if (!columns || *columns > kMaxPinGridColumns) return std::nullopt;
    PinGrid grid;
    grid.Columns = *columns;
    // Fields from the third on are row names: a word, 3, A, B, C gives 3 columns and rows A to C.
    for (int i = 3; i <= fields.Count(); ++i) grid.Rows.push_back(fields.Text(i));
    return grid;
}

EntryPitch PitchOf(const kernel::ExtentRec& frame, const std::vector<EntryPosition>& entries) {
    // Starts from the frame's size and shrinks to the nearest entry off the edge: with a width of
    // 100 and offsets 0, 10 and 20, the X pitch is 10. The 64-bit arithmetic keeps differences of
    // extreme coordinates from overflowing.
    EntryPitch pitch{std::int64_t{frame.Xmax} - frame.Xmin, std::int64_t{frame.Ymax} - frame.Ymin};
    for (const EntryPosition& e : entries) {
        const std::int64_t dx = std::llabs(std::int64_t{e.X} - frame.Xmin);
        const std::int64_t dy = std::llabs(std::int64_t{frame.Ymax} - e.Y);
        if (dx != 0 && dx <= pitch.X) pitch.X = dx;
        if (dy != 0 && dy <= pitch.Y) pitch.Y = dy;
    }
    return pitch;
}

std::uint64_t PinGridNames::PositionKey(std::int64_t x, std::int64_t y) {
    // The inner casts to 32 bits stop a negative `y` from spreading its sign into the half that
    // holds `x`. Both values must fit in 32 bits, or different positions would share a key.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

PinGridNames::PinGridNames(std::optional<PinGrid> grid, const kernel::ExtentRec& frame,
                           std::vector<EntryPosition> entries)
    : grid_(std::move(grid)), frame_(frame), entries_(std::move(entries)) {
    // Without a grid the maps stay empty and the pitch 0, as neither lookup gets as far as using
    // them.
    if (!grid_) return;
    pitch_ = PitchOf(frame_, entries_);
    for (std::size_t r = 0; r < grid_->Rows.size(); ++r)
        rowIndex_.try_emplace(grid_->Rows[r], static_cast<int>(r) + 1);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        atPosition_.try_emplace(PositionKey(entries_[i].X, entries_[i].Y), static_cast<std::int32_t>(i) + 1);
}

std::int32_t PinGridNames::EntryOf(std::string_view name) const {
    const double fallback = ValText(name);
    auto number = [fallback] { return base::RoundToInt32(fallback).value_or(0); };
    if (!grid_) return number();
    std::string column, row;
    // Digits form the column and capital letters the row, wherever they stand; other characters
    // are skipped. "B12" gives row B and column 12, so with B as second row the pin lies 11
    // pitches right of Xmin and one below Ymax.
    for (const char c : name) {
        if (c >= '0' && c <= '9')
            column += c;
        else if (c >= 'A' && c <= 'Z')
            row += c;
    }
    const auto found = rowIndex_.find(row);
    if (found == rowIndex_.end()) return number();
    const std::int64_t y = frame_.Ymax - (found->second - 1) * pitch_.Y;
    const double xExact = (ValText(column) - 1) * static_cast<double>(pitch_.X) + frame_.Xmin;
    const auto x = base::RoundHalfEven<std::int64_t>(xExact);
    // Must come before PositionKey, which would cut a larger value down to the key of some other
    // position.
    if (!x || y < INT32_MIN || y > INT32_MAX || *x < INT32_MIN || *x > INT32_MAX) return number();
    const auto entry = atPosition_.find(PositionKey(*x, y));
    return entry == atPosition_.end() ? number() : entry->second;
}

std::string PinGridNames::NameOf(std::int32_t entry) const {
    const std::string plain = std::to_string(entry);
    if (!grid_ || entry < 1 || entry > static_cast<std::int32_t>(entries_.size())) return plain;
    const EntryPosition& e = entries_[static_cast<std::size_t>(entry) - 1];
    auto place = [](double offset, std::int64_t pitch) {
        // A zero pitch means the frame has no extent that way, so everything is in place 1 and the
        // division is avoided. Otherwise an offset of 21 at pitch 10 gives 3.1, which rounds to
        // place 3.
        return pitch == 0 ? std::optional<std::int64_t>(1)
                          : base::RoundHalfEven<std::int64_t>(offset / static_cast<double>(pitch) + 1);
    };
    const auto column = place(static_cast<double>(std::int64_t{e.X} - frame_.Xmin), pitch_.X);
    const auto row = place(static_cast<double>(std::int64_t{frame_.Ymax} - e.Y), pitch_.Y);
    if (!column || !row || *column < 1 || *column > grid_->Columns || *row < 1 ||
        *row > static_cast<std::int64_t>(grid_->Rows.size()))
        return plain;
    return std::string(base::TrimBlanks(grid_->Rows[static_cast<std::size_t>(*row) - 1])) +
           std::to_string(*column);
}

}  // namespace common
