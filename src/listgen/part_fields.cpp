/*
 * Turns a parsed part record into the padded fields that the part listing prints.
 */
#include "listgen/part_fields.h"

#include "common/command_lists.h"
#include "listgen/list_text.h"

namespace listgen {

PartFields ReadPartFields(std::string_view data) {
    constexpr std::size_t kName = 15;
    const common::PartRecord record = common::ParsePartRecord(data);
    PartFields part;
    part.PackageFound = record.MarkerFound;
    part.PackageName = FitText(record.RecASField, kName);
    // Without a marker the descriptions stay empty; with one, PartInfo must hold at least one
    // element for begin() + 1.
    if (record.MarkerFound)
        part.Descriptions.assign(record.Info.PartInfo.begin() + 1, record.Info.PartInfo.end());
    for (std::size_t j = 1; j < record.RecAPFields.size(); ++j)
        part.GroupSymbols.push_back(FitText(record.RecAPFields[j], kName));
    return part;
}

}  // namespace listgen
