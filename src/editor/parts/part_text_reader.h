// Reads and checks a part text. One reading serves the check of the text window and the rebuild
// of the part: an accepted text comes back as the part it describes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "editor/parts/part_text.h"

namespace editor::parts {

enum class PartTextFault {
    None,
    PartKeywordMissing,
    EndLineMissing,
    TextMissing,
    OpenBracketMissing,
    PartHeaderInvalid,
    GroupHeaderInvalid,
    CloseBracketMissing,
    PinAssignmentInvalid,
    /// The part name belongs to another part of the design.
    PartNameTaken,
};

/// The message of a fault: its default text and id.
struct FaultMessage {
    const char* Text;
    const char* Id;
};
[[nodiscard]] FaultMessage MessageOf(PartTextFault fault);

struct PartTextResult {
    PartTextFault Fault = PartTextFault::None;
    /// The span to select, 0-based in the text as it was given.
    std::size_t SelStart = 0;
    std::size_t SelLength = 0;
    /// The text before the first "@PART", as typed.
    std::string PartInfoLines;
    /// The structure part: from "@PART" on, blanks removed.
    std::string Structure;
    PartText Part;

    [[nodiscard]] bool Accepted() const { return Fault == PartTextFault::None; }
};

/// Tells whether a part name belongs to a part other than the one under edit.
using NameTaken = std::function<bool(std::string_view name)>;

/// Reads a text whose lines end with CR LF. The first fault found is reported.
[[nodiscard]] PartTextResult ReadPartText(std::string_view text, const NameTaken& nameTaken = {});

}  // namespace editor::parts
