/*
 * Writes a block for each listed part library that has entries, then the sections of parts whose
 * package or symbol was not found. ListParts sets the progress step and calls ListLibrary, which
 * sorts the entries and hands each to WritePartRows. The rows are built in the columns of the
 * shared line writer, so text left from one row must be blanked before the next. With the check
 * on, WriteLibraryLines searches an index built on first use and fills the two missing lists,
 * which are written only after the last library.
 */
#include "listgen/part_listing.h"

#include <algorithm>

#include "base/paths.h"
#include "base/text_1252.h"
#include "listgen/column_headings.h"
#include "listgen/library_reading.h"
#include "listgen/list_text.h"
#include "listgen/part_fields.h"

namespace listgen {
namespace {

constexpr std::size_t kName = 15;
constexpr std::size_t kDescription = 30;
constexpr std::size_t kGroups = 5;
const std::string kBlankName(kName, ' ');
const std::string kBlankGroups(kGroups, ' ');

float CountSelectedParts(const ListingRequest& request) {
    std::int64_t total = 0;
    for (const auto& file : request.Files) {
        if (!request.Listed(file)) continue;
        const auto count = ReadEntryCount(request.LibFolders[0] / file.Name);
        // A count that is absent or not positive adds nothing, so such a library cannot distort
        // the progress step.
        if (count && *count > 0) total += *count;
    }
    return static_cast<float>(total);
}

std::string DescriptionText(const PartFields& part) {
    const auto& fields = part.Descriptions;
    if (fields.empty()) return {};
    // Only the first field is padded: "R" and "10k" give "R", 29 blanks, a tab and "10k".
    std::string text = FitText(fields.front(), kDescription);
    for (std::size_t i = 1; i < fields.size(); ++i) text += '\t' + fields[i];
    return text;
}

}  // namespace

RunStatus PartListing::ListParts() {
    // With 200 parts each one advances the bar by 0.5 percent. With none the step is left alone,
    // which avoids a division by zero.
    if (const float parts = CountSelectedParts(run_.Request); parts > 0)
        run_.Progress.SetStep(100.0F / parts);
    MissingPackages.clear();
    MissingSymbols.clear();

    for (const auto& file : run_.Request.Files) {
        run_.Pump();
        if (run_.StopRequested()) return RunStatus::Stopped;
        if (!run_.Request.Listed(file)) continue;
        LISTGEN_TRY(ListLibrary(file.Name));
    }
    LISTGEN_TRY(WriteMissingSection(MissingPackages, run_.Text("*** PARTS WITH MISSING PACKAGES ***", 317)));
    return WriteMissingSection(MissingSymbols, run_.Text("*** PARTS WITH MISSING SYMBOLS ***", 318));
}

RunStatus PartListing::ListLibrary(const std::string& fileName) {
    const auto path = run_.Request.LibFolders[0] / fileName;
    const auto library = OpenListedLibrary(path, true);
    if (library.Unreadable) return run_.ReadFailed(path);
    const int count = library.File ? library.File->Count() : 0;
    std::vector<int> entries;
    // Entry numbers start at 1, so the last one equals the count.
    for (int i = 1; i <= count; ++i) entries.push_back(i);
    run_.Caption(run_.Text("Sorting ", 3161) + SignedNumberText(static_cast<std::int64_t>(entries.size())) +
                 run_.Text(" parts...", 3119));
    // Names are NUL-padded on file, so comparing them is comparing the whole 16-byte fields.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](int a, int b) { return library.File->Entry(a).Name < library.File->Entry(b).Name; });
    run_.Caption(run_.Text("Generating list for: ", 3131) + base::LowerCase1252(base::PathForMessage(path)) +
                 "...");
    // A library without entries gets no heading. File may be null here, and the loop below
    // dereferences it only when there are entries.
    if (entries.empty()) return RunStatus::Done;

    LISTGEN_TRY(run_.Lines.WriteOne(std::string{kLineEnd}));
    LISTGEN_TRY(run_.Lines.WriteOne(run_.Text("Following Parts are contained in the Library ", 3130) +
                                    base::PathForMessage(path) + std::string{kLineEnd}));
    LISTGEN_TRY(WriteColumnHeadings(run_, HeadingKind::Parts));
    std::string buffer;
    for (const int i : entries) {
        const auto data = EntryData(*library.File, i, buffer);
        if (!data) return run_.ReadFailed(path);
        LISTGEN_TRY(WritePartRows(*data, library.File->Entry(i).Name, fileName));
        run_.Progress.Advance(true);
    }
    return RunStatus::Done;
}

RunStatus PartListing::WritePartRows(std::string_view data, std::string_view entryName,
                                     std::string_view libraryFile) {
    const bool package = run_.Option(0), groups = run_.Option(1), symbols = run_.Option(2),
               check = run_.Option(3);
    const PartFields part = ReadPartFields(data);
    const auto& groupSymbols = part.GroupSymbols;
    auto& lines = run_.Lines;
    // These two are members because WriteLibraryLines copies them into the missing lists; they
    // must be set before any library check of this part.
    partName_ = FitText(entryName, kName);
    partLibrary_ = FitText(base::PathForMessage(std::string{libraryFile}), kName);

    lines.Set(1, partName_);
    lines.Set(2, DescriptionText(part));
    LISTGEN_TRY(lines.WriteListLine(2));

    lines.Set(1, kBlankName);
    lines.Set(2, {});
    // c is the next free column: 2 without the package option, 3 with it, and one more once the
    // group count is set.
    std::size_t c = 2;
    if (package) {
        lines.Set(2, part.PackageFound ? part.PackageName : run_.Text("! no package", 311));
        c = 3;
        // Library lines must follow the package directly, so its row is written at once. Otherwise
        // the package waits in column 2 to share a row with the group count or first symbol, and
        // gets a row of its own only when neither is asked for.
        if (part.PackageFound && check) {
            LISTGEN_TRY(lines.WriteListLine(2));
            LISTGEN_TRY(WriteLibraryLines(ElementKind::Package, part.PackageName, 2));
            // The check left a library name or the "not found" text in column 2, which would
            // otherwise show again in the next row.
            lines.Set(2, kBlankName);
        } else if (!groups && !symbols) {
            LISTGEN_TRY(lines.WriteListLine(2));
        }
    }
    if (groups) {
        lines.Set(c++, FitText(SignedNumberText(static_cast<std::int64_t>(groupSymbols.size())), kGroups));
        // c has already moved on, so c - 1 is the group column just filled. With symbols on, the
        // count waits for the first symbol's row.
        if (!symbols) LISTGEN_TRY(lines.WriteListLine(c - 1));
    }
    if (symbols) {
        if (groupSymbols.empty()) {
            lines.Set(c, run_.Text("! no symbol", 312));
            LISTGEN_TRY(lines.WriteListLine(c));
        } else {
            lines.Set(c, groupSymbols.front());
            LISTGEN_TRY(lines.WriteListLine(c));
            if (check)
                LISTGEN_TRY(WriteLibraryLines(ElementKind::Symbol, groupSymbols.front(), SetContinuation()));
        }
        // The first symbol is already written beside the package and group count, so this starts
        // at 1. Only neighbours are compared for the check: A, A, B, A looks A up twice.
        for (std::size_t j = 1; j < groupSymbols.size(); ++j) {
            c = SetContinuation();
            lines.Set(c, groupSymbols[j]);
            LISTGEN_TRY(lines.WriteListLine(c));
            // A symbol repeated by the next group is looked up once.
            if (check && groupSymbols[j] != groupSymbols[j - 1])
                LISTGEN_TRY(WriteLibraryLines(ElementKind::Symbol, groupSymbols[j], SetContinuation()));
        }
    }
    return lines.WriteOne(" ");
}

std::size_t PartListing::SetContinuation() {
    // With both package and groups on this returns 4, with one of them 3, with neither 2. The
    // returned column itself is not blanked; the caller fills it.
    std::size_t c = 2;
    run_.Lines.Set(1, kBlankName);
    if (run_.Option(0)) run_.Lines.Set(c++, kBlankName);
    if (run_.Option(1)) run_.Lines.Set(c++, kBlankGroups);
    return c;
}

RunStatus PartListing::WriteLibraryLines(ElementKind kind, const std::string& name15, std::size_t column) {
    const bool isSymbol = kind == ElementKind::Symbol;
    // The name comes padded to 15 characters, while the index is keyed by the names as the lookup
    // gives them, so the blanks must go before the search.
    const std::string_view name = TrimBlanks(name15);
    const CheckedKind& checked = Checked(kind);
    if (const auto holders = checked.Holders.find(name); holders != checked.Holders.end()) {
        for (const std::uint32_t i : holders->second) {
            run_.Lines.Set(column, checked.Libraries[i].Shown);
            LISTGEN_TRY(run_.Lines.WriteListLine(column));
        }
        return RunStatus::Done;
    }
    // Missing elements are noted for each failed lookup, not once per element: two parts that lack
    // the same package give two entries.
    run_.Lines.Set(column, run_.Text("not found in any library", 3146));
    (isSymbol ? MissingSymbols : MissingPackages).push_back({partName_, name15, partLibrary_});
    return run_.Lines.WriteListLine(column);
}

const PartListing::CheckedKind& PartListing::Checked(ElementKind kind) {
    const bool isSymbol = kind == ElementKind::Symbol;
    auto& checked = checked_[isSymbol ? 0 : 1];
    // The index is built at the first check of a kind and kept for this PartListing, so later
    // parts cost one search and a run without the check never asks the lookup.
    if (checked) return *checked;
    const auto& folder = run_.Request.LibFolders[isSymbol ? 1 : 2];
    checked.emplace();
    for (const auto& file : isSymbol ? run_.Request.SymbolLibFiles : run_.Request.PackageLibFiles) {
        // Holders keeps positions rather than pointers, because Libraries may move its elements as
        // it grows. Files are taken in request order, so the holders of a name come out in that
        // order too.
        const auto i = std::uint32_t(checked->Libraries.size());
        checked->Libraries.push_back({folder / file, Parenthesised(base::PathForMessage(file))});
        for (const std::string& name : run_.Lookup.Names(checked->Libraries.back().Path))
            checked->Holders[name].push_back(i);
    }
    return *checked;
}

RunStatus PartListing::WriteMissingSection(const std::vector<MissingRef>& refs, std::string heading) {
    // An empty list writes neither rule nor heading, so a run with nothing missing shows no such
    // section.
    if (refs.empty()) return RunStatus::Done;
    LISTGEN_TRY(run_.Lines.WriteOne(kRule + std::string{kLineEnd}));
    LISTGEN_TRY(run_.Lines.WriteOne(std::move(heading) + std::string{kLineEnd}));
    LISTGEN_TRY(WriteColumnHeadings(run_, HeadingKind::MissingSections));
    for (const auto& ref : refs) {
        run_.Lines.Set(1, ref.PartName);
        run_.Lines.Set(2, ref.ElementName);
        run_.Lines.Set(3, ref.PartLibrary);
        LISTGEN_TRY(run_.Lines.WriteListLine(3));
    }
    return RunStatus::Done;
}

}  // namespace listgen
