/*
 * Builds the rows of a part list from a library's directory and each part's record, sorted by name
 * without regard to case. Row 0 is a blank placeholder, so three parts give four rows, with the
 * parts at 1 to 3.
 */
#include "viewer/massupdate/part_rows.h"

#include <algorithm>

#include "base/text_1252.h"
#include "common/command_lists.h"
#include "common/lib_directory.h"

namespace massupdate {
namespace {

bool NameBefore(const PartRowRec& a, const PartRowRec& b) {
    return base::UpperCase1252(a.Name) < base::UpperCase1252(b.Name);
}

}  // namespace

std::optional<PartRowList> BuildPartList(const std::filesystem::path& path) {
    const std::optional<common::LibraryFile> library = common::OpenLibDirectory(path);
    if (!library) return std::nullopt;
    PartRowList rows(1);
    rows.reserve(static_cast<std::size_t>(library->Count()) + 1);
    for (int a = 1; a <= library->Count(); ++a) {
        // A part whose data cannot be read is parsed as an empty string and still gets its row.
        PartRowRec row;
        row.Name = std::string(base::TrimBlanks(library->Entry(a).Name));
        // The strings are taken whole as the part holds them: a "|" or a long text stays in its column.
        const common::PartRecord record =
            common::ParsePartRecord(library->ReadEntryData(a).value_or(std::string()));
        row.FullName = std::string(base::TrimBlanks(record.Info.Info(1)));
        row.ExtCode = std::string(base::TrimBlanks(record.Info.Info(2)));
        row.SimRef = std::string(base::TrimBlanks(record.Info.Info(3)));
        rows.push_back(std::move(row));
    }
    // Sorting starts after the placeholder; names differing only in case keep their directory
    // order.
    std::stable_sort(rows.begin() + 1, rows.end(), NameBefore);
    return rows;
}

}  // namespace massupdate
