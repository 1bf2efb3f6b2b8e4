// A part as plain text, the form in which the user edits a whole part at once:
//
//   @N:full name             optional information lines, before the part statement
//   @I:external index code
//   @S:simulation reference
//   @PART,name,prefix,package(VCC: 14,GND: 7)
//   group,symbol(entry: pin,...)
//   @END
//
// Blanks are insignificant in the statements; a statement runs over lines until a line ends
// with ")". Lines end with CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/command_lists.h"

namespace editor::parts {

struct PinEntry {
    std::string Name;
    std::int32_t Number = 0;

    friend bool operator==(const PinEntry&, const PinEntry&) = default;
};

struct GroupText {
    std::string Name;
    std::string Symbol;
    std::vector<PinEntry> Pins;

    friend bool operator==(const GroupText&, const GroupText&) = default;
};

/// What a part text holds, in the order it stands.
struct PartText {
    common::PartInfoList Info;
    std::string PartName;
    std::string Prefix;
    std::string Package;
    std::vector<PinEntry> SupplyPins;
    std::vector<GroupText> Groups;
};

}  // namespace editor::parts
