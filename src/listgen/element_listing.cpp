/*
 * Gathers the symbols or packages of the listed libraries, sorts them by name and writes them out,
 * on request with the parts that use each one. BuildElementList has to run before WriteListing,
 * because it fills both the element list and the merged references that the writing reads. The
 * used-in lists come from one forward walk over the two sorted sequences, so their orders must
 * agree. Failed reads and stop requests travel back to the caller as a RunStatus.
 */
#include "listgen/element_listing.h"

#include <algorithm>

#include "base/paths.h"
#include "base/text_1252.h"
#include "common/symbol_entry.h"
#include "listgen/library_reading.h"
#include "listgen/list_text.h"
#include "listgen/part_fields.h"

namespace listgen {
namespace {

// The part and library names of a reference are fitted to this width too, and the key comparison
// in MergedReferences counts on fields of that length.
constexpr std::size_t kName = 15;
constexpr std::size_t kCode = 10;
const std::string kBlankName(kName, ' ');
const std::string kBlankCode(kCode, ' ');

// Entries read between two servings of the window's messages while references are collected.
constexpr int kEntriesPerServe = 4096;

std::string CountText(std::size_t n) {
    return SignedNumberText(static_cast<std::int64_t>(n));
}

}  // namespace

// Picks the folder in LibFolders for the listed kind. Index 0 is that of the part libraries, which
// CollectPartReferences uses directly.
std::size_t ElementListing::KindIndex() const {
    return run_.Request.Kind == ListKind::Symbols ? 1 : 2;
}

RunStatus ElementListing::BuildElementList() {
    ElementList.clear();
    for (const auto& file : run_.Request.Files)
        if (run_.Request.Listed(file)) LISTGEN_TRY(ReadLibrary(file.Name));

    run_.Caption(run_.Text("Sorting ", 3161) + CountText(ElementList.size()) +
                 run_.Text(" symbols/packages...", 3164));
    SortElements(ElementList);
    if (run_.Request.UsedInColumn) LISTGEN_TRY(CollectPartReferences());
    run_.Caption(run_.Text("Generating list...", 3132));
    // Each element advances the progress once when it is written, so 250 elements take steps of
    // 0.4 and end at 100. The test keeps an empty list from dividing by zero.
    if (!ElementList.empty()) run_.Progress.SetStep(100.0F / static_cast<float>(ElementList.size()));
    return RunStatus::Done;
}

RunStatus ElementListing::ReadLibrary(const std::string& fileName) {
    const auto path = run_.Request.LibFolders[KindIndex()] / fileName;
    const auto library = OpenListedLibrary(path, run_.Request.SimCodeColumn);
    if (library.Unreadable) return run_.ReadFailed(path);
    // A library that gives no file without being unreadable is passed over, and the listing goes
    // on with the next one.
    if (!library.File) return RunStatus::Done;
    const auto& file = *library.File;
    std::string buffer;
    // Library entries are numbered from 1. An entry's data is read just for the code column;
    // without it SimCode stays 0 and the name alone is enough.
    for (int i = 1; i <= file.Count(); ++i) {
        ListElement element{file.Entry(i).Name, 0, base::PathForMessage(fileName)};
        if (run_.Request.SimCodeColumn) {
            const auto data = EntryData(file, i, buffer);
            if (!data) return run_.ReadFailed(path);
            element.SimCode = common::ReadSimCode(*data);
        }
        ElementList.push_back(std::move(element));
    }
    return RunStatus::Done;
}

// Handles one part library at a time: read its references, sort them, then merge them into those
// gathered so far. Merge places records by moving forward only, so each batch must be sorted
// before it is handed over.
RunStatus ElementListing::CollectPartReferences() {
    references_.Clear();
    std::vector<PartRefRec> NewReferences;
    for (const auto& name : run_.Request.PartLibFiles) {
        LISTGEN_TRY(run_.ServeStop());
        const auto path = run_.Request.LibFolders[0] / name;
        run_.Caption(run_.Text("Collecting references from: ", 3114) +
                     base::LowerCase1252(base::PathForMessage(path)));
        const auto library = OpenListedLibrary(path, true);
        if (library.Unreadable) return run_.ReadFailed(path);
        NewReferences.clear();
        std::string buffer;
        const std::string library15 = FitText(base::PathForMessage(name), kName);
        // A library without a file skips this loop, and an empty batch goes through the sort and
        // merge.
        for (int i = 1; library.File && i <= library.File->Count(); ++i) {
            if (i % kEntriesPerServe == 0) LISTGEN_TRY(run_.ServeStop());
            const auto data = EntryData(*library.File, i, buffer);
            if (!data) return run_.ReadFailed(path);
            AddReferences(NewReferences, *data, library.File->Entry(i).Name, library15);
        }
        run_.Caption(run_.Text("Sorting ", 3161) + CountText(NewReferences.size()) +
                     run_.Text(" references...", 3153));
        SortReferences(NewReferences);
        LISTGEN_TRY(run_.ServeStop());
        run_.Caption(run_.Text("Merging ", 3142) + CountText(references_.Size() + NewReferences.size()) +
                     run_.Text(" references...", 3153));
        references_.Merge(NewReferences);
    }
    return RunStatus::Done;
}

void ElementListing::AddReferences(std::vector<PartRefRec>& refs, std::string_view data,
                                   std::string_view partName, const std::string& library) const {
    const PartFields part = ReadPartFields(data);
    const std::string part15 = FitText(partName, kName);
    if (run_.Request.Kind == ListKind::Packages) {
        refs.push_back({part.PackageName, part15, library});
        return;
    }
    // The search for a repeat starts at this part's first reference, so another part's use of the
    // same symbol still counts. Groups with symbols A, B, A add two references, A and B.
    const auto firstOfPart = refs.size();
    for (const auto& symbol : part.GroupSymbols) {
        // A part that uses one symbol in several groups refers to it once.
        const bool known = std::any_of(
            refs.begin() + static_cast<std::ptrdiff_t>(firstOfPart), refs.end(),
            [&](const PartRefRec& ref) { return TrimBlanks(ref.ElementName) == TrimBlanks(symbol); });
        if (!known) refs.push_back({symbol, part15, library});
    }
}

RunStatus ElementListing::WriteListing(bool libraryColumn) {
    return run_.Request.UsedInColumn ? ListElementsWithUse(libraryColumn) : WriteElementRows(libraryColumn);
}

RunStatus ElementListing::ListElementsWithUse(bool libraryColumn) {
    run_.Caption(run_.Text("Generating list...", 3132));
    // Stands in for an empty used-in list. WriteElementBlock writes the element's own row while
    // handling the first reference, so an empty list would lose the element's name as well.
    const std::vector<PartRefRec> notUsed{
        {std::string{}, FitText(run_.Text("not used", 99964), kName), FitText(" ", kName)}};
    std::vector<PartRefRec> UsedInList;
    std::string currentName;
    bool haveName = false;
    std::size_t cursor = 0;
    for (const auto& element : ElementList) {
        const std::string_view name = TrimBlanks(element.Name);
        // Elements with the same name share one used-in list, since the cursor has already passed
        // their references and could not collect them again. haveName makes the first element
        // start a list even when its name is blank and equals the empty currentName.
        if (!haveName || name != currentName) {
            currentName = name;
            haveName = true;
            UsedInList.clear();
            // One walk over the sorted references in step with the sorted elements.
            for (; cursor < references_.Size(); ++cursor) {
                const std::string_view key = TrimBlanks(references_[cursor].ElementName);
                // Stops at the first greater name and leaves the cursor there for a later element.
                // With elements A, C, C and references A, B, C, the walk for A stops at B; the
                // walk for the first C drops B, which no element has, and takes C; the second C
                // reuses that list.
                if (std::string_view{currentName} < key) break;
                if (currentName == key) UsedInList.push_back(references_[cursor]);
            }
        }
        LISTGEN_TRY(WriteElementBlock(element, UsedInList.empty() ? notUsed : UsedInList, libraryColumn));
    }
    return RunStatus::Done;
}

RunStatus ElementListing::WriteElementBlock(const ListElement& element, const std::vector<PartRefRec>& usedIn,
                                            bool libraryColumn) {
    auto& lines = run_.Lines;
    const bool simCode = run_.Request.SimCodeColumn;
    for (std::size_t i = 0; i < usedIn.size(); ++i) {
        // c is the column being filled, and its last value is the number of cells written. With
        // the code column on, the part name goes in column 3 and its library in 4; without it they
        // move to 2 and 3.
        std::size_t c = 2;
        if (i == 0) {
            const std::string_view name = element.Name;
            // Leading blanks are dropped before fitting. For a name of blanks alone the search
            // finds nothing, and min turns that into the name's length, so substr gives an empty
            // text instead of throwing.
            lines.Set(1, FitText(name.substr(std::min(name.find_first_not_of(' '), name.size())), kName));
            if (simCode) lines.Set(c++, SimCodeText(element.SimCode));
            lines.Set(c, kBlankName);
            if (libraryColumn) lines.Set(++c, base::UpperCase1252(element.LibraryFile));
            LISTGEN_TRY(lines.WriteListLine(c));
        }
        lines.Set(1, kBlankName);
        c = 2;
        if (simCode) lines.Set(c++, kBlankCode);
        lines.Set(c, usedIn[i].PartName);
        lines.Set(c + 1, base::LowerCase1252(Parenthesised(TrimBlanks(usedIn[i].PartLibrary))));
        LISTGEN_TRY(lines.WriteListLine(c + 1));
    }
    // Once for each element, however many parts it lists, to match the step set in
    // BuildElementList.
    run_.Progress.Advance(false);
    return lines.WriteOne(" ");
}

RunStatus ElementListing::WriteElementRows(bool libraryColumn) {
    auto& lines = run_.Lines;
    for (const auto& element : ElementList) {
        std::size_t c = 1;
        lines.Set(c, FitText(element.Name, kName));
        if (run_.Request.SimCodeColumn) lines.Set(++c, SimCodeText(element.SimCode));
        if (libraryColumn) lines.Set(++c, element.LibraryFile);
        LISTGEN_TRY(lines.WriteListLine(c));
        run_.Progress.Advance(false);
    }
    return lines.WriteOne(" ");
}

// A code of 0 is shown as a dash, and both forms are fitted to the width of the code column.
std::string ElementListing::SimCodeText(std::int32_t code) const {
    return FitText(code == 0 ? "   -" : SignedNumberText(code), kCode);
}

}  // namespace listgen
