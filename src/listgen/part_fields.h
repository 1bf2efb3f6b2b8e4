// The fields of a part entry that the listings read: the package field before the first "AS"
// marker and the symbol before each later "AP" marker.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace listgen {

struct PartFields {
    bool PackageFound = false;
    /// The whole field before the first "AS": package name, then the description fields.
    std::string PackageField;
    /// The symbol of each group, cut or filled to 15 characters.
    std::vector<std::string> GroupSymbols;

    /// The first word of the package field, 15 characters; blanks without a package field.
    [[nodiscard]] std::string PackageName() const;
    /// The description fields: the package field after its first blank, split at byte 128.
    [[nodiscard]] std::vector<std::string> Descriptions() const;
};

/// Reads the NUL-ended fields of a part entry. A field is kept when, trimmed, it is not empty and
/// starts above "-"; one escape byte (127) in front of a kept field is dropped, so names such as
/// "+5V" or "AP1" come back as they were saved and never pass for markers.
PartFields ReadPartFields(std::string_view data);

}  // namespace listgen
