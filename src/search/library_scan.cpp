/*
 * Finds library entries by name, information field, symbol or package use, pinout, simulation code
 * or simulator element. A search builds its outcome and progress text, then hands LibraryLoop::Run
 * a function that tests the entries of one open library and appends hits to the outcome. The loop
 * and that function share the outcome: a full collector, or a cancel remembered by the loop, ends
 * the scan and leaves the note. The function returns false to stop all further libraries, true to
 * go on. The simulator element search also loads candidates into the kernel under one work id.
 */
#include "search/library_scan.h"

#include <algorithm>
#include <optional>

#include "base/number_format.h"
#include "base/paths.h"
#include "base/text_1252.h"
#include "common/command_lists.h"
#include "common/file_service.h"
#include "common/lib_directory.h"
#include "common/library_access.h"
#include "common/localisation.h"
#include "common/symbol_entry.h"
#include "kernel/database.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "search/element_profiles.h"

namespace search {
namespace {

// SearchSimElement reuses this one id for candidate after candidate, so whatever it needs from a
// symbol has to be copied out before the symbol is deleted.
constexpr kernel::SymbolId kWorkSymbol = -30;

std::string Scanning(std::string_view path, std::string_view what) {
    return common::GetLocalMessage("Scanning: ", 991148) + std::string(path) + std::string(what);
}

// An entry's bytes: a view into the library read whole, or a copy read from the file.
class EntryData {
  public:
    // The view is tried first because it costs no copy. Otherwise the bytes go into held_ and
    // view_ points at them, so no string_view taken from this object may outlive it. If both ways
    // fail, the object tests false.
    EntryData(const common::LibraryFile& library, int i) : view_(library.EntryView(i)) {
        if (view_) return;
        held_ = library.ReadEntryData(i);
        if (held_) view_ = *held_;
    }
    // A copy's view_ would still point into the held_ of the object it was copied from.
    EntryData(const EntryData&) = delete;
    EntryData& operator=(const EntryData&) = delete;
    explicit operator bool() const { return view_.has_value(); }
    // Test the object as a bool first: with no data, this dereferences an empty optional.
    std::string_view operator*() const { return *view_; }
    const std::string_view* operator->() const { return &*view_; }

  private:
    std::optional<std::string_view> view_;
    std::optional<std::string> held_;
};

// Cuts the name at its first NUL, then trims blanks, so "R100 " followed by NULs gives "R100". A
// name without a NUL is taken whole, as find then returns npos.
std::string EntryName(const common::LibDirEntry& entry) {
    return std::string(base::TrimBlanks(entry.Name.substr(0, entry.Name.find('\0'))));
}

// The one library loop of every scan: sequence order, the limit and Cancel before each library,
// a box for a library that is missing or cannot be read, and the directory walked with the file kept open.
class LibraryLoop {
  public:
    LibraryLoop(const ScanScope& scope, ScanOutcome& outcome) : scope_(scope), outcome_(outcome) {}

    /// Walks the libraries; `walk` gets the open library, its name and its path text and returns
    /// false to stop the whole scan.
    /// `everyEntry`: the walk reads every entry's data, so the file is read in one piece.
    template <class Walk>
    void Run(const std::vector<std::string>& sequence, bool packages, bool everyEntry,
             const std::string& what, Walk walk) {
        // Sequences count from 1, so slot 0 is passed over and a sequence with nothing behind it
        // scans nothing.
        for (std::size_t i = 1; i < sequence.size(); ++i) {
            if (StopHere()) return;
            const std::string name = packages ? PackageLibraryName(sequence[i]) : sequence[i];
            const std::string path = LibraryPathText(scope_.Config, name);
            // The spelling found on disk is used only to check and open the file. Messages and the
            // walk get the configured path text, which SearchAliases compares with the path it was
            // given.
            const std::filesystem::path real = base::FindIgnoringCase(path).value_or(path);
            if (!common::FileService::CheckFile(real)) {
                scope_.Port.MissingLibrary(base::PathForMessage(path));
                continue;
            }
            scope_.Port.Progress(Scanning(base::PathForMessage(path), what));
            common::LibraryOpenFailure failure{};
            auto library = common::LibraryFile::Open(real, &failure);
            // An empty library holds no match; a damaged one is named, as it is not searched.
            if (!library || library->CutShort()) {
                // A library that is set here can only be one cut short. A null one gets a box only
                // when the failure is Unreadable; other failures are passed over silently, and the
                // scan goes on with the next library.
                if (library || failure == common::LibraryOpenFailure::Unreadable)
                    scope_.Port.UnreadableLibrary(base::PathForMessage(path));
                continue;
            }
            // The buffer is lent to the library for the length of the walk, so that one allocation
            // can serve several libraries in turn.
            if (everyEntry) library->ReadWhole(std::move(buffer_));  // else each entry is read from the file
            const bool goOn = walk(*library, name, path);
            // Taken back before the library goes out of scope. Views into the entries must
            // therefore end with the walk, as the EntryData objects local to each pass do.
            if (everyEntry) buffer_ = library->ReleaseWhole();
            if (!goOn) return;
        }
    }

    /// True, with the note, once the limit is passed or the user cancelled.
    bool StopHere() {
        // The flag is only ever set, so a cancel seen once holds for the rest of the scan even if
        // a later Yield returns false.
        if (scope_.Port.Yield()) cancelled_ = true;
        return LimitOrCancel();
    }
    // Sets the note whenever it reports a stop. If the last entry of the last library fills the
    // collector, no further check follows and the note stays empty, since nothing was left
    // unscanned.
    bool LimitOrCancel() {
        if (!outcome_.Results.Full() && !cancelled_) return false;
        outcome_.Note = common::GetLocalMessage(" (Not all Libs Scanned!)", 339);
        return true;
    }
    // Tests the limit without yielding, for use on each entry. Walks that call this notice a
    // cancel only before the next library, while those that call StopHere notice it between
    // entries too.
    bool Full() {
        if (!outcome_.Results.Full()) return false;
        return LimitOrCancel();
    }

  private:
    const ScanScope& scope_;
    ScanOutcome& outcome_;
    bool cancelled_ = false;
    /// The memory of the last library read whole, lent to the next.
    std::string buffer_;
};

// Pinout and gating: the package name and every byte from the first NUL followed by "AS" on. The
// package holds no NUL, so two signatures are equal when both of their parts are; the tail is
// compared first, as it needs no parsing.
struct AliasSignature {
    std::string Package;
    std::string Tail;
};

// The length 3 is needed because the literal begins with a NUL and would otherwise be read as
// empty. For "xy", NUL, "ASz" the marker is at 2 and the tail is the NUL with "ASz". The result is
// a view into the data and lives no longer than it.
std::optional<std::string_view> SignatureTail(std::string_view data) {
    const auto marker = data.find(std::string_view("\0AS", 3));
    if (marker == std::string_view::npos) return std::nullopt;
    return data.substr(marker);
}

// Both the wanted element and each candidate pass through this constructor, so that " q1 " and
// "Q1" compare equal. The three fields stay separate and must agree one by one.
struct UpperKeys {
    std::string Code, Model, Variant;
    explicit UpperKeys(std::string_view code, std::string_view model, std::string_view variant)
        : Code(base::UpperCase1252(base::TrimBlanks(code))),
          Model(base::UpperCase1252(base::TrimBlanks(model))),
          Variant(base::UpperCase1252(base::TrimBlanks(variant))) {}
    bool operator==(const UpperKeys&) const = default;
};

}  // namespace

std::string LibraryPathText(const common::Configuration& config, std::string_view library) {
    return base::PathText(config.LibDir() / std::string(library));
}

// Cuts at the first dot, so "A.B.LAY" gives "A.PACKAGE"; an entry without a dot just gets the
// ending added.
std::string PackageLibraryName(std::string_view entry) {
    return std::string(entry.substr(0, entry.find('.'))) + ".PACKAGE";
}

// Parses the record afresh, so the scans call it only after an entry has matched. Strings "a" and
// "b" give "a b " with the last blank kept; ResultRows trims it for display.
std::string RemarksOf(std::string_view partData) {
    const common::PartRecord record = common::ParsePartRecord(partData);
    std::string remarks;
    for (int i = 1; i <= record.Info.Count(); ++i) remarks += record.Info.Info(i) + " ";
    return remarks;
}

ScanOutcome SearchByName(const ScanScope& scope, SearchKind kind, const NamePattern& pattern,
                         bool matchCase) {
    ScanOutcome outcome;
    LibraryLoop loop(scope, outcome);
    // The cast relies on SearchKind and LibList giving the same numbers to parts, symbols and
    // packages. Changing the values in one enum alone would scan the wrong sequence.
    const common::LibList list = static_cast<common::LibList>(kind);
    const std::string shown = matchCase ? pattern.Pattern : base::LowerCase1252(pattern.Pattern);
    // The whole-file read is turned off because the names come from the directory; entry data is
    // needed only for the remarks of a matching part.
    loop.Run(scope.Config.List(list), kind == SearchKind::Packages, false,
             common::GetLocalMessage(" for: ", 99698) + shown,
             [&](const common::LibraryFile& library, const std::string& name, const std::string&) {
                 // Names are compared where the directory holds them; only a hit is copied.
                 for (int i = 1; i <= library.Count(); ++i) {
                     // Tested before the entry is looked at, so a hit that reaches the limit is
                     // kept and the scan stops at the entry after it.
                     if (loop.Full()) return false;
                     const std::string_view entry = base::TrimBlanks(library.Name(i));
                     if (!PatternMatches(pattern, entry, matchCase)) continue;
                     std::string remarks;
                     if (kind == SearchKind::Parts)
                         remarks = RemarksOf(library.ReadEntryData(i).value_or(""));
                     outcome.Results.Append(entry, name, std::move(remarks));
                 }
                 return true;
             });
    return outcome;
}

// Tests one information string per part, which takes the data of every entry, hence the whole-file
// read. The view inside EntryData serves both the test and the remarks.
ScanOutcome SearchPartInfo(const ScanScope& scope, int field, const NamePattern& pattern, bool matchCase) {
    ScanOutcome outcome;
    LibraryLoop loop(scope, outcome);
    const std::string shown = matchCase ? pattern.Pattern : base::LowerCase1252(pattern.Pattern);
    loop.Run(scope.Config.DevLibList, false, true, common::GetLocalMessage(" for: ", 99698) + shown,
             [&](const common::LibraryFile& library, const std::string& name, const std::string&) {
                 for (int i = 1; i <= library.Count(); ++i) {
                     if (loop.Full()) return false;
                     const EntryData data(library, i);
                     if (!data) continue;
                     const common::PartRecord record = common::ParsePartRecord(*data);
                     // A part without information strings is left out before field is used, so it
                     // cannot match a pattern that would accept an empty value.
                     if (record.Info.Count() == 0) continue;
                     const std::string value(base::TrimBlanks(record.Info.Info(field)));
                     if (!PatternMatches(pattern, value, matchCase)) continue;
                     outcome.Results.Append(EntryName(library.Entry(i)), name, RemarksOf(*data));
                 }
                 return true;
             });
    return outcome;
}

ScanOutcome SearchPartUsage(const ScanScope& scope, int usageKind, const std::vector<std::string>& names) {
    ScanOutcome outcome;
    if (names.empty()) return outcome;
    LibraryLoop loop(scope, outcome);
    std::vector<std::string> wanted;
    // Only trailing blanks are cut; leading ones remain part of the name. For a name of blanks
    // alone, npos + 1 wraps to 0 and the result is empty.
    for (const std::string& n : names) wanted.emplace_back(n.substr(0, n.find_last_not_of(' ') + 1));
    loop.Run(scope.Config.DevLibList, false, true, common::GetLocalMessage(" for Symbols", 3337),
             [&](const common::LibraryFile& library, const std::string& name, const std::string&) {
                 for (int i = 1; i <= library.Count(); ++i) {
                     if (loop.StopHere()) return false;
                     const EntryData data(library, i);
                     if (!data) continue;
                     std::optional<common::PartRecord> record;
                     for (const std::string& n : wanted) {
                         // A plain search of the raw bytes comes first, so entries that mention
                         // none of the names are never parsed.
                         if (data->find(n) == std::string::npos) continue;
                         // Parsed at the first name found in the bytes and kept for the remaining
                         // names, so an entry is parsed at most once.
                         if (!record) record = common::ParsePartRecord(*data);
                         const auto& groups = record->RecAPFields;
                         // Groups count from 1, so the search skips slot 0, which must exist for
                         // begin() + 1 to be valid. Both kinds need the full field to equal the
                         // name: "R1" occurs in the bytes of "R10" but is no hit here.
                         const bool hit = usageKind == 0
                                              ? std::find(groups.begin() + 1, groups.end(), n) != groups.end()
                                              : record->RecASField == n;
                         if (!hit) continue;
                         std::string remarks;
                         for (int k = 1; k <= record->Info.Count(); ++k)
                             remarks += record->Info.Info(k) + " ";
                         outcome.Results.Append(EntryName(library.Entry(i)), name, std::move(remarks));
                     }
                 }
                 return true;
             });
    return outcome;
}

// Works in two steps: it takes the signature of the named part from the reference library, then
// scans the part sequence for entries with an equal one. A missing reference file sets Aborted,
// which tells the caller apart from a scan without hits.
ScanOutcome SearchAliases(const ScanScope& scope, std::string_view partName, std::string_view libraryPath) {
    ScanOutcome outcome;
    const std::filesystem::path reference = base::FindIgnoringCase(libraryPath).value_or(libraryPath);
    if (!common::FileService::CheckFile(reference)) {
        scope.Port.MissingLibrary(std::string(libraryPath));
        outcome.Aborted = true;
        return outcome;
    }
    std::optional<AliasSignature> signature;
    std::string package, firstSymbol;
    if (const auto library = common::LibraryFile::Open(reference)) {
        for (int i = 1; i <= library->Count(); ++i) {
            // The stored name is cut at the NUL but not trimmed, so partName must match it
            // exactly. The first entry of that name decides, and the loop ends there.
            if (library->Entry(i).Name.substr(0, library->Entry(i).Name.find('\0')) != partName) continue;
            const std::string data = library->ReadEntryData(i).value_or("");
            const common::PartRecord record = common::ParsePartRecord(data);
            package = record.RecASField;
            if (record.RecAPFields.size() > 1) firstSymbol = record.RecAPFields[1];
            // Without the marker, or if the part is not found, signature stays empty and the scan
            // below walks the libraries without a hit.
            if (const auto tail = SignatureTail(data))
                signature = AliasSignature{package, std::string(*tail)};
            break;
        }
    }
    LibraryLoop loop(scope, outcome);
    loop.Run(scope.Config.DevLibList, false, true, common::GetLocalMessage(" for Aliases", 3334),
             [&](const common::LibraryFile& library, const std::string& name, const std::string& path) {
                 for (int i = 1; i <= library.Count(); ++i) {
                     if (loop.Full()) return false;
                     if (!signature) continue;
                     // Cheap byte searches for the package and first symbol rule out most work
                     // before the signature is compared. If the reference has no groups,
                     // firstSymbol is empty, is found in any data and so rules out nothing.
                     const EntryData data(library, i);
                     if (!data || data->find(package) == std::string_view::npos ||
                         data->find(firstSymbol) == std::string_view::npos)
                         continue;
                     const std::string entry = EntryName(library.Entry(i));
                     // Only the reference part itself is left out. A part of the same name in
                     // another library can still be an alias, so the path is compared as well.
                     if (entry == partName && path == libraryPath) continue;
                     // An entry without the marker yields nullopt, which is unequal to any tail
                     // and is skipped here.
                     if (SignatureTail(*data) != std::string_view(signature->Tail)) continue;
                     if (common::ParsePartRecord(*data).RecASField != signature->Package) continue;
                     outcome.Results.Append(entry, name, RemarksOf(*data));
                 }
                 return true;
             });
    return outcome;
}

ScanOutcome SearchSimCode(const ScanScope& scope, std::int32_t code) {
    ScanOutcome outcome;
    if (code == 0) return outcome;
    LibraryLoop loop(scope, outcome);
    loop.Run(scope.Config.SchLibList, false, true,
             common::GetLocalMessage(" for Sim Code: ", 3336) + base::WholeNumberText(code),
             [&](const common::LibraryFile& library, const std::string& name, const std::string&) {
                 for (int i = 1; i <= library.Count(); ++i) {
                     if (loop.StopHere()) return false;
                     const EntryData data(library, i);
                     if (data && common::ReadSimCode(*data) == code)
                         outcome.Results.Append(EntryName(library.Entry(i)), name, "");
                 }
                 return true;
             });
    return outcome;
}

// Goes through each library twice: the first pass collects the names of entries marked for the
// simulator from their raw data, the second loads just those symbols to read their text item. The
// wanted keys are folded once, while the progress text keeps the typed spelling.
ScanOutcome SearchSimElement(const ScanScope& scope, std::string_view code, std::string_view model,
                             std::string_view variant) {
    ScanOutcome outcome;
    LibraryLoop loop(scope, outcome);
    const UpperKeys wanted(code, model, variant);
    const std::string what = common::GetLocalMessage(" for Quelsim Element: ", 3335) + std::string(code) +
                             "," + std::string(model) + "," + std::string(variant);
    loop.Run(scope.Config.SchLibList, false, true, what,
             [&](const common::LibraryFile& library, const std::string& name, const std::string& path) {
                 std::vector<std::string> flagged;
                 for (int i = 1; i <= library.Count(); ++i) {
                     const EntryData data(library, i);
                     if (data && common::IsSimulatorEntry(*data))
                         flagged.push_back(EntryName(library.Entry(i)));
                 }
                 for (const std::string& symbol : flagged) {
                     // Yields before each load, so a cancel takes effect between candidates; the
                     // collecting pass above runs to its end.
                     if (loop.StopHere()) return false;
                     kernel::SymbolId id = kWorkSymbol;
                     if (!common::LoadSymFromLib(id, base::FindIgnoringCase(path).value_or(path), symbol))
                         continue;
                     const auto item = ReadSimTextItem(kWorkSymbol);
                     // Deleted before the comparison, so that a candidate that does not match also
                     // frees the work id. The item read above is a record of its own and remains
                     // usable.
                     if (kernel::S_Symbol(kWorkSymbol)) kernel::OM_Delete(kernel::DB_SymbMap(), kWorkSymbol);
                     if (item && UpperKeys(item->Code, item->Model, item->Variant) == wanted)
                         outcome.Results.Append(symbol, name, "");
                 }
                 return true;
             });
    return outcome;
}

}  // namespace search
