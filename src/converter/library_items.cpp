#include "converter/library_items.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/paths.h"
#include "converter/conv_errors.h"
#include "converter/lib_access16.h"
#include "converter/lib_access32.h"
#include "converter/part_content.h"
#include "converter/steps_ahead.h"
#include "converter/symbol_content.h"

namespace converter {
namespace {

using common::GetLocalMessage;
using common::Msg;
using kvxkern16to32::Handle;
using kvxkern16to32::Id16;
using kvxkern16to32::LegacyCursor;

// A run that cannot go on: its pickers are given back and nothing more is done.
struct LibraryRunEnded {};

constexpr Msg kDone{"Done", 4571};
constexpr Msg kToLibrary{"  to Library", 4570};

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What sets the symbol-type members apart.
struct SymbolMember {
    LibKind Kind;
    Msg Loading;
    const char* LoadingGap;  // between the name and n
    Msg LoadingOf;
    Msg Converting;
    Msg Saving;
    const char* SavingGap;  // between the legacy name and n
    bool SavingToLibrary;
    Msg Question;
    std::int32_t LoadError;
    bool EmptyNameStops;
    bool ResetsAnswerNo;
    bool LoadingBeforeTest;
    bool Layout;
    bool TextsOnly;
    std::int32_t SelectValue, SelectMask;
    std::int32_t WhereKind;
};

constexpr std::array<SymbolMember, 4> kMembers{{
    {LibKind::Schematic,
     {"Loading Schematic symbol ", 4566},
     "  ",
     {"  of ", 4567},
     {"Converting Schematic symbols ", 4568},
     {"Saving Schematic symbol ", 4569},
     "   ",
     true,
     {"Schematic Symbol with same name  ", 4593},
     50,
     true,
     false,
     false,
     false,
     false,
     1,
     3,
     1},
    {LibKind::Layout,
     {"Loading Layout symbol ", 4574},
     "",
     {"  of  ", 4567},
     {"Converting Layout symbols ", 4575},
     {"Saving Layout Symbol ", 4576},
     "    ",
     false,
     {"Layout Symbol with same name  ", 4596},
     50,
     false,
     true,
     true,
     true,
     false,
     2,
     2,
     0},
    {LibKind::Sml,
     {"Loading SML file ", 4582},
     "  ",
     {"  of ", 4567},
     {"Converting SML file items ", 4583},
     {"Saving SPARAM file  ", 4584},
     "   item    ",
     true,
     {"SPARAM file item with same name  ", 4598},
     50,
     true,
     false,
     false,
     false,
     true,
     1,
     3,
     1},
    {LibKind::Mpl,
     {"Loading Mixed Mode Parameter(s) ", 4577},
     "  ",
     {"  of ", 4567},
     {"Converting Mixed Mode Parameter(s)  ", 4578},
     {"Saving Mixed Mode Parameter(s) ", 4579},
     "   ",
     true,
     {"Mixed Mode Parameter with same name  ", 4597},
     51,
     true,
     false,
     false,
     false,
     true,
     1,
     3,
     1},
}};

const SymbolMember* MemberOf(LibKind kind) {
    for (const SymbolMember& member : kMembers)
        if (member.Kind == kind) return &member;
    return nullptr;
}

// The target library of a run, written as one batch that its end puts in place. The result names
// the target only once that went well; a failed end is reported as a failed save, for every entry
// of the run is lost with it. A run that ends early, by a failed load or a return, still puts in
// place what it saved, and its result line and failures are told as at a full end.
class RunTarget {
  public:
    RunTarget(ConversionEngine& engine, LibraryPanel& panel, LibKind kind, const std::string& path,
              std::string_view tag, std::int32_t saveError)
        : engine_(engine),
          panel_(panel),
          kind_(kind),
          path_(path),
          saveError_(saveError),
          writer_(engine.K32, path, tag) {}
    ~RunTarget() {
        if (closed_) return;
        const std::string result = Close();
        if (saved_) panel_.AddResult(kind_, result);
    }
    RunTarget(const RunTarget&) = delete;
    RunTarget& operator=(const RunTarget&) = delete;
    [[nodiscard]] bool Has(std::string_view name) { return writer_.Has(name); }
    /// Saves the symbol or part; a failure is shown with its name.
    void SaveSymbol(const std::string& name, std::int32_t symbol) {
        Saved(writer_.SaveSymbol(name, symbol), name);
    }
    void SaveDevice(const std::string& name, std::int32_t part) {
        Saved(writer_.SaveDevice(name, part), name);
    }
    /// The result text: the target when the run saved something and its batch was put in place.
    std::string Close() {
        closed_ = true;
        if (!writer_.CloseTelling(engine_.Boxes, saveError_, saved_)) return {};
        return saved_ ? path_ : std::string();
    }

  private:
    void Saved(bool saved, const std::string& name) {
        if (saved)
            saved_ = true;
        else
            ShowConvError(engine_.Boxes, saveError_, name);
    }
    ConversionEngine& engine_;
    LibraryPanel& panel_;
    LibKind kind_;
    std::string path_;
    std::int32_t saveError_;
    LibraryWriter32 writer_;
    bool saved_ = false;
    bool closed_ = false;
};

std::string LegacyPath(const LibraryRun& run, const std::string& fileName) {
    return (run.LibFolder16 / fileName).string();
}

// Removes every symbol of the 32-bit work database that matches the selectors, is no design symbol
// (-99 and above) and that no component uses.
void CleanUpSymbols32(KernelRoot& k32, std::int32_t value, std::int32_t mask, std::int32_t whereKind) {
    const std::int32_t map32 = k32.Database.SymbMap();
    for (kernel::MapCursor cursor = k32.Maps.GetFirst(map32);;) {
        const std::int32_t id = k32.Maps.SearchMask(map32, cursor, value, mask);
        if (id == 0) break;
        if (id < -99 || FindSymbolUse32(k32, whereKind, id).Component != 0) continue;
        if (k32.Maps.Delete(map32, id) == 0) break;
        cursor = k32.Maps.GetFirst(map32);
    }
}

// The same in the legacy work database.
void CleanUpSymbols16(kvxkern16to32::LegacyKernel& k16, std::int32_t value, std::int32_t mask,
                      std::int32_t whereKind) {
    const Handle map16 = k16.DB_SymbMap();
    for (LegacyCursor cursor = k16.OM_GetFirst(map16);;) {
        const Id16 id = k16.OM_SearchMask(map16, cursor, static_cast<Id16>(value), static_cast<Id16>(mask));
        if (id == 0) break;
        if (id < -99 || FindSymbolUse16(k16, static_cast<Id16>(whereKind), id).Component != 0) continue;
        if (k16.OM_Delete(map16, id) == 0) break;
        cursor = k16.OM_GetFirst(map16);
    }
}

// Both, the 32-bit work database first.
void CleanUpSymbols(ConversionEngine& engine, std::int32_t value, std::int32_t mask, std::int32_t whereKind) {
    CleanUpSymbols32(engine.K32, value, mask, whereKind);
    CleanUpSymbols16(engine.K16, value, mask, whereKind);
}

// The texts of a symbol run that are the same for every item; each item adds its name and number.
struct RunTexts {
    std::string Loading, Of, Total, Saving, OfSaving, ToLibrary;
};

// What the legacy half of a symbol run did for one item, for the 32-bit half, with the item's
// texts made there too.
struct LegacyStep {
    std::string Name;     // the item's, trimmed
    std::string Loading;  // of a selected item
    std::string Saving;   // of a symbol read
    bool Loaded = false;  // of a selected item
    Id16 Id = 0;          // the legacy symbol of the item's name, 0 for none
    bool Read = false;    // the symbol's record and content could be read
    kvxkern16to32::LegacySymbolRec Sym;
    LegacySymbolCopy Content;
};

// The legacy half of a symbol run, made a few items ahead of the 32-bit half on a thread of its
// own: for every item it loads the item when selected, finds the symbol of its name, copies what
// the conversion reads of it, and removes the symbols no longer wanted. The two halves share no
// kernel: until this half has ended, only it uses the legacy kernel's database and libraries (the
// window's events meanwhile reach no more than its string store), and only the other the 32-bit
// kernel and the window, which shows every message and step in the order of the items. A run that
// ends early stops this half and waits for it.
class LegacyHalf {
  public:
    struct Items {
        std::vector<std::string> Names;
        std::vector<char> Selected;
        std::string Path;  // the legacy library's
    };
    LegacyHalf(kvxkern16to32::LegacyKernel& k16, const SymbolMember& member, const Items& items,
               const RunTexts& texts)
        : k16_(k16),
          member_(member),
          items_(items),
          texts_(texts),
          source_(k16),
          steps_(items.Names.size(), [this](std::size_t p, LegacyStep& step) { Make(p, step); }) {}

    /// The next item's step; what made the legacy half fail is thrown here, at the item it failed on.
    const LegacyStep& Next() { return steps_.Next(); }

  private:
    void Make(std::size_t p, LegacyStep& step) {
        const std::string& name = items_.Names[p];
        const std::string n = NumberText(static_cast<std::int64_t>(p) + 1);
        step.Name = Trimmed(name);
        step.Loaded = false;
        if (items_.Selected[p]) {
            step.Loading.assign(texts_.Loading).append(name).append(member_.LoadingGap).append(n);
            step.Loading.append(texts_.Of).append(texts_.Total);
            step.Loaded = source_.Load(items_.Path, name, static_cast<Id16>(p + 1)) != 0;
        }
        const Handle map = k16_.DB_SymbMap();
        LegacyCursor cursor = k16_.OM_GetFirst(map);
        step.Id = k16_.OM_SearchName(map, cursor, step.Name);
        step.Sym = {};
        step.Read = step.Id != 0 && k16_.S_ReadSymbol(step.Id, step.Sym) != 0;
        if (step.Read) {
            ReadLegacySymbol(k16_, step.Id, step.Sym, member_.Layout, member_.TextsOnly, step.Content);
            step.Saving.assign(texts_.Saving).append(step.Sym.Name).append(member_.SavingGap).append(n);
            step.Saving.append(texts_.OfSaving).append(texts_.Total).append(texts_.ToLibrary);
        }
        CleanUpSymbols16(k16_, member_.SelectValue, member_.SelectMask, member_.WhereKind);
    }

    kvxkern16to32::LegacyKernel& k16_;
    const SymbolMember& member_;
    const Items& items_;
    const RunTexts& texts_;
    LegacySymbolSource source_;  // the steps' own, closed once they have ended
    StepsAhead<LegacyStep> steps_;
};

}  // namespace

void ClearOld(kvxkern16to32::LegacyKernel& k16) {
    for (const Id16 id : {Id16{-30}, Id16{-20}}) {
        kvxkern16to32::LegacySymbolRec rec;
        if (k16.S_ReadSymbol(id, rec) > 0) k16.OM_Delete(k16.DB_SymbMap(), id);
    }
    kvxkern16to32::LegacyDeviceRec rec;
    if (k16.D_ReadDevice(-10, rec) > 0) k16.OM_Delete(k16.DB_DeviceMap(), -10);
}

std::optional<std::string> ProposedTarget(LibKind kind, const std::string& fileName) {
    static constexpr std::array<const char*, 6> kExtensions{"PART",     "SYMBOL", "PACKAGE",
                                                            "PADSTACK", "SPARAM", "MPARAM"};
    if (fileName.size() < 5 || fileName[fileName.size() - 4] != '.') return std::nullopt;
    return fileName.substr(0, fileName.size() - 3) + kExtensions[static_cast<std::size_t>(kind)];
}

void ConvertSymbolItems(ConversionEngine& engine, LibraryPanel& panel, LibKind kind, const LibraryRun& run) {
    const SymbolMember* member = MemberOf(kind);
    if (!member) return;
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    k16.OM_DeleteAll(k16.DB_SymbMap());
    panel.SetBusyCursor(true);
    if (member->EmptyNameStops && Trimmed(panel.ChosenFile()).empty()) return;
    panel.ResetAnswers(member->ResetsAnswerNo);
    const int count = panel.ItemCount();
    const RunTexts texts{GetLocalMessage(member->Loading),
                         GetLocalMessage(member->LoadingOf),
                         NumberText(count),
                         GetLocalMessage(member->Saving),
                         GetLocalMessage(Msg{"  of  ", 4567}),
                         member->SavingToLibrary ? GetLocalMessage(kToLibrary) : std::string()};
    const std::string convertingText = GetLocalMessage(member->Converting);
    const std::string target = Trimmed(run.TargetLib.string());
    RunTarget library(engine, panel, kind, target, kernel::kSymbolLibTag, 40);
    // The list cannot change while a run goes on: its names, choices and file are taken at once.
    LegacyHalf::Items items;
    items.Names.reserve(static_cast<std::size_t>(std::max(count, 0)));
    items.Selected.reserve(items.Names.capacity());
    for (int p = 0; p < count; ++p) {
        items.Names.push_back(panel.ItemName(p));
        items.Selected.push_back(panel.Selected(p) ? 1 : 0);
    }
    if (std::find(items.Selected.begin(), items.Selected.end(), 1) != items.Selected.end())
        items.Path = LegacyPath(run, Trimmed(panel.ChosenFile()));
    LegacyHalf legacy(k16, *member, items, texts);
    for (int p = 0; p < count; ++p) {
        const LegacyStep& step = legacy.Next();
        if (items.Selected[static_cast<std::size_t>(p)]) {
            panel.Yield();
            if (member->LoadingBeforeTest) panel.ShowStatus(step.Loading);
            if (!step.Loaded) {
                ShowConvError(engine.Boxes, member->LoadError, "");
            } else if (!member->LoadingBeforeTest) {
                panel.ShowStatus(step.Loading);
            }
        }
        const std::string& trimmedName = step.Name;
        if (step.Id != 0)
            [&] {
                if (!panel.YesToAll() && library.Has(trimmedName)) {
                    panel.SetBusyCursor(false);
                    const bool convert = panel.AskOverwrite(member->Question, trimmedName);
                    panel.SetBusyCursor(false);
                    if (!convert) return;
                }
                if (!step.Read) return;
                const kvxkern16to32::LegacySymbolRec& sym = step.Sym;
                const std::int32_t handle = k32.Symbols.CreateSymbol(step.Id, trimmedName);
                if (handle == 0) return;
                if (member->Layout) {
                    k32.Objects.Mask(k32.Symbols.Symbol(handle), 2, 2);
                } else {
                    k32.Symbols.ChangeSimCode(handle, sym.SimCode);
                    k32.Objects.Mask(k32.Symbols.Symbol(handle), sym.Status, sym.Status);
                }
                panel.Yield();
                panel.ShowStatus(convertingText);
                if (member->Layout)
                    ConvertLayoutContent(engine, step.Content, handle);
                else
                    ConvertSchematicContent(engine, step.Content, handle, member->TextsOnly);
                panel.Yield();
                panel.ShowStatus(step.Saving);
                library.SaveSymbol(sym.Name, handle);
                panel.SetProgress(p);
            }();
        CleanUpSymbols32(k32, member->SelectValue, member->SelectMask, member->WhereKind);
    }
    const std::string result = library.Close();
    panel.SetBusyCursor(false);
    panel.ShowStatus(GetLocalMessage(kDone));
    panel.AddResult(kind, result);
}

void ConvertDevices(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    panel.SetBusyCursor(true);
    panel.ResetAnswers(true);
    const int count = panel.ItemCount();
    const std::string of = GetLocalMessage(Msg{"  of  ", 4567});
    const Msg question{"Device with same name  ", 4595};
    RunTarget library(engine, panel, LibKind::Device, Trimmed(run.TargetLib.string()), kernel::kPartLibTag,
                      35);
    for (int p = 0; p < count; ++p) {
        const std::string itemName = panel.ItemName(p);
        const std::string n = NumberText(p + 1);
        const std::string total = NumberText(count);
        if (panel.Selected(p))
            [&] {
                panel.Yield();
                panel.SetBusyCursor(true);
                ClearOld(k16);
                if (LoadDevFromLib16(k16, LegacyPath(run, panel.ChosenFile()), itemName, -1) == 0) {
                    ShowConvError(engine.Boxes, 50, itemName);
                    throw LibraryRunEnded();
                }
                panel.ShowStatus(GetLocalMessage(Msg{"Loading device ", 4572}) + itemName + n + of + total);
                if (!panel.YesToAll() && library.Has(itemName) && !panel.AskOverwrite(question, itemName))
                    return;
                const auto made = ConvertDevice32(engine, -1, 0, true);
                if (!made) return;
                const auto& [handle, dev] = *made;
                panel.ShowStatus(GetLocalMessage(Msg{"Saving Device ", 4573}) + dev.Name + "     " + n + of +
                                 total + GetLocalMessage(Msg{"  to Library ", 4570}));
                library.SaveDevice(dev.Name, handle);
                panel.SetProgress(p);
            }();
        // The parts that no component uses, legacy first; work ids are kept.
        const Handle map16 = k16.DB_DeviceMap();
        for (LegacyCursor cursor = k16.OM_GetFirst(map16);;) {
            const Id16 id = k16.OM_SearchMask(map16, cursor, 0, 0);
            if (id == 0) break;
            if (id < 1 || FindDeviceUse16(k16, id).Component != 0) continue;
            if (k16.OM_Delete(map16, id) == 0) break;
            cursor = k16.OM_GetFirst(map16);
        }
        const std::int32_t map32 = k32.Database.DeviceMap();
        for (kernel::MapCursor cursor = k32.Maps.GetFirst(map32);;) {
            const std::int32_t id = k32.Maps.SearchMask(map32, cursor, 0, 0);
            if (id == 0) break;
            if (id < 1 || FindDeviceUse32(k32, id).Component != 0) continue;
            if (k32.Maps.Delete(map32, id) == 0) break;
            cursor = k32.Maps.GetFirst(map32);
        }
    }
    const std::string result = library.Close();
    panel.SetBusyCursor(false);
    panel.ShowStatus(GetLocalMessage(kDone));
    panel.AddResult(LibKind::Device, result);
}

void ConvertPadstacks(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    panel.SetBusyCursor(true);
    panel.ResetAnswers(true);
    const int count = panel.ItemCount();
    const std::string of = GetLocalMessage(Msg{"  of  ", 4567});
    const Msg question{"Layout Symbol with same name  ", 4596};
    const std::string target = Trimmed(run.TargetLib.string());
    RunTarget library(engine, panel, LibKind::Padstack, target, kernel::kSymbolLibTag, 40);
    for (int p = 0; p < count; ++p) {
        const std::string itemName = panel.ItemName(p);
        const std::string n = NumberText(p + 1);
        const std::string total = NumberText(count);
        if (panel.Selected(p))
            [&] {
                panel.Yield();
                panel.SetBusyCursor(true);
                const std::string file = Trimmed(panel.ChosenFile());
                ClearOld(k16);
                if (LoadLibSymbol16(k16, LegacyPath(run, file), itemName, -20) == 0) {
                    panel.SetBusyCursor(false);
                    ShowConvError(engine.Boxes, 50, itemName);
                    return;
                }
                panel.ShowStatus(GetLocalMessage(Msg{"Loading Padstack  ", 4580}) + itemName + "  " + n + of +
                                 total);
                kvxkern16to32::LegacySymbolRec sym;
                if (k16.S_ReadSymbol(-20, sym) == 0) return;
                // A fresh symbol for each item: the ones made before stay until the run ends.
                const std::int32_t handle = k32.Symbols.CreateSymbol(0, sym.Name);
                if (handle == 0) return;
                k32.Objects.Mask(k32.Symbols.Symbol(handle), 2, 2);
                k16.O_Mask(k16.S_Symbol(-20), 2, 2);
                if (!panel.YesToAll() && library.Has(itemName) && !panel.AskOverwrite(question, itemName))
                    return;
                const Handle padstacks = k16.S_SymbolPadStackMap(-20);
                LegacyCursor cursor = k16.OM_GetFirst(padstacks);
                if (const Id16 key = k16.OM_SearchMask(padstacks, cursor, 0, 0); key != 0) {
                    kvxkern16to32::LegacyPadStackRec rec;
                    if (k16.S_ReadPadStack(k16.OM_Object(padstacks, key), rec) != 0) {
                        KernelPadstackData data;
                        CopyPadstack(data, rec);
                        data.HoleDiameter = Scaled(data.HoleDiameter, engine.Units.LayFactor);
                        const std::int32_t padstack = k32.Symbols.MakePadStack();
                        k32.Maps.Add(k32.Symbols.SymbolPadStackMap(handle), padstack, 0);
                        k32.Symbols.ChangePadStackHole(padstack, data.HoleDiameter, data.HoleCategory);
                        k32.Objects.Mask(padstack, data.Status, data.Status);
                    }
                    // The shapes are the symbol's items, scaled and turned as a package's are.
                    const Handle items = k16.S_SymbolItemArray(-20);
                    for (Id16 j = 1; j <= k16.OA_GetCount(items); ++j)
                        AddLayItem32(engine, handle, k16.S_SymbolItem(-20, j), 0);
                } else {
                    k16.OM_Delete(k16.DB_SymbMap(), -20);
                }
                panel.ShowStatus(GetLocalMessage(Msg{"Saving Padstack  ", 4581}) + sym.Name + "    " + n +
                                 of + total + GetLocalMessage(kToLibrary));
                library.SaveSymbol(sym.Name, handle);
                panel.SetProgress(p);
            }();
        CleanUpSymbols(engine, 1, 3, 1);
    }
    const std::string result = library.Close();
    panel.SetBusyCursor(false);
    panel.ShowStatus(GetLocalMessage(kDone));
    panel.AddResult(LibKind::Padstack, result);
}

namespace {

bool IsI_File(const std::string& fileName) {
    const std::string name = Trimmed(fileName);
    return name.size() >= 2 && (name[0] == 'I' || name[0] == 'i') && name[1] == '_';
}

}  // namespace

void ConvertI_Symbols(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run) {
    if (IsI_File(panel.ChosenFile())) ConvertSymbolItems(engine, panel, LibKind::Schematic, run);
}

void ConvertA_Symbols(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run) {
    if (!IsI_File(panel.ChosenFile())) ConvertSymbolItems(engine, panel, LibKind::Schematic, run);
}

void ConvertlSymbols(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run) {
    ConvertSymbolItems(engine, panel, LibKind::Layout, run);
}

void ConvertSML(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run) {
    ConvertSymbolItems(engine, panel, LibKind::Sml, run);
}

void ConvertMPL(ConversionEngine& engine, LibraryPanel& panel, const LibraryRun& run) {
    ConvertSymbolItems(engine, panel, LibKind::Mpl, run);
}

void ConvertLibraryItems(ConversionEngine& engine, LibraryPanel& panel, LibKind kind, const LibraryRun& run) {
    try {
        switch (kind) {
            case LibKind::Device:
                ConvertDevices(engine, panel, run);
                break;
            case LibKind::Schematic:
                // Exactly one of the two converts, chosen by the file's name.
                ConvertI_Symbols(engine, panel, run);
                ConvertA_Symbols(engine, panel, run);
                break;
            case LibKind::Layout:
                ConvertlSymbols(engine, panel, run);
                break;
            case LibKind::Padstack:
                ConvertPadstacks(engine, panel, run);
                break;
            case LibKind::Sml:
                ConvertSML(engine, panel, run);
                break;
            case LibKind::Mpl:
                ConvertMPL(engine, panel, run);
                break;
        }
    } catch (const LibraryRunEnded&) {
        panel.EnablePickers();
        panel.SetBusyCursor(false);
    } catch (const ConversionOverflow&) {
        ShowConvError(engine.Boxes, 0, "");
        panel.SetBusyCursor(false);
    }
}

}  // namespace converter
