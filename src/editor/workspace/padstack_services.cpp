/*
 * Moves padstacks between the design, its symbols, temporary work symbols and a library file.
 * PadstackToTempSymbol unpacks a padstack into a work symbol, which then holds the hole as its one
 * padstack and the graphics as its own items. After the edit, TempSymbolToPadstack makes a
 * padstack from that symbol, UpdatePadstackFromTemp refills an existing one, and
 * SavePadstackToLibrary writes the symbol to a library. The functions share the kernel's database
 * and refer to its content by symbol id and padstack key, so the order of creating, reading and
 * deleting matters.
 */
#include "editor/workspace/padstack_services.h"

#include <vector>

#include "base/number_format.h"
#include "base/paths.h"
#include "common/library_access.h"
#include "common/localisation.h"
#include "editor/workspace/edit_session.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/kernel.h"

namespace editor {
namespace {

constexpr int kNoTempPadstackMessage = 76;
constexpr int kNoPadstackMessage = 77;
constexpr int kNoUpdateMessage = 79;
constexpr int kNoSaveMessage = 82;
constexpr std::size_t kMaxEntryName = 15;
/// Ids -1 to -99 are work symbols; -100 and below are design content again.
constexpr kernel::SymbolId kLastWorkId = -100;
/// The work id a schematic symbol of a part is loaded under.
constexpr kernel::SymbolId kSymbolWorkId = -2;

// Symbol 0 stands for the design itself, whose padstacks are in a map of their own.
kernel::Map PadstackMap(kernel::SymbolId symbol) {
    return symbol == 0 ? kernel::DB_PadStackMap() : kernel::S_SymbolPadStackMap(symbol);
}

void DeleteSymbol(kernel::SymbolId id) {
    kernel::OM_Delete(kernel::DB_SymbMap(), id);
}

/// A padstack read whole: its hole and its items.
struct PadstackContent {
    kernel::PadStackRec Hole;
    std::vector<kernel::ItemRec> Items;
};

std::optional<kernel::ItemRec> ReadItem(kernel::Object item) {
    kernel::ItemRec rec;
    if (kernel::I_ReadItem(item, rec) == 0) return std::nullopt;
    return rec;
}

/// The work symbol's one padstack and its own items, as the edit left them.
std::optional<PadstackContent> ReadTempSymbol(kernel::SymbolId temp) {
    const kernel::Map map = kernel::S_SymbolPadStackMap(temp);
    kernel::MapCursor cursor = kernel::OM_GetFirst(map);
    const kernel::Key key = kernel::OM_SearchMask(map, cursor, 0, 0);
    if (key == 0) return std::nullopt;
    PadstackContent content;
    if (kernel::S_ReadPadStack(kernel::OM_Object(map, key), content.Hole) == 0) return std::nullopt;
    const kernel::Array items = kernel::S_SymbolItemArray(temp);
    const std::int32_t count = kernel::OA_GetCount(items);
    // Kernel arrays count from 1, so the last item is number `count`.
    for (std::int32_t n = 1; n <= count; ++n) {
        const auto rec = ReadItem(kernel::OA_Object(items, n));
        // One unreadable item fails the whole read, so callers never build a padstack from part of
        // the items.
        if (!rec) return std::nullopt;
        content.Items.push_back(*rec);
    }
    return content;
}

bool AddItems(kernel::Object padstack, const std::vector<kernel::ItemRec>& items) {
    for (const kernel::ItemRec& rec : items) {
        if (!AddPadstackItem(padstack, rec)) return false;
    }
    return true;
}

bool CopyPadstackIntoTemp(kernel::SymbolId temp, kernel::SymbolId symbol, kernel::Key key) {
    // Sets flag 2, the flag FindSymbolInDatabase tests when it looks for packages.
    kernel::O_Mask(kernel::S_Symbol(temp), 2, 2);
    const kernel::Object source = kernel::OM_Object(kernel::S_SymbolPadStackMap(symbol), key);
    kernel::PadStackRec hole;
    if (kernel::S_ReadPadStack(source, hole) == 0) return false;
    // The new key is not kept, because ReadTempSymbol simply takes the first padstack it finds in
    // the work symbol.
    if (!MakeSymbolPadstack(temp, 0, hole.HoleCategory, hole.HoleDiameter)) return false;
    const kernel::Array items = kernel::S_PadStackItemArray(source);
    const std::int32_t count = kernel::OA_GetCount(items);
    for (std::int32_t n = 1; n <= count; ++n) {
        const auto rec = ReadItem(kernel::OA_Object(items, n));
        // A text keeps its own text; the work symbol's copy would otherwise be empty.
        if (!rec || !AddItemToOwner(OwnerKind::Symbol, temp, *rec, ItemText(*rec))) return false;
    }
    return true;
}

/// A library opened for writing; closed with the object.
class WritableLibrary {
  public:
    explicit WritableLibrary(const std::filesystem::path& path)
        : library_(kernel::E_OpenLibrary(path, kernel::kSymbolLibTag, kernel::kLibWrite)) {}
    ~WritableLibrary() {
        if (library_) kernel::E_CloseLibrary(library_);
    }
    // A copy would hold the same library handle, and both destructors would close it.
    WritableLibrary(const WritableLibrary&) = delete;
    WritableLibrary& operator=(const WritableLibrary&) = delete;

    explicit operator bool() const { return static_cast<bool>(library_); }
    [[nodiscard]] bool Has(std::string_view name) const {
        return static_cast<bool>(kernel::E_OpenLibToRead(library_, name));
    }
    [[nodiscard]] bool Save(kernel::SymbolId id, std::string_view name) const {
        const kernel::LibWriter writer = kernel::E_OpenLibToWrite(library_, name);
        const bool saved = writer && kernel::S_SaveSymbol(id, writer) != 0;
        // Runs whether or not the writer opened or the save succeeded, so the result is taken
        // first and returned afterwards.
        kernel::E_CloseLibWrite(library_);
        return saved;
    }

  private:
    kernel::Library library_;
};

// Gives the name to save under, or nothing when the user declines, cancels or enters a name that
// is empty or longer than 15 bytes. ConfirmName asks about the given name and does not check its
// length; the other modes ask for a name, with the given one as the default only for OfferName.
std::optional<std::string> PadstackName(EditorPrompts& prompts, PadstackSaveMode mode,
                                        std::string_view name) {
    if (mode == PadstackSaveMode::ConfirmName) {
        if (!prompts.AskYesNo(prompts.Local("Save Padstack: ", "11114") + std::string(name) + "?"))
            return std::nullopt;
        return std::string(name);
    }
    const auto answer = prompts.InputBox(prompts.Local("Padstack Name: ", "1195"),
                                         mode == PadstackSaveMode::OfferName ? name : std::string_view{});
    if (!answer) return std::nullopt;
    if (answer->empty() || answer->size() > kMaxEntryName) {
        prompts.Beep();
        return std::nullopt;
    }
    return answer;
}

}  // namespace

// Adds an empty padstack with the given hole to the symbol's map, or to the design's for symbol 0.
// The caller has to go on with the returned key, which is the one the map reports; 0 from the map
// means the padstack was not added.
std::optional<MadePadstack> MakeSymbolPadstack(kernel::SymbolId symbol, kernel::Key key,
                                               std::int32_t holeCategory, std::int32_t holeDiameter) {
    const kernel::Map map = PadstackMap(symbol);
    if (!map) return std::nullopt;
    const kernel::Object padstack = kernel::S_MakePadStack();
    if (!padstack) return std::nullopt;
    const kernel::Key given = kernel::OM_Add(map, padstack, key);
    if (given == 0) return std::nullopt;
    // The kernel takes the diameter before the category, the reverse of this function's own
    // parameters.
    kernel::S_ChangePadStackHole(padstack, holeDiameter, holeCategory);
    return MadePadstack{padstack, given};
}

// Marks every padstack of the symbol with the scratch flag, takes the mark off those its entries
// use, and deletes what is still marked. The padstack under `keep` survives even when no entry
// uses it. The design's own map, symbol 0, is left untouched.
void DeleteUnusedPadstacks(kernel::Key keep, kernel::SymbolId symbol) {
    if (symbol == 0) return;
    const kernel::Map map = kernel::S_SymbolPadStackMap(symbol);
    kernel::OM_MaskAll(map, kPadstackScratch, kPadstackScratch);
    kernel::SymbolHeaderRec header;
    const std::int32_t count = kernel::S_ReadSymbol(symbol, header) != 0 ? header.EntryCount : 0;
    for (std::int32_t n = 1; n <= count; ++n) {
        // An entry's PaShiftX is used here as the key of its padstack in the symbol's map.
        kernel::EntryRec pad;
        if (kernel::S_ReadEntry(symbol, n, pad) != 0)
            kernel::O_Mask(kernel::OM_Object(map, pad.PaShiftX), 0, kPadstackScratch);
    }
    // A cursor survives a delete, so one walk finds every marked padstack.
    kernel::MapCursor cursor = kernel::OM_GetFirst(map);
    for (kernel::Key key;
         (key = kernel::OM_SearchMask(map, cursor, kPadstackScratch, kPadstackScratch)) != 0;) {
        // Padstacks with negative keys and the one to keep can still carry the mark when the walk
        // ends, which is why the flag is cleared over the whole map afterwards.
        if (key > 0 && key != keep) kernel::OM_Delete(map, key);
    }
    kernel::OM_MaskAll(map, 0, kPadstackScratch);
}

// Either the work symbol is complete on return or the user has been told and the result is false.
// If copying fails halfway, the partly filled symbol is deleted, but only when this call created
// it under exactly the id asked for.
bool PadstackToTempSymbol(EditorPrompts& prompts, kernel::SymbolId temp, std::string_view name,
                          kernel::SymbolId symbol, kernel::Key key) {
    const bool created = kernel::S_CreateSymbol(temp, name) == temp;
    if (created && CopyPadstackIntoTemp(temp, symbol, key)) return true;
    if (created) DeleteSymbol(temp);
    prompts.ShowEditorMessage(kNoTempPadstackMessage, "");
    return false;
}

// Uses up the work symbol: it is deleted on success and on failure alike, so the caller can't try
// again with the same one. The content is read into memory first, and the padstack is then built
// from that copy.
std::optional<kernel::Key> TempSymbolToPadstack(EditorPrompts& prompts, kernel::SymbolId temp,
                                                kernel::SymbolId target, kernel::Key key) {
    const auto content = ReadTempSymbol(temp);
    std::optional<MadePadstack> made;
    if (content)
        made = MakeSymbolPadstack(target, key, content->Hole.HoleCategory, content->Hole.HoleDiameter);
    if (made && AddItems(made->Padstack, content->Items)) {
        DeleteSymbol(temp);
        return made->Key;
    }
    // Only the padstack this call made goes; one already under the key is not ours to delete.
    if (made) kernel::OM_Delete(kernel::S_SymbolPadStackMap(target), made->Key);
    prompts.ShowEditorMessage(kNoPadstackMessage, "");
    DeleteSymbol(temp);
    return std::nullopt;
}

// Refills the padstack in place, so its key stays valid for the entries that use it. Unlike
// TempSymbolToPadstack, this leaves the work symbol for the caller to delete.
bool UpdatePadstackFromTemp(EditorPrompts& prompts, kernel::SymbolId temp, kernel::SymbolId owner,
                            kernel::Key key) {
    const kernel::Object padstack = kernel::OM_Object(kernel::S_SymbolPadStackMap(owner), key);
    // Read before the old items are removed, so an unreadable work symbol leaves the padstack
    // unchanged.
    const auto content = ReadTempSymbol(temp);
    bool done = padstack && content;
    if (done) {
        const kernel::Array items = kernel::S_PadStackItemArray(padstack);
        // Deletes the first item until none is left, since the rest move up. The loop also ends
        // when the kernel refuses a delete; otherwise it would never finish.
        while (kernel::OA_GetCount(items) > 0 && kernel::OA_Delete(items, 1) != 0) {
        }
        kernel::S_ChangePadStackHole(padstack, content->Hole.HoleDiameter, content->Hole.HoleCategory);
        done = AddItems(padstack, content->Items);
    }
    if (!done)
        prompts.ShowEditorMessage(kNoUpdateMessage, "#" + base::NumberToText(static_cast<long long>(key)));
    return done;
}

// False means only that saving failed. A user who cancels the name or declines to overwrite gets
// true, with nothing written and no error message.
bool SavePadstackToLibrary(EditorPrompts& prompts, PadstackSaveMode mode, kernel::SymbolId temp,
                           std::string_view name, const std::filesystem::path& library) {
    const auto newName = PadstackName(prompts, mode, name);
    if (!newName) return true;
    const WritableLibrary lib(library);
    // ConfirmName has already asked about this very name, so it overwrites without a second
    // question. A library that did not open skips the question as well and ends in the save
    // message below.
    if (mode != PadstackSaveMode::ConfirmName && lib && lib.Has(*newName)) {
        const std::string question = prompts.Local("Overwrite Padstack: ", "1189") + *newName +
                                     prompts.Local(" in library: ", "99766") + base::PathForMessage(library);
        if (!prompts.AskYesNo(question)) return true;
    }
    const kernel::Object symbol = kernel::S_Symbol(temp);
    kernel::O_Rename(symbol, *newName);
    const bool saved = lib && lib.Save(temp, *newName);
    if (!saved) {
        prompts.ShowEditorMessage(kNoSaveMessage, std::string(name) + prompts.Local(" in lib: ", "99765") +
                                                      base::PathForMessage(library));
    }
    // The work symbol carries the new name only during the save and gets its old one back whether
    // or not the save succeeded.
    kernel::O_Rename(symbol, name);
    return saved;
}

// Value and mask select by the low two flags. Schematic (1, mask 3) needs flag 1 set and flag 2
// clear; Package (2, mask 2) needs flag 2 and ignores flag 1; any other filter uses mask 0, which
// tests neither.
std::optional<kernel::SymbolId> FindSymbolInDatabase(SymbolKindFilter kind, std::string_view name) {
    const std::int32_t value = kind == SymbolKindFilter::Schematic ? 1
                               : kind == SymbolKindFilter::Package ? 2
                                                                   : 0;
    const std::int32_t mask = kind == SymbolKindFilter::Schematic ? 3
                              : kind == SymbolKindFilter::Package ? 2
                                                                  : 0;
    const kernel::Map map = kernel::DB_SymbMap();
    kernel::MapCursor cursor = kernel::OM_GetFirst(map);
    for (kernel::Key key; (key = kernel::OM_SearchNameMask(map, cursor, name, value, mask)) != 0;) {
        // A match under a work id is passed over and the search goes on: -2 is skipped, while 7
        // and -100 are returned.
        if (key > 0 || key <= kLastWorkId) return key;
    }
    return std::nullopt;
}

// Looks in the open database first and searches the libraries only when the name is not there. A
// local hit keeps its own id and reports list index 0; a library hit is loaded under a work id.
std::optional<FetchedSymbol> FetchPartSymbol(const common::Configuration& config, common::FileState& files,
                                             SymbolKindFilter kind, std::string_view name) {
    if (const auto local = FindSymbolInDatabase(kind, name)) {
        return FetchedSymbol{*local, common::GetLocalMessage("Local library", 99852), 0};
    }
    const bool package = kind == SymbolKindFilter::Package;
    const auto found = common::SearchLibs(
        config, files, package ? common::LibList::Packages : common::LibList::Symbols, name);
    if (!found) return std::nullopt;
    const kernel::SymbolId workId = package ? kPadstackWorkSymbol : kSymbolWorkId;
    // Frees the work id before loading. A symbol fetched earlier from a library under the same id
    // is gone after this, so callers must finish with one before fetching the next.
    if (kernel::S_Symbol(workId)) DeleteSymbol(workId);
    const kernel::SymbolId id = kernel::S_LoadSymbol(workId, found->FoundLibReader);
    if (id == 0) return std::nullopt;
    // Gives the loaded symbol the name that was asked for.
    kernel::O_Rename(kernel::S_Symbol(id), name);
    return FetchedSymbol{id, base::PathText(found->Path), found->ListIndex};
}

}  // namespace editor
