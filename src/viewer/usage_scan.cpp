/*
 * Searches the raw records of part libraries for the parts that use a symbol or package, and for
 * the parts that share package and pinout with a given one. A UsageScan writes its heading when
 * built, and each ScanLibrary call adds one library's hits until the report outgrows its limit.
 * For aliases, ReadAliasProbe first takes the comparison texts from one part, and FindAliases then
 * holds a library's records against them.
 */
#include "viewer/usage_scan.h"

#include <algorithm>

#include "base/paths.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "common/lib_directory.h"
#include "common/localisation.h"

namespace viewer {
namespace {

constexpr std::size_t kNameColumn = 16;
constexpr int kNamesPerLine = 4;
constexpr std::string_view kCrLf = "\r\n";

}  // namespace

UsageScan::UsageScan(UsageKind kind, std::string_view name) : kind_(kind), name_(base::TrimBlanks(name)) {
    report_ = kind == UsageKind::Symbol ? common::GetLocalMessage(" Symbol ", 991157)
                                        : common::GetLocalMessage(" Package ", 99816);
    report_.append(name);
    report_ += common::GetLocalMessage(" is used in following Parts:", 12110);
}

bool RecordUses(std::string_view record, UsageKind kind, std::string_view name) {
    if (record.find(name) == std::string_view::npos) return false;  // most parts go here
    // The text search also hits inside longer words, so the parsed field must equal the name:
    // DIP14 is found in a record with DIP140 but is refused here.
    const common::PartRecord split = common::ParsePartRecord(record);
    if (kind == UsageKind::Package) return split.RecASField == name;
    return std::find(split.RecAPFields.begin() + 1, split.RecAPFields.end(), name) != split.RecAPFields.end();
}

void UsageScan::ScanLibrary(const std::filesystem::path& library) {
    if (stopped_) return;
    auto file = common::LibraryFile::Open(library);
    if (!file) return;
    // Every record is looked at: the file is read in one go rather than record by record; should
    // that read fail, the records are read one by one.
    (void)file->ReadWhole();
    int inLine = 0;
    bool first = true;
    for (int i = 1; i <= file->Count(); ++i) {
        // Owns the bytes when the view comes from ReadEntryData, so it must live as long as the
        // view is used.
        std::optional<std::string> held;
        std::optional<std::string_view> record = file->EntryView(i);
        if (!record && (held = file->ReadEntryData(i))) record = *held;
        if (!record || !RecordUses(*record, kind_, name_)) continue;
        std::string tail;
        // The length is tested before the hit is added, so the hit that meets a too long report is
        // still listed, with the notice behind it.
        if (report_.size() > kUsageReportLimit) {
            tail = std::string(kCrLf) + common::GetLocalMessage("Not all libraries searched", 12139);
            stopped_ = true;
        }
        if (first) {
            report_.append(kCrLf)
                .append(common::GetLocalMessage("Library: ", 12123))
                .append(base::PathForMessage(library));
            report_.append(kCrLf);
            first = false;
            inLine = 0;
        }
        std::string name = file->Entry(i).Name;
        // Pads to 16 characters and cuts a longer name to 16; the string is a copy, so the
        // directory entry keeps its full name.
        name.resize(kNameColumn, ' ');
        // Of five hits the fourth is followed by a line end and the count restarts, so the fifth
        // opens a new line.
        if (++inLine == kNamesPerLine) {
            tail += kCrLf;
            inLine = 0;
        }
        report_.append(name).append("\t").append(tail);
        ++hits_;
        if (stopped_) break;
    }
}

std::optional<std::string> AliasKey(std::string_view record) {
    // The length is given because a literal that starts with NUL would otherwise count as empty.
    const auto tag = record.find(std::string_view("\0AS", 3));
    if (tag == std::string_view::npos) return std::nullopt;
    return common::ParsePartRecord(record).RecASField + std::string(record.substr(tag));
}

AliasProbe ReadAliasProbe(const std::filesystem::path& library, std::string_view part) {
    AliasProbe probe;
    const auto file = common::LibraryFile::Open(library);
    if (!file) return probe;
    for (int i = 1; i <= file->Count(); ++i) {
        if (file->Entry(i).Name != part) continue;
        const auto record = file->ReadEntryData(i);
        // The first entry of that name decides; if it cannot be read the key stays empty and
        // FindAliases returns no hits.
        if (!record) break;
        const common::PartRecord split = common::ParsePartRecord(*record);
        probe.Key = AliasKey(*record);
        probe.Package = split.RecASField;
        if (split.RecAPFields.size() > 1) probe.FirstSymbol = split.RecAPFields[1];
        break;
    }
    return probe;
}

std::vector<AliasHit> FindAliases(const AliasProbe& probe, const std::filesystem::path& library,
                                  std::string_view skip) {
    std::vector<AliasHit> hits;
    // Two empty optionals compare equal, so without this test records lacking the tag could pass
    // as aliases below.
    if (!probe.Key) return hits;
    const auto file = common::LibraryFile::Open(library);
    if (!file) return hits;
    const std::string libraryName = library.filename().string();
    for (int i = 1; i <= file->Count(); ++i) {
        const std::string& name = file->Entry(i).Name;
        if (!skip.empty() && name == skip) continue;
        const auto record = file->ReadEntryData(i);
        if (!record) continue;
        if (record->find(probe.Package) == std::string::npos ||
            record->find(probe.FirstSymbol) == std::string::npos)
            continue;
        if (AliasKey(*record) == probe.Key) hits.push_back({name, libraryName});
    }
    return hits;
}

}  // namespace viewer
