// What the listings take from a part entry: its package, description fields and group symbols.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace listgen {

struct PartFields {
    bool PackageFound = false;
    /// The first word of the field before the first "AS" marker, 15 characters.
    std::string PackageName = std::string(15, ' ');
    /// The description fields of that field: the text after its first blank, split at byte 128.
    std::vector<std::string> Descriptions;
    /// The symbol of each group, cut or filled to 15 characters.
    std::vector<std::string> GroupSymbols;
};

/// Reads a part entry through the shared part record reader, so that names such as "+5V" or "AP1"
/// come back as they were saved and never pass for markers.
PartFields ReadPartFields(std::string_view data);

}  // namespace listgen
