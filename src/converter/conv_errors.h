// The numbered failures of the conversion manager: one table, one way to show them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_boxes.h"

namespace converter {

inline constexpr char kConvTitle[] = "Zuzud32 Conversion Manager";

/// The text of a failure: its localised row (the default row for a code outside the table) and,
/// for all but the router strategy rows, the detail straight after it.
[[nodiscard]] std::string ConvErrorText(std::int32_t code, std::string_view detail);

/// Shows the failure in a system-modal warning box with an OK button.
void ShowConvError(common::MessageBoxes& boxes, std::int32_t code, std::string_view detail);

/// Tells that the file is written and in place, but its folder could not be synced, so that a crash
/// of the system may still bring back the old one: the data is there, its durability is not assured.
void ShowNotDurable(common::MessageBoxes& boxes, std::string_view path);

/// A name of an element for a message, a NUL in it spelled out.
[[nodiscard]] std::string NameForMessage(std::string_view name);

/// Tells that the element was not saved because its name holds a NUL, which a library name can't:
/// the failure `code` with the name and the library, and what is wrong with the name.
void ShowNameWithNul(common::MessageBoxes& boxes, std::int32_t code, std::string_view name,
                     std::string_view library);

/// The names of the elements a failed save lost, for a message: up to three of them and how many
/// more, a NUL in a name spelled out.
[[nodiscard]] std::string LostNames(const std::vector<std::string>& names);

/// A count as the messages write it: a leading blank where a plus sign would stand.
[[nodiscard]] std::string NumberText(std::int64_t value);

}  // namespace converter
