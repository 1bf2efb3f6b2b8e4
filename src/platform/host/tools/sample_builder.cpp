/*
 * Reads the text sources in a fixed order, builds each block as a kernel object and saves it into
 * its library, then places the parts in a design and copies the model tables. Builder::Run drives
 * this through a table of steps, and each step's method leaves names in built_ for later ones to
 * look up. The kernel's database is shared state: symbols, packages and parts stay in it for the
 * design to use. The first failure puts its text in error_ and ends the run, so a method that
 * returns false must have set error_.
 */
#include "platform/host/tools/sample_builder.h"

#include <map>
#include <system_error>

#include "base/regular_file.h"
#include "base/safe_write.h"
#include "kernel/kernel.h"
#include "platform/host/tools/sample_shapes.h"
#include "platform/host/tools/sample_source.h"

namespace samples {
namespace {

namespace fs = std::filesystem;
using kernel::SymbolId;

// Bound on the numbers given in mil, chosen so that the product with kMil stays within the
// kernel's world limit.
constexpr std::int32_t kLimitMil = kernel::kWorldLimit / kMil;
// Stands between the INFO words of a part; the package name before them is set off by a blank
// instead.
constexpr char kPartInfoSeparator = '\x80';

// Hole and Shapes are in kernel units, already scaled by kMil. The shapes are kept as plain
// records, so that each package that uses the padstack can have items of its own made from them.
struct Padstack {
    std::int32_t Hole = 0;
    std::int32_t Category = 0;
    std::vector<kernel::ItemRec> Shapes;
};

// What the later files refer to by name.
struct Built {
    std::map<std::string, SymbolId, std::less<>> Symbols;
    std::map<std::string, SymbolId, std::less<>> Packages;
    std::map<std::string, Padstack, std::less<>> Padstacks;
    std::map<std::string, kernel::DeviceId, std::less<>> Parts;
    // From a part's name to the symbol name of its first GROUP, the one that Hierarchy places.
    std::map<std::string, std::string, std::less<>> FirstGroupSymbol;
    // From a part's name to its package name. Part doesn't check that the package exists;
    // Hierarchy uses id 0 for one it can't find.
    std::map<std::string, std::string, std::less<>> PartPackage;
};

// One object serves one run: built_ and error_ are never cleared. counts_ refers to the caller's
// struct, so the counts go up as entries succeed and keep their partial values after a failure.
class Builder {
  public:
    Builder(const fs::path& source, const fs::path& output, BuildCounts& counts)
        : source_(source), output_(output), counts_(counts) {}

    bool Run(std::string& error);

  private:
    // Returns false so that callers can write "test || Fail(...)". The text should begin with a
    // line number or a blank, which makes the result read "parts.txt:12: ..." or "parts.txt: ...".
    bool Fail(const std::string& what) {
        error_ = file_ + ":" + what;
        return false;
    }
    bool Load(const char* name, SourceFile& file);
    bool Number(const Statement& s, std::size_t i, std::int32_t low, std::int32_t high, std::int32_t& value);
    bool Mil(const Statement& s, std::size_t i, std::int32_t& value);
    bool AddShapeOrText(const Statement& s, Domain domain, kernel::Array items);
    bool Symbol(const Block& block);
    bool PadstackBlock(const Block& block);
    bool Package(const Block& block);
    bool Part(const Block& block);
    bool Hierarchy(const Block& block, bool first);
    bool AddPad(SymbolId id, std::int32_t x, std::int32_t y, std::int32_t key, std::int32_t rotation);
    bool AddPadstack(SymbolId id, const Padstack& padstack, std::int32_t key);
    bool Save(const fs::path& library, const char* tag, const std::string& name, bool part, std::int32_t id);

    fs::path source_, output_;
    BuildCounts& counts_;
    Built built_;
    std::string file_;
    std::string error_;
};

std::string Line(const Statement& s) {
    return std::to_string(s.Line) + ": ";
}

bool Builder::Load(const char* name, SourceFile& file) {
    // Set before the blocks are built, since Fail puts this name in front of each message about
    // them.
    file_ = name;
    file = ReadSource(source_ / name);
    if (!file.Error.empty()) {
        // The reader's text is taken as it is, without the prefix that Fail would add.
        error_ = file.Error;
        return false;
    }
    return true;
}

// Reads word i of the statement, where word 0 is the keyword; a missing word and a bad one give
// the same message. As this sets error_ itself, callers test error_.empty() before they report
// something more general, or they would overwrite the exact reason.
bool Builder::Number(const Statement& s, std::size_t i, std::int32_t low, std::int32_t high,
                     std::int32_t& value) {
    if (i < s.Words.size() && ReadInt(s.Words[i], low, high, value)) return true;
    return Fail(Line(s) + s.Words[0] + " needs a whole number from " + std::to_string(low) + " to " +
                std::to_string(high) + " in place " + std::to_string(i));
}

bool Builder::Mil(const Statement& s, std::size_t i, std::int32_t& value) {
    // The range is tested in mil, before the product, so that the multiplication can't go past the
    // world limit.
    if (!Number(s, i, -kLimitMil, kLimitMil, value)) return false;
    value *= kMil;
    return true;
}

bool Builder::AddShapeOrText(const Statement& s, Domain domain, kernel::Array items) {
    std::string error;
    if (s.Words[0] == "TEXT") return AddText(s, domain, items, error) || Fail(error.substr(5));
    const auto item = ReadShape(s, domain, error);
    if (!item) return Fail(error.substr(5));
    const auto made = kernel::I_MakeItem(*item);
    return (made && kernel::OA_Add(items, made) != 0) || Fail(Line(s) + "the kernel refused the shape");
}

// Opens and closes the library for each entry, so a library file is filled one call at a time.
// `part` tells whether `id` is a device or a symbol.
bool Builder::Save(const fs::path& library, const char* tag, const std::string& name, bool part,
                   std::int32_t id) {
    const auto lib = kernel::E_OpenLibrary(library, tag, kernel::kLibWrite);
    if (!lib) return Fail(" can't open the library " + library.string());
    const auto writer = kernel::E_OpenLibToWrite(lib, name);
    const bool saved =
        writer && (part ? kernel::D_SaveDevice(id, writer) : kernel::S_SaveSymbol(id, writer)) != 0;
    // Both are closed before the result is looked at, so a failed save doesn't leave the library
    // open.
    kernel::E_CloseLibWrite(lib);
    kernel::E_CloseLibrary(lib);
    return saved || Fail(" can't save " + name + " into " + library.string());
}

bool Builder::Symbol(const Block& block) {
    // SYMBOL name [SIMCODE n] [SIMULATOR]
    const std::string& name = block.Head.Words[1];
    const SymbolId id = kernel::S_CreateSymbol(0, name);
    if (id == 0) return Fail(Line(block.Head) + "the kernel refused the symbol " + name);
    for (std::size_t i = 2; i < block.Head.Words.size(); ++i) {
        std::int32_t code = 0;
        if (block.Head.Words[i] == "SIMCODE" && Number(block.Head, ++i, -32767, 32767, code)) {
            kernel::S_ChangeSimCode(id, code);
        } else if (block.Head.Words[i] == "SIMULATOR") {
            kernel::O_Mask(kernel::S_Symbol(id), kernel::kSymSimulator, kernel::kSymSimulator);
        } else {
            return error_.empty() ? Fail(Line(block.Head) + "\"" + block.Head.Words[i] +
                                         "\" is not SIMCODE or SIMULATOR")
                                  : false;
        }
    }
    for (const auto& s : block.Body) {
        if (s.Words[0] != "PIN") {
            if (!AddShapeOrText(s, Domain::Schematic, kernel::S_SymbolItemArray(id))) return false;
            continue;
        }
        // PIN name x y [SWAP n] [SIM name] [SHOW dx dy]
        std::int32_t x = 0, y = 0;
        // A statement that is too short leaves error_ empty and gets the general text; a bad
        // coordinate has already been reported by Mil.
        if (s.Words.size() < 4 || !Mil(s, 2, x) || !Mil(s, 3, y))
            return error_.empty() ? Fail(Line(s) + "PIN needs a name, x and y") : false;
        const std::int32_t n = kernel::S_InsertEntry(id, 0, x, y);
        std::int32_t swap = 0;
        for (std::size_t i = 4; i < s.Words.size(); ++i) {
            std::int32_t dx = 0, dy = 0;
            // The branch is empty because Number has already stored the value in swap, which is
            // written after the loop.
            if (s.Words[i] == "SWAP" && Number(s, ++i, 0, 255, swap)) {
            } else if (s.Words[i] == "SIM" && i + 1 < s.Words.size()) {
                kernel::S_ChangeEntrySimName(id, n, s.Words[++i]);
            } else if (s.Words[i] == "SHOW" && Mil(s, i + 1, dx) && Mil(s, i + 2, dy)) {
                // Mil looked ahead without moving i, so the two offsets are stepped over here.
                i += 2;
                kernel::S_ChangeEntryPA(id, n, dx, dy, 0);
                kernel::O_Mask(kernel::S_Entry(id, n), kernel::kEntryPinoutVisible,
                               kernel::kEntryPinoutVisible);
            } else {
                return error_.empty() ? Fail(Line(s) + "\"" + s.Words[i] + "\" is not SWAP, SIM or SHOW")
                                      : false;
            }
        }
        // Comes after the options because the call takes the name and the swap value together;
        // without SWAP the value is 0.
        kernel::S_ChangeEntryAttrib(id, n, s.Words[1], swap);
    }
    if (!Save(output_ / "SYMBOLS.SYMBOL", kernel::kSymbolLibTag, name, false, id)) return false;
    // Entered only once the save has worked. The symbol itself stays in the database, as the
    // design's components refer to it by this id.
    built_.Symbols[name] = id;
    ++counts_.Symbols;
    return true;
}

bool Builder::PadstackBlock(const Block& block) {
    // PADSTACK name HOLE diameter category
    const std::string& name = block.Head.Words[1];
    Padstack padstack;
    // "PADSTACK P1 HOLE 40 2" has the five words wanted here: the 40 is scaled by kMil, the
    // category 2 is not.
    if (block.Head.Words.size() != 5 || block.Head.Words[2] != "HOLE" || !Mil(block.Head, 3, padstack.Hole) ||
        !Number(block.Head, 4, 0, 255, padstack.Category)) {
        return error_.empty()
                   ? Fail(Line(block.Head) + "PADSTACK needs a name, HOLE, a diameter and a category")
                   : false;
    }
    for (const auto& s : block.Body) {
        std::string error;
        const auto item = ReadShape(s, Domain::Layout, error);
        if (!item) return Fail(error.substr(5));
        padstack.Shapes.push_back(*item);
    }
    // A padstack entry is a layout symbol whose items are the shapes and whose first padstack the hole.
    const SymbolId id = kernel::S_CreateSymbol(0, name);
    kernel::O_Mask(kernel::S_Symbol(id), kernel::kSymSchematic | kernel::kSymLayout, 3);
    for (const auto& shape : padstack.Shapes)
        kernel::OA_Add(kernel::S_SymbolItemArray(id), kernel::I_MakeItem(shape));
    // The shapes have gone into the symbol's own items above, so the padstack made here gets the
    // hole and the category and an empty shape list.
    if (!AddPadstack(id, Padstack{padstack.Hole, padstack.Category, {}}, 1)) return false;
    if (!Save(output_ / "PADSTACK.PADSTACK", kernel::kSymbolLibTag, name, false, id)) return false;
    kernel::OM_Delete(kernel::DB_SymbMap(), id);  // a library entry only; the design keeps no such symbol
    // The move must stay behind the calls above, which still read padstack.
    built_.Padstacks[name] = std::move(padstack);
    ++counts_.Padstacks;
    return true;
}

// Makes new items on each call, so packages that use the same named padstack don't share kernel
// objects. Success means that the map took the padstack under exactly the key asked for, since the
// pads find it by that key.
bool Builder::AddPadstack(SymbolId id, const Padstack& padstack, std::int32_t key) {
    const auto made = kernel::S_MakePadStack();
    kernel::S_ChangePadStackHole(made, padstack.Hole, padstack.Category);
    for (const auto& shape : padstack.Shapes)
        kernel::OA_Add(kernel::S_PadStackItemArray(made), kernel::I_MakeItem(shape));
    return kernel::OM_Add(kernel::S_SymbolPadStackMap(id), made, key) == key ||
           Fail(" the kernel refused a padstack");
}

// Takes x and y in kernel units and the rotation in thousandths of a degree. The caller must have
// put a padstack under `key` into the symbol before; Package checks this against its own list of
// keys.
bool Builder::AddPad(SymbolId id, std::int32_t x, std::int32_t y, std::int32_t key, std::int32_t rotation) {
    const std::int32_t n = kernel::S_InsertEntry(id, 0, x, y);
    if (n == 0) return Fail(" the kernel refused a pad");
    kernel::S_ChangePadPadStack(id, n, key);
    kernel::S_ChangePadRotation(id, n, rotation);
    return true;
}

bool Builder::Package(const Block& block) {
    const std::string& name = block.Head.Words[1];
    const SymbolId id = kernel::S_CreateSymbol(0, name);
    if (id == 0) return Fail(Line(block.Head) + "the kernel refused the package " + name);
    kernel::O_Mask(kernel::S_Symbol(id), kernel::kSymSchematic | kernel::kSymLayout, 3);
    // The keys that USE has set up so far; only their presence counts. PAD and PADGRID may name no
    // others, so a USE must stand before the pads that need it.
    std::map<std::int32_t, bool> keys;
    for (const auto& s : block.Body) {
        const std::string& word = s.Words[0];
        std::int32_t key = 0, x = 0, y = 0, rotation = 0;
        if (word == "USE") {  // USE padstack AS key
            if (s.Words.size() != 4 || s.Words[2] != "AS" || !Number(s, 3, 1, 999, key)) {
                return error_.empty() ? Fail(Line(s) + "USE needs a padstack, AS and a key") : false;
            }
            const auto found = built_.Padstacks.find(s.Words[1]);
            if (found == built_.Padstacks.end()) return Fail(Line(s) + "no padstack " + s.Words[1]);
            if (!AddPadstack(id, found->second, key)) return false;
            keys[key] = true;
        } else if (word == "PAD") {  // PAD x y key [rotation]
            if (!Mil(s, 1, x) || !Mil(s, 2, y) || !Number(s, 3, 1, 999, key)) return false;
            if (s.Words.size() > 4 && !Number(s, 4, 0, 359, rotation)) return false;
            if (!keys.contains(key))
                return Fail(Line(s) + "the key " + std::to_string(key) + " is not in USE");
            // The source gives whole degrees: 90 becomes 90000.
            if (!AddPad(id, x, y, key, rotation * 1000)) return false;
        } else if (word == "PADGRID") {  // PADGRID key x0 y0 columns rows pitch: a pin grid, row by row
            std::int32_t columns = 0, rows = 0, pitch = 0;
            if (!Number(s, 1, 1, 999, key) || !Mil(s, 2, x) || !Mil(s, 3, y) ||
                !Number(s, 4, 1, 40, columns) || !Number(s, 5, 1, 40, rows) || !Mil(s, 6, pitch)) {
                return false;
            }
            if (!keys.contains(key))
                return Fail(Line(s) + "the key " + std::to_string(key) + " is not in USE");
            for (std::int32_t r = 0; r < rows; ++r) {
                for (std::int32_t c = 0; c < columns; ++c) {
                    // Columns go to the right and rows go down. In mil, 3 columns and 2 rows with
                    // a pitch of 100 from 0,0 give x 0, 100 and 200 at y 0, then the same x at y
                    // -100.
                    if (!AddPad(id, x + c * pitch, y - r * pitch, key, 0)) return false;
                }
            }
        } else if (!AddShapeOrText(s, Domain::Layout, kernel::S_SymbolItemArray(id))) {
            return false;
        }
    }
    if (!Save(output_ / "PACKAGES.PACKAGE", kernel::kSymbolLibTag, name, false, id)) return false;
    built_.Packages[name] = id;
    ++counts_.Packages;
    return true;
}

bool Builder::Part(const Block& block) {
    // PART name PREFIX p PACKAGE pk [INFO "full name" "index code" "simulation reference"]
    const auto& head = block.Head.Words;
    // The size test comes first, as the words at places 2, 4 and 5 are read without another check.
    // Place 6 is looked at only if there is one.
    if (head.size() < 6 || head[2] != "PREFIX" || head[4] != "PACKAGE" ||
        (head.size() > 6 && head[6] != "INFO")) {
        return Fail(Line(block.Head) + "PART needs a name, PREFIX p, PACKAGE name and may have INFO");
    }
    const std::string& name = head[1];
    std::string text = head[5];
    // With the package DIP14, INFO "Dual gate" "A1" "G2" gives "DIP14 Dual gate", the separator,
    // "A1", the separator and "G2". INFO with no words after it adds nothing.
    if (head.size() > 7) {
        text += ' ';
        for (std::size_t i = 7; i < head.size(); ++i)
            text += (i > 7 ? std::string(1, kPartInfoSeparator) : "") + head[i];
    }
    const auto id = kernel::D_CreateDevice(0, name, head[3], text);
    if (id == 0) return Fail(Line(block.Head) + "the kernel refused the part " + name);
    // Stays 0 until a GROUP has been added. Each PIN goes to the latest group, so the order of the
    // statements counts; a SUPPLY pin belongs to the part as a whole and may stand before any
    // group.
    std::int32_t group = 0;
    for (const auto& s : block.Body) {
        std::int32_t number = 0;
        if (s.Words[0] == "GROUP" && s.Words.size() == 3) {
            if (!built_.Symbols.contains(s.Words[2])) return Fail(Line(s) + "no symbol " + s.Words[2]);
            group = kernel::D_AddGroup(id, s.Words[1], s.Words[2]);
            // Later groups must not replace the entry, or the design would show another symbol of
            // the part.
            if (!built_.FirstGroupSymbol.contains(name)) built_.FirstGroupSymbol[name] = s.Words[2];
        } else if ((s.Words[0] == "PIN" || s.Words[0] == "SUPPLY") && s.Words.size() == 3 &&
                   Number(s, 1, 1, 9999, number)) {
            if (s.Words[0] == "PIN" && group == 0) return Fail(Line(s) + "a PIN before any GROUP");
            const auto pins =
                s.Words[0] == "PIN" ? kernel::D_GroupPinArray(id, group) : kernel::D_SupplyPinArray(id);
            if (kernel::D_AddPin(pins, number, s.Words[2]) == 0)
                return Fail(Line(s) + "the kernel refused the pin");
        } else {
            return error_.empty() ? Fail(Line(s) + "\"" + s.Words[0] +
                                         "\" is not GROUP name symbol, PIN n entry or SUPPLY n name")
                                  : false;
        }
    }
    if (!Save(output_ / "SAMPLE.PART", kernel::kPartLibTag, name, true, id)) return false;
    built_.Parts[name] = id;
    built_.PartPackage[name] = head[5];
    ++counts_.Parts;
    return true;
}

// The first block fills hierarchy 1 of the new database, and the name in its head is not used.
// Each later block adds a hierarchy of its own under its name, with one page "1".
bool Builder::Hierarchy(const Block& block, bool first) {
    kernel::HierarchyId hierarchy = 1;
    if (!first) {
        hierarchy = kernel::DB_AddHierarchy(0, block.Head.Words[1]);
        if (hierarchy == 0 || kernel::DB_AddPage(hierarchy, 0, "1") == 0)
            return Fail(Line(block.Head) + "the kernel refused the hierarchy");
    }
    // Must come before the loop, as the calls that add the components don't pass `hierarchy`.
    kernel::DB_SetCurHier(hierarchy);
    for (const auto& s : block.Body) {
        // COMP reference part x y [angle]
        std::int32_t x = 0, y = 0, angle = 0;
        if (s.Words[0] != "COMP" || s.Words.size() < 5)
            return Fail(Line(s) + "COMP needs a reference, a part, x and y");
        if (!Mil(s, 3, x) || !Mil(s, 4, y)) return false;
        if (s.Words.size() > 5 && !Number(s, 5, 0, 359, angle)) return false;
        const auto part = built_.Parts.find(s.Words[2]);
        if (part == built_.Parts.end()) return Fail(Line(s) + "no part " + s.Words[2]);
        const SymbolId symbol = built_.Symbols[built_.FirstGroupSymbol[part->first]];
        // An unknown package is no error: the component is still added, with package id 0. An
        // unknown part ends the run above.
        const auto package = built_.Packages.find(built_.PartPackage[part->first]);
        const SymbolId packageId = package == built_.Packages.end() ? 0 : package->second;
        // Each component is added twice under one reference, first with its symbol and then with
        // its package, at the same place and angle. If the first call is refused, the second isn't
        // made.
        if (kernel::C_AddComponent(0, s.Words[1], {part->second, symbol, 0, x, y, angle * 1000, 0}) == 0 ||
            kernel::L_AddComponent(0, s.Words[1], {part->second, packageId, 0, x, y, angle * 1000, 0}) == 0) {
            return Fail(Line(s) + "the kernel refused the component " + s.Words[1]);
        }
        ++counts_.Components;
    }
    return true;
}

bool Builder::Run(std::string& error) {
    struct Step {
        const char* File;
        const char* Kind;
        bool (Builder::*Make)(const Block&);
    };
    // The order matters: packages look up padstacks by name and parts look up symbols. Each of
    // these sources may hold blocks of its one kind only.
    const Step steps[] = {
        {"symbols.txt", "SYMBOL", &Builder::Symbol},
        {"padstacks.txt", "PADSTACK", &Builder::PadstackBlock},
        {"packages.txt", "PACKAGE", &Builder::Package},
        {"parts.txt", "PART", &Builder::Part},
    };
    std::error_code ec;
    fs::create_directories(output_, ec);
    for (const char* old :
         {"SYMBOLS.SYMBOL", "PADSTACK.PADSTACK", "PACKAGES.PACKAGE", "SAMPLE.PART", "SAMPLE.QPB"}) {
        // Save fills the libraries entry by entry, so the files of an earlier run are removed
        // here, before the first step, and not in Save. A file that doesn't exist is no failure,
        // as ec isn't looked at.
        fs::remove(output_ / old, ec);
    }
    bool ok = kernel::DB_CreateDataBase("SAMPLE", "MAIN", "1") != 0 || Fail(" the kernel made no design");
    for (const auto& step : steps) {
        SourceFile file;
        // Once ok is false, no further source is read and no further block is built. Libraries
        // saved up to then stay in the output folder.
        ok = ok && Load(step.File, file);
        for (std::size_t i = 0; ok && i < file.Blocks.size(); ++i) {
            const auto& block = file.Blocks[i];
            ok = block.Head.Words[0] == step.Kind
                     ? (this->*step.Make)(block)
                     : Fail(Line(block.Head) + "a " + step.Kind + " block was expected");
        }
    }
    SourceFile design;
    ok = ok && Load("design.txt", design);
    for (std::size_t i = 0; ok && i < design.Blocks.size(); ++i) ok = Hierarchy(design.Blocks[i], i == 0);
    if (ok) {
        // Each Hierarchy call leaves its own hierarchy current, so without this the design would
        // be saved with the last one current and not the first.
        kernel::DB_SetCurHier(1);
        ok = kernel::DB_SaveDataBase(output_ / "SAMPLE.QPB") != 0 || Fail(" can't save the sample design");
    }
    for (fs::directory_iterator it(source_, ec), end; ok && !ec && it != end; it.increment(ec)) {
        // The comparison is case-sensitive: a table whose name ends in ".dll" is not copied.
        if (it->path().extension() != ".DLL") continue;
        // Copied as every file is replaced, so that a program started meanwhile never loads half of one.
        std::error_code readError;
        const auto bytes = base::ReadRegularFile(it->path(), readError);
        std::string writeError;
        if (!bytes)
            ok = Fail(" can't copy " + it->path().string() + ": " + readError.message());
        else if (!base::WriteFileSafely(output_ / it->path().filename(), *bytes, &writeError))
            ok = Fail(" can't copy " + it->path().string() + ": " + writeError);
    }
    // The caller's string is written on failure only and keeps its old content on success.
    if (!ok) error = error_;
    return ok;
}

}  // namespace

// Makes a new Builder for each call, so that names and errors of an earlier call can't leak into
// this one.
bool BuildSamples(const fs::path& source, const fs::path& output, BuildCounts& counts, std::string& error) {
    Builder builder(source, output, counts);
    return builder.Run(error);
}

}  // namespace samples
