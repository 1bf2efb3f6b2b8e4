// The numbered failures of the conversion manager: one table, one way to show them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

/// A count as the messages write it: a leading blank where a plus sign would stand.
[[nodiscard]] std::string NumberText(std::int64_t value);

}  // namespace converter
