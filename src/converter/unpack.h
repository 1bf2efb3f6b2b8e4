// The conversion manager's comma splitter, for DUVARO lines and command strings.
#pragma once

#include <string_view>
#include <vector>

#include "common/command_lists.h"

namespace converter {

/// The fields of one line as views into it, counted from 1 as in a `common::TokenList`; element 0
/// is empty and its value the number of fields. Valid while the line is.
class LineFields {
  public:
    [[nodiscard]] int Count() const { return count_; }
    /// Field i, or the empty text when there is no such field.
    [[nodiscard]] std::string_view Text(int i) const {
        return i >= 0 && i <= count_ ? text_[static_cast<std::size_t>(i)] : std::string_view();
    }
    /// The number in field i as a `common::TokenList` holds it, or 0 when there is no such field.
    [[nodiscard]] float Value(int i) const {
        return i >= 0 && i <= count_ ? value_[static_cast<std::size_t>(i)] : 0.0f;
    }

  private:
    template <bool kNumbers>
    friend void UnpackInto(std::string_view line, LineFields& fields);
    // Room for the longest line so far; this line's fields are 0 to `count_`.
    std::vector<std::string_view> text_{std::string_view()};
    std::vector<float> value_{0.0f};
    int count_ = 0;
};

/// Splits a line at commas. A field that opens with a double quote runs to its closing quote and
/// then to the next comma, so text after the closing quote stays in the field; an unclosed quote
/// takes the rest of the line. A line ending in a comma gives a last, empty field, except after a
/// quoted field.
[[nodiscard]] common::TokenList Unpack(std::string_view line);
/// The same as views into the line, in a list of the caller's whose room stays from line to line:
/// for line after line of a file.
void Unpack(std::string_view line, LineFields& fields);
/// The same fields without reading their numbers, which are all 0: for lines whose fields are
/// used as texts only.
void UnpackTexts(std::string_view line, LineFields& fields);

template <bool kNumbers>
void UnpackInto(std::string_view line, LineFields& fields);

}  // namespace converter
